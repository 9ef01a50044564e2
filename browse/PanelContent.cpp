/*
 * Joins memo lines with CR LF between them, none after the last line.
 */
#include "browse/PanelContent.h"

namespace kx {

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += "\r\n";
    text += lines[i];
  }
  return text;
}

} // namespace kx
