#pragma once
// The name finder of the note viewer's index: the personal names in a text,
// found by their capitals (a heuristic: a run of capitalised or upper-case
// words, with "of" inside, ended by other words or a sentence end), with
// titles, suffixes and name particles told apart. Pure.

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace kx {

struct FoundName {
  std::string Title;
  std::string GivenNames;
  std::string SurnamePart;
  std::string Suffix;
  std::string AsFound;
};

// Words compared without regard to case (a-z).
struct NoCaseLess {
  bool operator()(const std::string& a, const std::string& b) const;
};
using ExclusionList = std::set<std::string, NoCaseLess>;

// The names of text in the order found (the same name found twice gives
// two entries), without those whose given names are excluded.
std::vector<FoundName> FindNames(std::string_view text, const ExclusionList& excluded = {});

// The index line: given names, a space, the surname part, " // [", the name
// as found and "]".
std::string IndexLine(const FoundName& name);

// One word per line (CR LF or LF), blanks skipped.
ExclusionList ParseExclusionList(std::string_view fileText);

} // namespace kx
