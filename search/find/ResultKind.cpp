#include "search/find/ResultKind.h"

#include <array>

namespace kx {

namespace {

constexpr std::array<std::string_view, 15> kTexts{"",         "SR",    "TAG",   "UNTAG", "WATCH",
                                                  "BOOKMARK", "ALL",   "PART",  "INLAW", "ROOTS",
                                                  "TEXTN",    "TEXTS", "TEXTC", "TEXTL", "TEXTP"};

} // namespace

std::string_view ResultKindText(ResultKind kind) {
  return kTexts[static_cast<std::size_t>(kind)];
}

bool IsTextKind(ResultKind kind) {
  return ResultKindText(kind).starts_with("TEXT");
}

char TextLetterOf(ResultKind kind) {
  return IsTextKind(kind) ? ResultKindText(kind)[4] : 'X';
}

ResultKind TextKindOf(char letter) {
  for (ResultKind kind : {ResultKind::TEXTN, ResultKind::TEXTS, ResultKind::TEXTC,
                          ResultKind::TEXTL, ResultKind::TEXTP})
    if (TextLetterOf(kind) == letter) return kind;
  return ResultKind::None;
}

} // namespace kx
