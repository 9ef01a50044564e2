/*
 * Estimates the bytes a loaded model owns, summed under named lines. CountModelBytes walks people,
 * families, citations, notes and sources. For each record it adds the sizeof of the object type,
 * TextBytes for each text held in its own heap block, and ListBytes for each list. For people and
 * families it also counts each event under a name prefixed by its owner. Tally sums bytes by name,
 * so one line gathers all records of a kind, and it returns the lines sorted by name.
 */
#include "cli/ModelBytes.h"

#include <initializer_list>
#include <map>

#include "model/JFam.h"
#include "model/JGEDEvent.h"
#include "model/JInd.h"
#include "model/JNote.h"
#include "model/JSour.h"
#include "model/JSourCite.h"
#include "model/Model.h"

namespace kx {
namespace {

// A text longer than a field holds lives in a block of its own: four bytes
// of length and the text, aligned to four.
std::uint64_t TextBytes(const KString& text) {
  // A text that is not in a heap block sits inside its field and is already part of the object's
  // size. For example, a 10-character heap text costs (4 + 10 + 3) / 4 * 4 = 16 bytes.
  if (!text.HeapBlock()) return 0;
  return (4 + text.size() + 3) / 4 * 4;
}

// The sum of TextBytes over several fields of one record.
std::uint64_t TextBytes(std::initializer_list<const KString*> texts) {
  std::uint64_t bytes = 0;
  for (const KString* text : texts)
    bytes += TextBytes(*text);
  return bytes;
}

// A list that exists: the list object, its entries' room and their keys.
std::uint64_t ListBytes(const TStringList& list) {
  // A list with no capacity counts nothing, not even the list object. Room is counted by capacity,
  // and keys only for the entries in use: capacity 8 with 5 strings counts 8 StringItems plus 5
  // texts.
  if (list.Capacity() == 0) return 0;
  std::uint64_t bytes =
      sizeof(TStringList) + static_cast<std::uint64_t>(list.Capacity()) * sizeof(StringItem);
  for (int i = 0; i < list.Count(); ++i)
    bytes += TextBytes(list.Strings(i));
  return bytes;
}

// Sums bytes by line name; std::map makes Lines come out in name order, with each name once.
class Tally {
public:
  void Add(const std::string& name, std::uint64_t bytes) { bytes_[name] += bytes; }
  std::vector<ModelBytesLine> Lines() const {
    std::vector<ModelBytesLine> lines;
    for (const auto& [name, bytes] : bytes_)
      lines.push_back({name, bytes});
    return lines;
  }

private:
  std::map<std::string, std::uint64_t> bytes_;
};

void CountEvent(Tally& tally, const std::string& owner, const JGEDEvent& event) {
  // owner keeps people's events and families' events on separate lines.
  tally.Add(owner + " events: objects", sizeof(JGEDEvent));
  tally.Add(owner + " events: dates",
            TextBytes({&event.Date, &event.DateSort, &event.Date2, &event.Date2Sort}));
  tally.Add(owner + " events: places and states",
            TextBytes({&event.Place, &event.State, &event.Place2, &event.State2}));
  tally.Add(owner + " events: other texts",
            TextBytes({&event.ID, &event.Tag, &event.Description, &event.EventType,
                       &event.AdoptionFamilyID, &event.AdoptedBy}));
  tally.Add(owner + " events: lists", ListBytes(event.Citations()) + ListBytes(event.Notes()));
}

void CountPerson(Tally& tally, const JInd& person) {
  tally.Add("people: objects", sizeof(JInd));
  tally.Add("people: IDs", TextBytes({&person.ID, &person.ParentFamilyID}));
  tally.Add("people: names", TextBytes({&person.GivenName, &person.Surname, &person.Nickname,
                                        &person.NamePrefix, &person.NameSuffix}));
  tally.Add("people: dates",
            TextBytes({&person.BirthDate, &person.BirthDateSort, &person.DeathDate,
                       &person.DeathDateSort, &person.WillDate, &person.WillDateSort}));
  tally.Add(
      "people: places and states",
      TextBytes({&person.BirthPlace, &person.BirthState, &person.DeathPlace, &person.DeathState,
                 &person.WillPlace, &person.WillState, &person.BurialPlace, &person.BurialState}));
  tally.Add("people: other texts", TextBytes({&person.Occupation, &person.UserComment}));
  tally.Add("people: lists", ListBytes(person.Notes()) + ListBytes(person.Citations()) +
                                 ListBytes(person.SpouseFamilies()) + ListBytes(person.Events()) +
                                 ListBytes(person.Attachments()));
  // Null event entries are skipped; their room in the list was already counted by ListBytes above.
  for (int i = 0; i < person.EventsCount(); ++i)
    if (const JGEDEvent* event = person.Events().Item(i)) CountEvent(tally, "people's", *event);
}

void CountFamily(Tally& tally, const JFam& family) {
  tally.Add("families: objects", sizeof(JFam));
  tally.Add("families: texts",
            TextBytes({&family.ID, &family.HusbandID, &family.WifeID, &family.MarriageDate,
                       &family.MarriageDateSort, &family.MarriagePlace, &family.MarriageState,
                       &family.DivorceDate, &family.DivorceDateSort, &family.DivorcePlace,
                       &family.DivorceState}));
  tally.Add("families: lists", ListBytes(family.Notes()) + ListBytes(family.Citations()) +
                                   ListBytes(family.Children()) + ListBytes(family.Events()) +
                                   ListBytes(family.Attachments()));
  for (int i = 0; i < family.EventsCount(); ++i)
    if (const JGEDEvent* event = family.Events().Item(i)) CountEvent(tally, "families'", *event);
}

} // namespace

std::vector<ModelBytesLine> CountModelBytes(const Model& model) {
  Tally tally;
  // Null records are skipped in every record list; their slots are counted only in the record
  // lists' line at the end.
  for (int i = 0; i < model.Individuals.Count(); ++i)
    if (const JInd* person = model.Individuals.Item(i)) CountPerson(tally, *person);
  for (int i = 0; i < model.Families.Count(); ++i)
    if (const JFam* family = model.Families.Item(i)) CountFamily(tally, *family);
  for (const auto& citation : model.Citations) {
    tally.Add("citations: objects", sizeof(JSourCite));
    tally.Add("citations: texts",
              TextBytes({&citation->ID, &citation->SourceID, &citation->Page, &citation->Text,
                         &citation->Context, &citation->Quality}));
    tally.Add("citations: lists",
              ListBytes(citation->Notes()) + ListBytes(citation->Attachments()));
  }
  // Counted by capacity, not size, because reserved but unused slots are held too.
  tally.Add("citations: list of all", model.Citations.capacity() * sizeof(model.Citations[0]));
  for (int i = 0; i < model.Notes.Count(); ++i)
    if (const JNote* note = model.Notes.Item(i)) {
      // Notes and sources share one line.
      tally.Add("notes and sources", sizeof(JNote) + ListBytes(note->Citations()) +
                                         TextBytes({&note->Text, &note->MatchContext, &note->ID}));
    }
  for (int i = 0; i < model.Sources.Count(); ++i)
    if (const JSour* source = model.Sources.Item(i)) {
      tally.Add("notes and sources",
                sizeof(JSour) + ListBytes(source->Notes()) + ListBytes(source->Attachments()) +
                    TextBytes({&source->ID, &source->Title, &source->Text, &source->RepositoryID,
                               &source->CallNumber, &source->Publication, &source->Abbreviation,
                               &source->Author}));
    }
  // The record lists themselves, apart from the records counted above.
  tally.Add("record lists (people, families, notes, sources)",
            ListBytes(model.Individuals) + ListBytes(model.Families) + ListBytes(model.Notes) +
                ListBytes(model.Sources));
  tally.Add("navigation list", ListBytes(model.NavigationList));
  return tally.Lines();
}

} // namespace kx
