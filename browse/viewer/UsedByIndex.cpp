/*
 * Builds reverse maps in one walk over the people: from note IDs, source IDs and citation objects
 * to the people using them, plus each source's citations with their users. Look-ups return a
 * stored list, or a shared empty one when the key is absent. Key upper-cases IDs both when storing
 * and when looking up, so matching ignores ASCII case. The constructor fills every map, and the
 * const look-ups only read them afterwards.
 */
#include "browse/viewer/UsedByIndex.h"

#include "model/JAttachInfo.h"
#include "model/JFam.h"
#include "model/JGEDEvent.h"
#include "model/JInd.h"
#include "model/JNote.h"
#include "model/JSourCite.h"
#include "model/Model.h"
#include "model/SurnameForDisplay.h"

namespace kx {

namespace {

// Shared empty results let a look-up return a reference even when nothing is stored.
const std::vector<JInd*> kNobody;
const std::vector<UsedByIndex::CitationUse> kNoCitations;

// Appends person once: the lists are filled person by person.
void AddOnce(std::vector<JInd*>& users, JInd* person) {
  // Testing only the last entry is enough because all of one person's uses are added before the
  // next person's; a person using one note twice gets one entry.
  if (users.empty() || users.back() != person) users.push_back(person);
}

// Null items in the list are skipped.
template <class List, class Each> void ForEach(List& list, Each each) {
  for (int k = 0; k < list.Count(); ++k)
    if (auto* item = list.Item(k)) each(*item);
}

} // namespace

std::string UsedByIndex::Key(std::string_view id) {
  std::string key(id);
  // Only a-z are upper-cased, so "n12" and "N12" share the key "N12".
  for (char& c : key)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return key;
}

UsedByIndex::UsedByIndex(const Model& model) {
  const auto& people = model.Individuals;
  // Starts at 1 to leave out the placeholder at entry 0.
  for (int i = 1; i < people.Count(); ++i) {
    JInd* person = people.Item(i);
    if (!person) continue;
    // A note reference is kept by its ID (its object is set for inline
    // notes only).
    auto notesOf = [&](auto& owner) {
      const auto& notes = owner.Notes();
      for (int k = 0; k < notes.Count(); ++k)
        AddOnce(notes_[Key(notes.Strings(k).view())], person);
    };
    // Citations in the order of the source's "Citations" tab.
    auto citation = [&](JSourCite& c) {
      AddOnce(citations_[&c], person);
      const std::string source = Key(c.SourceID.view());
      AddOnce(sources_[source], person);
      // Unlike the user lists, this keeps every use, so a person citing one source twice gives two
      // entries.
      sourceCitations_[source].push_back({&c, person});
    };
    notesOf(*person);
    ForEach(person->Events(), notesOf);
    ForEach(person->Attachments(), notesOf);
    // The order of these calls fixes the order of each source's citation lines. A person's own
    // citations come first, then his events', then his spouse families' events' (in the first
    // family loop), and last the families' own (in a second loop).
    ForEach(person->Citations(), citation);
    ForEach(person->Events(), [&](JGEDEvent& e) { ForEach(e.Citations(), citation); });
    ForEach(person->SpouseFamilies(), [&](JFam& family) {
      notesOf(family);
      ForEach(family.Events(), notesOf);
      ForEach(family.Attachments(), notesOf);
      ForEach(family.Events(), [&](JGEDEvent& e) { ForEach(e.Citations(), citation); });
    });
    ForEach(person->SpouseFamilies(), [&](JFam& family) { ForEach(family.Citations(), citation); });
  }
}

const std::vector<JInd*>& UsedByIndex::NoteUsers(std::string_view noteId) const {
  const auto found = notes_.find(Key(noteId));
  // A missing ID returns kNobody; find never inserts into the map.
  return found == notes_.end() ? kNobody : found->second;
}

const std::vector<JInd*>& UsedByIndex::SourceUsers(std::string_view sourceId) const {
  const auto found = sources_.find(Key(sourceId));
  return found == sources_.end() ? kNobody : found->second;
}

const std::vector<JInd*>& UsedByIndex::CitationUsers(const JSourCite& citation) const {
  // Citations are keyed by address, so only the very objects seen during construction are found.
  const auto found = citations_.find(&citation);
  return found == citations_.end() ? kNobody : found->second;
}

const std::vector<UsedByIndex::CitationUse>&
UsedByIndex::SourceCitations(std::string_view sourceId) const {
  const auto found = sourceCitations_.find(Key(sourceId));
  return found == sourceCitations_.end() ? kNoCitations : found->second;
}

std::string UsedByLine(const JInd& person, SurnameCase names) {
  return person.GivenName.str() + " " + SurnameForDisplay(person, names) + " [" + person.ID.str() +
         "]";
}

} // namespace kx
