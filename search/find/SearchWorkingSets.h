#pragma once
// SearchWorkingSets: what several criteria share, built once per search
// before any person is examined, so that the per-person tests only look
// identifiers up: the notes and sources whose text matches, and the people
// with to-dos of the chosen category. Released with the object.
//
// Reads the model; user-interface thread (the model must not change while
// the sets live, they hold no references into it).

#include <string_view>

#include "model/Model.h"
#include "model/TStringList.h"
#include "model/TextMatch.h"
#include "search/find/CriteriaKeys.h"
#include "search/find/SearchRequest.h"

namespace kx {

struct SearchWorkingSets {
  // Sorted identifiers, case ignored, duplicates ignored.
  TStringList MatchedNotes;
  TStringList MatchedSources;
  TStringList ToDoPeople;
  // The matcher the sources were tested with; citation texts use the same.
  MatchVariant SourcesVariant = MatchVariant::Operator;

  // Fills the sets the keys need (request as BuildCriteriaKeys left it).
  static SearchWorkingSets Build(const Model& model, const SearchRequest& request,
                                 const CriteriaKeyList& keys);

  bool NoteMatched(std::string_view id) const { return Holds(MatchedNotes, id); }
  bool SourceMatched(std::string_view id) const { return Holds(MatchedSources, id); }
  bool HasToDo(std::string_view personId) const { return Holds(ToDoPeople, personId); }

private:
  static bool Holds(const TStringList& list, std::string_view id);
};

} // namespace kx
