#include "gedcom/SplitName.h"

#include <algorithm>

#include "search/match/TextRoutines.h"

namespace kx {

namespace {

constexpr std::size_t kSuffixLength = 30;

std::string GivenOf(std::string_view text) {
  std::string given(Trim(text));
  std::replace(given.begin(), given.end(), '\\', '/');
  return given;
}

} // namespace

NameParts SplitName(std::string_view value) {
  NameParts parts;
  const std::size_t first = value.find('/');
  if (first == std::string_view::npos) {
    parts.Given = GivenOf(value);
    return parts;
  }
  parts.Given = GivenOf(value.substr(0, first));
  const std::size_t second = value.find('/', first + 1);
  if (second == std::string_view::npos) {
    // "John /Smith": the surname was meant, only its closing "/" is missing.
    parts.Surname = Trim(value.substr(first + 1));
    return parts;
  }
  parts.Surname = Trim(value.substr(first + 1, second - first - 1));
  // A suffix exists when text follows the closing "/" (measured against the
  // trimmed value, so trailing blanks make none).
  if (second + 1 < Trim(value).size()) parts.Suffix = Trim(value.substr(second + 1, kSuffixLength));
  return parts;
}

} // namespace kx
