/*
 * Runs the Find Text search. It trims the text, picks the matcher once, then walks the model's
 * notes, sources or citations and sets each object's Found through MarkFound. MarkFound applies
 * the scope, so the same loops serve New Search and Within Results.
 */
#include "search/find/TextSearch.h"

#include <type_traits>

#include "model/TextMatch.h"
#include "search/match/TextRoutines.h"

namespace kx {

namespace {

// Clears or skips by the scope, then marks what matches.
template <class Object, class Match>
void MarkFound(Object& object, bool withinResults, Match match) {
  // Within Results never tests unmarked objects, so they stay unmarked. New Search clears every
  // mark first, and for a note also its context.
  if (withinResults) {
    if (!object.Found) return;
  } else {
    object.Found = false;
    if constexpr (std::is_same_v<Object, JNote>) object.ClearContext();
  }
  object.Found = match(object);
}

} // namespace

ResultKind TextKindOfTarget(TextTarget target) {
  switch (target) {
  case TextTarget::Notes:
    return ResultKind::TEXTN;
  case TextTarget::Sources:
    return ResultKind::TEXTS;
  case TextTarget::Citations:
    return ResultKind::TEXTC;
  }
  // Reached only for a value outside the enumeration.
  return ResultKind::TEXTN;
}

bool TextSearch(Model& model, const TextSearchRequest& request) {
  const std::string_view pattern = Trim(request.Text);
  if (pattern.empty()) return false;
  const MatchVariant variant = MatchVariantOf(pattern);
  const bool within = request.WithinResults;
  switch (request.Target) {
  case TextTarget::Notes:
    for (int i = 0; i < model.Notes.Count(); ++i)
      if (JNote* note = model.Notes.Item(i))
        MarkFound(*note, within, [&](JNote& n) { return n.MatchText(pattern, variant, true); });
    break;
  case TextTarget::Sources:
    for (int i = 0; i < model.Sources.Count(); ++i)
      if (JSour* source = model.Sources.Item(i))
        MarkFound(*source, within, [&](JSour& s) { return s.MatchText(pattern, variant); });
    break;
  case TextTarget::Citations:
    for (const auto& citation : model.Citations)
      if (citation)
        MarkFound(*citation, within, [&](JSourCite& c) { return c.MatchText(pattern, variant); });
    break;
  }
  return true;
}

} // namespace kx
