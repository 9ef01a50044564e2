/*
 * Builds a note's text piece by piece and tests it against search patterns.
 */
#include "model/JNote.h"

#include "model/MatchContext.h"

#include <string>

namespace kx {

void JNote::AddText(std::string_view piece) {
  // The first piece goes in as is, so a note of pieces A and B reads A, CR LF, B.
  if (Text.empty()) {
    Text = piece;
    return;
  }
  std::string joined(Text.view());
  joined.append("\r\n").append(piece);
  Text = joined;
}

bool JNote::MatchText(std::string_view pattern, MatchVariant variant, bool withContext) {
  if (!MatchSearchText(pattern, variant, Text)) return false;
  if (withContext) {
    MatchContext = kNoContext;
    MatchContext = variant == MatchVariant::Wildcard ? WildcardMatchContext(Text, pattern)
                                                     : OperatorMatchContext(Text, pattern);
  }
  return true;
}

} // namespace kx
