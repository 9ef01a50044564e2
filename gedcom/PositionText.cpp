/*
 * Formats two numbers as " [a/b]" for log lines, e.g. (3, 40) gives " [3/40]". It also maps a line
 * index in a group to its file line.
 */
#include "gedcom/PositionText.h"

#include "model/JGEDList.h"

namespace kx {

std::string PositionText(long long a, long long b) {
  std::string text = " [";
  text += std::to_string(a);
  text += '/';
  text += std::to_string(b);
  text += ']';
  return text;
}

long long FileLineOf(const JGEDList& group, int index) {
  return static_cast<long long>(group.FirstLine()) + index;
}

long long LastFileLine(const JGEDList& group) {
  // An empty group gives FirstLine() - 1.
  return FileLineOf(group, group.Count() - 1);
}

} // namespace kx
