/*
 * Load reads the whole source into text_ and records each line as offsets, terminator length and
 * up to two cut points. It also marks where the header ends and the trailer begins, and gathers
 * identifiers defined twice and pointers never defined. Write replays those line ranges through
 * WriteLines, which splices a suffix in at each cut, so nothing is parsed again while writing.
 * Write relies on a successful Load.
 */
#include "GedcomCopier.h"

#include "GedcomLine.h"

#include <fstream>
#include <iterator>

namespace kx::gen {

bool GedcomCopier::Load(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read " + path;
    return false;
  }
  text_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  lines_.clear();
  std::unordered_set<std::string> defined;
  std::vector<std::string_view> pointers;
  enum class Part { Header, Body, Trailer } part = Part::Header;
  peoplePerCopy_ = 0;
  hasTrailer_ = false;
  duplicated_.clear();
  bodyBegin_ = std::string::npos;
  for (std::size_t start = 0; start < text_.size();) {
    // Lines end in "\r\n", "\n" or a lone "\r", and each copy keeps the source's.
    std::size_t end = text_.find_first_of("\r\n", start);
    if (end == std::string::npos) end = text_.size();
    std::size_t next = end;
    // "\r\n" is one two-byte terminator, and a lone "\r" or "\n" is one byte; the last line may
    // have none.
    if (next < text_.size() && text_[next] == '\r') ++next;
    if (next < text_.size() && text_[next] == '\n') ++next;
    const std::string_view view(text_.data() + start, end - start);
    const GedcomLine parts = SplitGedcomLine(view);
    // The first line must be "0 HEAD"; a UTF-16 file fails here because its bytes do not split
    // into that level and tag.
    if (lines_.empty() && (parts.level != 0 || parts.tag != "HEAD")) {
      error = path + " does not begin with \"0 HEAD\" (in an 8-bit character set)";
      return false;
    }
    // The first level-0 line after HEAD starts the body: with "0 HEAD", "1 CHAR ANSEL", "0 @I1@
    // INDI", bodyBegin_ is 2.
    if (parts.level == 0 && !lines_.empty() && part == Part::Header) {
      part = Part::Body;
      bodyBegin_ = lines_.size();
    }
    // Only the first TRLR in the body ends it; any level-0 records after it go into the trailer
    // range and are written once.
    if (parts.level == 0 && part == Part::Body && parts.tag == "TRLR") {
      part = Part::Trailer;
      bodyEnd_ = lines_.size();
      hasTrailer_ = true;
    }
    Line line;
    line.start = start;
    line.length = view.size();
    line.terminator = static_cast<std::uint8_t>(next - end);
    auto cutAt = [&](std::string_view id) {
      // The cut is the offset just past the identifier, that is, its closing "@".
      line.cuts[line.cutCount++] = static_cast<std::uint32_t>(id.data() + id.size() - view.data());
    };
    if (!parts.xref.empty()) {
      if (!defined.emplace(parts.xref).second) duplicated_.emplace(parts.xref);
      cutAt(parts.xref);
    }
    if (!parts.pointer.empty()) {
      pointers.push_back(parts.pointer);
      cutAt(parts.pointer);
    }
    // Only person records in the body are counted, since only those repeat in every copy.
    if (parts.level == 0 && part == Part::Body && IsPersonTag(parts.tag)) ++peoplePerCopy_;
    lines_.push_back(line);
    start = next;
  }
  if (bodyBegin_ == std::string::npos) bodyBegin_ = lines_.size();
  // Without a trailer the body runs to the end, and Write adds "0 TRLR" itself.
  if (!hasTrailer_) bodyEnd_ = lines_.size();
  if (peoplePerCopy_ == 0) {
    error = path + " has no person record";
    return false;
  }
  dangling_.clear();
  for (std::string_view id : pointers)
    if (!defined.count(std::string(id))) dangling_.emplace(id);
  return true;
}

void GedcomCopier::WriteLines(GedcomSink& out, std::size_t first, std::size_t last,
                              std::string_view suffix) const {
  for (std::size_t i = first; i < last; ++i) {
    const Line& line = lines_[i];
    const std::string_view text(text_.data() + line.start, line.length);
    std::size_t at = 0;
    for (std::uint8_t c = 0; c < line.cutCount; ++c) {
      // For "1 FAMS @F2@" the cut is 10, so with suffix "_3" the output is "1 FAMS @F2", then
      // "_3", then "@".
      out.Put(text.substr(at, line.cuts[c] - at)).Put(suffix);
      at = line.cuts[c];
    }
    out.Put(text.substr(at));
    const std::string_view terminator(text_.data() + line.start + line.length, line.terminator);
    // A last source line with no terminator gets "\n" in every copy.
    out.EndLine(terminator.empty() ? std::string_view("\n") : terminator);
  }
}

void GedcomCopier::Write(GedcomSink& out, std::uint32_t copies) const {
  // The header gets "_1", so its pointers name records of copy 1; the trailer below gets the same.
  WriteLines(out, 0, bodyBegin_, "_1");
  std::string suffix;
  for (std::uint32_t k = 1; k <= copies; ++k) {
    suffix = "_" + std::to_string(k);
    WriteLines(out, bodyBegin_, bodyEnd_, suffix);
  }
  if (hasTrailer_)
    WriteLines(out, bodyEnd_, lines_.size(), "_1");
  else
    out.Put("0 TRLR").End();
}

} // namespace kx::gen
