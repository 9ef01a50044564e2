/*
 * Matches a pattern against a text by counting its operators and choosing one test. The choices
 * are a plain substring, any "|" piece, all "&" pieces, or the "^" forms with or without "&". Each
 * piece test is a case-insensitive substring search in the trimmed text, and the splits drop empty
 * pieces.
 */
#include "search/match/OperatorMatch.h"

#include <vector>

#include "search/match/TextRoutines.h"

namespace kx {

namespace {

using Pieces = std::vector<std::string_view>;

bool Contains(std::string_view text, std::string_view piece) {
  return FindText(piece, text) != std::string_view::npos;
}

OperatorMatchResult Result(bool match) {
  return match ? omMatch : omNoMatch;
}

OperatorMatchResult AnyPiece(std::string_view pattern, std::string_view text) {
  Pieces pieces;
  SplitToList('|', pattern, true, pieces);
  for (std::string_view piece : pieces)
    if (Contains(text, piece)) return omMatch;
  return omNoMatch;
}

OperatorMatchResult AllPieces(std::string_view pattern, std::string_view text) {
  Pieces pieces;
  SplitToList('&', pattern, true, pieces);
  for (std::string_view piece : pieces)
    if (!Contains(text, piece)) return omNoMatch;
  return omMatch;
}

// A^B^C: A, but neither B nor C. ^A^B: neither A nor B.
OperatorMatchResult ButNot(std::string_view pattern, std::string_view text) {
  Pieces pieces;
  SplitToList('^', pattern, true, pieces);
  // Only the first piece can be wanted, and only when the pattern does not begin with "^"; every
  // other piece must be absent. Example: "a^b" matches "ax" but not "ab".
  const bool leadingIsWanted = pattern.front() != '^';
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const bool wanted = leadingIsWanted && i == 0;
    if (Contains(text, pieces[i]) != wanted) return omNoMatch;
  }
  return omMatch;
}

// "^" binds to the term right after it: A&B^C&D is A and B and D, not C.
OperatorMatchResult AndButNot(std::string_view pattern, std::string_view text) {
  Pieces groups, terms;
  SplitToList('^', pattern, true, groups);
  const bool hasLeadingGroup = pattern.front() != '^';
  for (std::size_t g = 0; g < groups.size(); ++g) {
    const bool leading = hasLeadingGroup && g == 0;
    SplitToList('&', groups[g], true, terms);
    for (std::size_t t = 0; t < terms.size(); ++t) {
      // In each group, the first term follows a "^" and must be absent unless the group leads; the
      // later terms must be present. Example: "a&b^c&d" needs a, b and d, and no c.
      const bool wanted = leading || t > 0;
      if (Contains(text, terms[t]) != wanted) return omNoMatch;
    }
  }
  return omMatch;
}

} // namespace

OperatorMatchResult OperatorMatch(std::string_view pattern, std::string_view text) {
  pattern = Trim(pattern);
  text = Trim(text);
  const int ands = CountOccurrences("&", pattern);
  const int ors = CountOccurrences("|", pattern);
  const int nots = CountOccurrences("^", pattern);

  if (ors > 0 && (ands > 0 || nots > 0)) return omInvalid;
  if (ors > 0) return AnyPiece(pattern, text);
  if (ands > 0 && nots > 0) return AndButNot(pattern, text);
  if (ands > 0) return AllPieces(pattern, text);
  if (nots > 0) return ButNot(pattern, text);
  // With no operators this is a plain substring test. An empty pattern is found at index 0 of any
  // text, so it matches everything.
  return Result(Contains(text, pattern));
}

} // namespace kx
