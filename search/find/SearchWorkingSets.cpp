/*
 * Builds, before a search looks at any person, sorted identifier lists: matching notes, matching
 * sources and people with a to-do of the chosen category. Build fills only the lists whose
 * criteria keys are present. The other lists stay empty, and Holds answers false for them without
 * a lookup.
 */
#include "search/find/SearchWorkingSets.h"

#include <algorithm>

#include "search/match/TextRoutines.h"

namespace kx {

namespace {

// Must be set before any Add, so each identifier ends up in sorted order and is held once however
// often it is added.
void MakeSorted(TStringList& list) {
  list.SetSorted(true);
  list.SetDuplicates(dupIgnore);
}

bool HasKey(const CriteriaKeyList& keys, CriteriaKey key) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

} // namespace

bool SearchWorkingSets::Holds(const TStringList& list, std::string_view id) {
  int index = 0;
  return list.Count() > 0 && list.Find(id, index);
}

SearchWorkingSets SearchWorkingSets::Build(const Model& model, const SearchRequest& request,
                                           const CriteriaKeyList& keys) {
  SearchWorkingSets sets;
  MakeSorted(sets.MatchedNotes);
  MakeSorted(sets.MatchedSources);
  MakeSorted(sets.ToDoPeople);

  if (HasKey(keys, CriteriaKey::Note)) {
    const MatchVariant variant = MatchVariantOf(request.NotesText);
    sets.MatchedNotes.BeginBulk();
    for (int i = 0; i < model.Notes.Count(); ++i) {
      const JNote* note = model.Notes.Item(i);
      if (note && MatchSearchText(request.NotesText, variant, note->Text))
        sets.MatchedNotes.Add(note->ID);
    }
    sets.MatchedNotes.EndBulk();
  }

  // Set whether or not the Source key is present, so the variant is ready for the citation tests
  // even when no sources were scanned.
  sets.SourcesVariant = MatchVariantOf(request.SourcesText);
  if (HasKey(keys, CriteriaKey::Source)) {
    sets.MatchedSources.BeginBulk();
    for (int i = 0; i < model.Sources.Count(); ++i) {
      const JSour* source = model.Sources.Item(i);
      if (source && source->MatchText(request.SourcesText, sets.SourcesVariant))
        sets.MatchedSources.Add(source->ID);
    }
    sets.MatchedSources.EndBulk();
  }

  if (HasKey(keys, CriteriaKey::ToDo)) {
    // Letter case is ignored, so the default "All" takes every to-do item. A person with several
    // items is kept once.
    const bool all = SameText(request.ToDoCategory, "ALL");
    sets.ToDoPeople.BeginBulk();
    for (int i = 0; i < model.ToDoItems.Count(); ++i) {
      const TToDoItem* item = model.ToDoItems.Item(i);
      if (item && (all || SameText(item->Category, request.ToDoCategory)))
        sets.ToDoPeople.Add(item->PersonID);
    }
    sets.ToDoPeople.EndBulk();
  }
  return sets;
}

} // namespace kx
