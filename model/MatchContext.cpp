/*
 * Builds the excerpt shown beside a text-search hit. The text and the pattern are upper-cased, and
 * a position is looked up in the upper-cased text. That position, moved back by the lead-in, picks
 * a substring of the original text. OperatorMatchContext chooses which word of an operator pattern
 * to look up, and WildcardMatchContext uses the first piece between asterisks. A piece that does
 * not occur starts the excerpt at the beginning.
 */
#include "model/MatchContext.h"

#include "search/match/TextRoutines.h"

#include <vector>

namespace kx {
namespace {

constexpr size_t kLeadIn = 20;
constexpr size_t kExcerptLength = 150;

// The non-empty pieces of text between the separators.
std::vector<std::string_view> SplitPieces(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  SplitToList(separator, text, false, pieces);
  return pieces;
}

// Where the excerpt starts for a hit at position found (npos: not found).
size_t StartBefore(size_t found) {
  // A hit at 50 starts the excerpt at 30; a hit at 12, or no hit, starts it at 0.
  return (found != std::string_view::npos && found >= kLeadIn) ? found - kLeadIn : 0;
}

size_t Position(std::string_view upperText, std::string_view needle) {
  return needle.empty() ? std::string_view::npos : upperText.find(needle);
}

std::string Excerpt(std::string_view text, size_t start) {
  // A start at or past the end, including any start in an empty text, gives empty text.
  return start >= text.size() ? std::string() : std::string(text.substr(start, kExcerptLength));
}

} // namespace

std::string OperatorMatchContext(std::string_view text, std::string_view pattern) {
  const std::string upperText = UpperCase(text);
  const std::string upperPattern = UpperCase(pattern);
  const bool hasOr = upperPattern.find('|') != std::string::npos;
  const bool hasAnd = upperPattern.find('&') != std::string::npos;
  if (!hasOr && !hasAnd) return Excerpt(text, StartBefore(Position(upperText, upperPattern)));

  const std::vector<std::string_view> words = SplitPieces(upperPattern, ' ');
  const size_t first = words.empty() ? std::string_view::npos : Position(upperText, words[0]);
  if (first != std::string_view::npos || !hasOr) return Excerpt(text, StartBefore(first));
  // For "SMITH | JONES" the words are SMITH, | and JONES, so words[2] is the alternative; "SMITH
  // |" has only two words.
  if (words.size() < 3) return std::string(kNoContextFailed);
  return Excerpt(text, StartBefore(Position(upperText, words[2])));
}

std::string WildcardMatchContext(std::string_view text, std::string_view pattern) {
  const std::string upperText = UpperCase(text);
  const std::string upperPattern = UpperCase(pattern);
  const std::vector<std::string_view> pieces = SplitPieces(upperPattern, '*');
  const size_t found = pieces.empty() ? std::string_view::npos : Position(upperText, pieces[0]);
  return Excerpt(text, StartBefore(found));
}

} // namespace kx
