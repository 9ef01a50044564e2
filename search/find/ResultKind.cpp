/*
 * Maps each ResultKind to its short text through a table indexed by the enum value. The text-list
 * letter comes from the fifth character of the "TEXT" kinds, so the two enums stay linked only
 * through these texts.
 */
#include "search/find/ResultKind.h"

#include <array>

namespace kx {

namespace {

// The order follows ResultKind: None (0) gives "" and CHECK (15) gives "CHECK".
constexpr std::array<std::string_view, 16> kTexts{
    "",      "SR",    "TAG",   "UNTAG", "WATCH", "BOOKMARK", "ALL",   "PART",
    "INLAW", "ROOTS", "TEXTN", "TEXTS", "TEXTC", "TEXTL",    "TEXTP", "CHECK"};

} // namespace

std::string_view ResultKindText(ResultKind kind) {
  return kTexts[static_cast<std::size_t>(kind)];
}

bool IsTextKind(ResultKind kind) {
  return ResultKindText(kind).starts_with("TEXT");
}

TextList TextLetterOf(ResultKind kind) {
  // Index 4 is the letter after "TEXT": TEXTL gives 'L', which is TextList::Surnames.
  return IsTextKind(kind) ? static_cast<TextList>(ResultKindText(kind)[4]) : TextList::None;
}

ResultKind TextKindOf(TextList list) {
  // TextList::None matches no text kind, so the loop falls through to ResultKind::None.
  for (ResultKind kind : {ResultKind::TEXTN, ResultKind::TEXTS, ResultKind::TEXTC,
                          ResultKind::TEXTL, ResultKind::TEXTP})
    if (TextLetterOf(kind) == list) return kind;
  return ResultKind::None;
}

} // namespace kx
