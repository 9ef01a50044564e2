#pragma once
// Where a parser is in the file, for the parse threads' log lines.
// Pure functions, any thread.

#include <string>
#include <string_view>

namespace kx {

class JGEDList;

// " [a/b]".
std::string PositionText(long long a, long long b);

// The file line of the line at index: the group's first line plus index
// (blank lines inside a record are not kept, so they are not counted).
long long FileLineOf(const JGEDList& group, int index);
// The file line of the group's last line.
long long LastFileLine(const JGEDList& group);

// The parts (texts, KStrings, string views) joined into one log text.
template <class... Parts> std::string LogText(const Parts&... parts) {
  std::string text;
  (text.append(std::string_view(parts)), ...);
  return text;
}

} // namespace kx
