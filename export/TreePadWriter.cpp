/*
 * Writes TreePad nodes through the ExportFile: WriteHeader once, then one WriteNode per node, with
 * the caller calling Next between nodes to advance the id. WriteNode flattens the title to one
 * line, splits each content text at its line breaks and closes the node with kEndNode.
 */
#include "export/TreePadWriter.h"

#include "export/ExportFile.h"

namespace kx {

namespace {

constexpr std::string_view kEndNode = "<end node> 5P9i0s8y19Z";

} // namespace

TreePadWriter::TreePadWriter(ExportFile& file) : file_(file) {}

void TreePadWriter::WriteHeader() {
  file_.WriteLine("<Treepad version 6.0>");
}

void TreePadWriter::WriteNode(int level, std::string_view title,
                              const std::vector<std::string>& content) {
  // Only the first content string decides the type, so empty content gives a Text node.
  const bool rtf = !content.empty() && content.front().starts_with("{\\rtf");
  // WriteNode never advances counter_, so two calls without Next between them write the same id.
  file_.WriteLine("id=" + std::to_string(counter_));
  file_.WriteLine(rtf ? "dt=RTF" : "dt=Text");
  file_.WriteLine("<node>");
  std::string oneLine(title);
  for (char& c : oneLine)
    if (c == '\r' || c == '\n') c = ' ';
  file_.WriteLine(oneLine);
  file_.WriteLine(std::to_string(level));
  std::string line;
  for (const std::string& text : content) {
    std::size_t at = 0;
    while (true) {
      const std::size_t end = text.find_first_of("\r\n", at);
      // Example "a\r\nb": end is 1 and gives "a", then at becomes 3 and the rest gives "b". An
      // empty text still writes one empty line.
      line.assign(text, at, end == std::string::npos ? std::string::npos : end - at);
      if (line.starts_with("<end node>")) line.insert(0, " ");
      file_.WriteLine(line);
      if (end == std::string::npos) break;
      // CR LF is one break; a lone CR or LF is one too.
      at = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
    }
  }
  file_.WriteLine(kEndNode);
}

} // namespace kx
