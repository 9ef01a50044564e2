#pragma once
// ResultKind: which list the results view shows. Every producer of a list
// marks its members on the model objects, sets the kind on the
// ResultsState and calls DisplaySR there. Pure values; any thread.

#include <cstdint>
#include <string_view>

namespace kx {

enum class ResultKind : std::uint8_t {
  None, // nothing shown yet
  SR,   // people with InResults (Find People)
  TAG,
  UNTAG,
  WATCH,
  BOOKMARK,
  ALL,   // the name list
  PART,  // the partial name list (InPartial)
  INLAW, // the in-law finder (InPartial)
  ROOTS,
  TEXTN, // notes found
  TEXTS, // sources found
  TEXTC, // citations found
  TEXTL, // surname distribution
  TEXTP, // place distribution
  CHECK, // the data check's problems (ResultsState::SetCheckProblems)
};

// "SR", "TAG", ..., "TEXTP"; "" for None.
std::string_view ResultKindText(ResultKind kind);
// The kinds whose text begins with "TEXT": notes, sources, citations and
// the two distributions.
bool IsTextKind(ResultKind kind);
// The text lists, by the letter the "TEXT" kinds end in.
enum class TextList : char {
  None = 'X',
  Notes = 'N',
  Sources = 'S',
  Citations = 'C',
  Surnames = 'L', // the surname distribution
  Places = 'P',   // the place distribution
};

// The text list of a text kind; None otherwise.
TextList TextLetterOf(ResultKind kind);
// The text kind of a list; None for TextList::None.
ResultKind TextKindOf(TextList list);

} // namespace kx
