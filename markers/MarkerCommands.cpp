/*
 * Marks people in the loaded model with tags, watches, bookmarks and colour codes. Each command
 * changes JInd flags or the bookmark list, records what changed, then calls Refresh. Tag changes
 * go into tagListChanged_ and the rest through changes_. Commands that take an id or work on all
 * people return early when no file is open; those given people directly skip that check.
 */
#include "markers/MarkerCommands.h"

#include "browse/order/FamilyLinks.h"
#include "model/JStateChange.h"
#include "model/Model.h"

namespace kx {

JInd* MarkerCommands::PersonOf(std::string_view id) const {
  return model_.Individuals.ItemOf(id);
}

void MarkerCommands::SetAllTags(bool value) {
  if (!FileOpen()) return;
  for (int i = 0; i < model_.Individuals.Count(); ++i)
    model_.Individuals.Item(i)->Tagged = value;
  tagListChanged_ = true;
  Refresh();
}

void MarkerCommands::InvertTags() {
  if (!FileOpen()) return;
  for (int i = 0; i < model_.Individuals.Count(); ++i) {
    JInd* person = model_.Individuals.Item(i);
    person->Tagged = !person->Tagged;
  }
  tagListChanged_ = true;
  Refresh();
}

// Only people with InResults change. The tag flag is set only when at least one did, but the views
// are refreshed regardless.
void MarkerCommands::TagSearchResults(bool value) {
  if (!FileOpen()) return;
  bool any = false;
  for (int i = 0; i < model_.Individuals.Count(); ++i) {
    JInd* person = model_.Individuals.Item(i);
    if (!person->InResults) continue;
    person->Tagged = value;
    any = true;
  }
  if (any) tagListChanged_ = true;
  Refresh();
}

// Tags the person, spouses and children, and also the parents when withParents is set; null
// entries from the link lookups are skipped.
void MarkerCommands::TagFamily(JInd* person, bool value, bool withParents) {
  if (!person) return;
  person->Tagged = value;
  for (JInd* spouse : SpousesOf(*person))
    if (spouse) spouse->Tagged = value;
  for (JInd* child : ChildrenOf(person))
    if (child) child->Tagged = value;
  if (withParents) {
    if (JInd* father = FatherOf(*person)) father->Tagged = value;
    if (JInd* mother = MotherOf(*person)) mother->Tagged = value;
  }
  tagListChanged_ = true;
  Refresh();
}

// Covers each entry's person, plus that person's spouses when withSpouses is set; entries without
// a person are passed over.
void MarkerCommands::TagTree(std::span<const JTreeInfo> tree, bool value, bool withSpouses) {
  if (!FileOpen()) return;
  for (const JTreeInfo& entry : tree) {
    if (!entry.Person) continue;
    entry.Person->Tagged = value;
    if (!withSpouses) continue;
    for (JInd* spouse : SpousesOf(*entry.Person))
      if (spouse) spouse->Tagged = value;
  }
  tagListChanged_ = true;
  Refresh();
}

// Returns the new tag state, or false when no file is open or the id is unknown.
bool MarkerCommands::ToggleTag(std::string_view id) {
  if (!FileOpen()) return false;
  JInd* person = PersonOf(id);
  if (!person) return false;
  person->Tagged = !person->Tagged;
  tagListChanged_ = true;
  Refresh();
  return person->Tagged;
}

bool MarkerCommands::ToggleWatch(std::string_view id) {
  if (!FileOpen()) return false;
  JInd* person = PersonOf(id);
  if (!person) return false;
  person->Watched = !person->Watched;
  changes_.SetWatchesChanged(true);
  Refresh();
  return person->Watched;
}

// Removes the bookmark when the person's ID is listed, else adds it; returns true only when one
// was added.
bool MarkerCommands::ToggleBookmark(std::string_view id) {
  if (!FileOpen()) return false;
  bool bookmarked = false;
  if (JInd* person = PersonOf(id)) {
    const int index = model_.Bookmarks.IndexOf(person->ID.view());
    if (index >= 0) {
      model_.Bookmarks.Delete(index);
    } else {
      model_.Bookmarks.AddItem(person->ID.view(), person);
      bookmarked = true;
    }
  }
  changes_.SetBookmarksChanged(true);
  Refresh();
  return bookmarked;
}

void MarkerCommands::ClearAllWatches() {
  if (!FileOpen()) return;
  for (int i = 0; i < model_.Individuals.Count(); ++i)
    model_.Individuals.Item(i)->Watched = false;
  changes_.SetWatchesChanged(true);
  Refresh();
}

// Walks every individual, so the cost grows with the file.
int MarkerCommands::CountTagged() const {
  int count = 0;
  for (int i = 0; i < model_.Individuals.Count(); ++i)
    if (model_.Individuals.Item(i)->Tagged) ++count;
  return count;
}

// Saving needs at least one tag; loading and the family items go by the caller's fileOpen, not
// FileOpen().
TagMenuState MarkerCommands::TagMenu(bool fileOpen, bool currentPerson) const {
  TagMenuState state;
  state.CountTagged = CountTagged();
  state.SaveTagList = state.CountTagged > 0;
  state.LoadTagList = fileOpen;
  state.FamilyItems = fileOpen && currentPerson;
  return state;
}

void MarkerCommands::TagPeople(std::span<JInd* const> people, bool value) {
  for (JInd* person : people)
    if (person) person->Tagged = value;
  tagListChanged_ = true;
  Refresh();
}

// Marks colour codes changed when any non-null person was given, even if that person's code
// already matched.
void MarkerCommands::SetColorCode(std::span<JInd* const> people, int code) {
  bool any = false;
  for (JInd* person : people) {
    if (!person) continue;
    person->ColorCode = code;
    any = true;
  }
  if (any) changes_.SetColorCodesChanged(true);
  Refresh();
}

void MarkerCommands::TurnWatchOff(std::span<JInd* const> people) {
  bool any = false;
  for (JInd* person : people) {
    if (!person) continue;
    person->Watched = false;
    any = true;
  }
  if (any) changes_.SetWatchesChanged(true);
  Refresh();
}

// Looks each person up by ID; the bookmarks flag is set only when a bookmark was actually removed.
void MarkerCommands::TurnBookmarkOff(std::span<JInd* const> people) {
  for (JInd* person : people) {
    if (!person) continue;
    const int index = model_.Bookmarks.IndexOf(person->ID.view());
    if (index < 0) continue;
    model_.Bookmarks.Delete(index);
    changes_.SetBookmarksChanged(true);
  }
  Refresh();
}

} // namespace kx
