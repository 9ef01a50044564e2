#pragma once
// The text search over notes, sources or citations (the Find Text dialog),
// which marks the objects found (Found; a note also keeps the excerpt of
// the hit in MatchContext) for the results view's text lists.
//
// User-interface thread.

#include <string>

#include "model/Model.h"
#include "search/find/ResultKind.h"

namespace kx {

enum class TextTarget : std::uint8_t { Notes, Sources, Citations };

struct TextSearchRequest {
  std::string Text;           // edtText
  bool WithinResults = false; // rbWithinResults; false: rbNewSearch
  TextTarget Target = TextTarget::Notes;
};

// The list kind the target fills: TEXTN, TEXTS or TEXTC.
ResultKind TextKindOfTarget(TextTarget target);

// Marks the objects of the target whose text matches the trimmed Text by
// the text rule ("*": wildcard, otherwise operators). New Search first
// clears every mark; Within Results keeps only marked objects that match
// again. An empty Text marks nothing and returns false (the caller warns).
bool TextSearch(Model& model, const TextSearchRequest& request);

} // namespace kx
