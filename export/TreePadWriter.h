#pragma once
// TreePadWriter: writes the nodes of a TreePad outline file (the HJT text
// format, version 6.0 header) into an ExportFile. Each node is its id, its
// type ("dt=RTF" when the first content line begins with "{\rtf", else
// "dt=Text"), "<node>", its title, its level and its content lines, closed
// by the end-of-node mark. Lines end with CR LF.
//
// Data texts may hold line breaks of any kind: they become lines of their
// own, and a line that would read as the end-of-node mark gets a leading
// blank, so that no text can end its node early. Titles are one line.
//
// Node ids count from 1 in file order: Next() before every node but the
// first. Single-threaded.

#include <string>
#include <string_view>
#include <vector>

namespace kx {

class ExportFile;

class TreePadWriter {
public:
  explicit TreePadWriter(ExportFile& file);

  // "<Treepad version 6.0>".
  void WriteHeader();
  void WriteNode(int level, std::string_view title, const std::vector<std::string>& content);
  // The id of the node written next (and of the last one written, until
  // Next is called again).
  int Counter() const noexcept { return counter_; }
  int Next() noexcept { return ++counter_; }

private:
  ExportFile& file_;
  int counter_ = 1;
};

} // namespace kx
