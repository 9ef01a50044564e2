/*
 * Turns the selected rows of the results view's text lists into people. Each row's record is
 * looked up in a prebuilt UsedByIndex, or, for a surname row, Individuals is scanned, and the
 * people are collected in row order. SurnameListLines formats a surname's bearers into sorted
 * lines, each keeping a pointer to its person.
 */
#include "browse/viewer/TextResultPeople.h"

#include <algorithm>

#include "browse/viewer/UsedByIndex.h"
#include "model/JInd.h"
#include "model/JNote.h"
#include "model/JSour.h"
#include "model/JSourCite.h"
#include "model/Model.h"
#include "search/find/ResultsState.h"
#include "search/match/TextRoutines.h"

namespace kx {

std::vector<JInd*> PeopleOfSurname(const Model& model, std::string_view caption) {
  caption = Trim(caption);
  if (caption == "<none>") caption = {};
  std::vector<JInd*> people;
  // Starts at 1, so entry 0 of Individuals is never listed.
  for (int i = 1; i < model.Individuals.Count(); ++i) {
    JInd* person = model.Individuals.Item(i);
    if (SameText(Trim(person->Surname.view()), caption)) people.push_back(person);
  }
  return people;
}

std::vector<PersonLine> SurnameListLines(const std::vector<JInd*>& people, SurnameCase names) {
  // A sort year of "INVALID" shows as empty, so a person with both sort years "INVALID" ends in
  // "(-)".
  auto year = [](const KString& sort) { return sort == "INVALID" ? std::string() : sort.str(); };
  std::vector<PersonLine> lines;
  for (JInd* person : people)
    lines.push_back({person->GivenName.str() + " " + SurnameForDisplay(*person, names) + " [" +
                         person->ID.str() + "] (" + year(person->BirthDateSort) + "-" +
                         year(person->DeathDateSort) + ")",
                     person});
  // A stable sort keeps lines that CompareText finds equal in the order of people, that is, of
  // Individuals.
  std::stable_sort(lines.begin(), lines.end(), [](const PersonLine& a, const PersonLine& b) {
    return CompareText(a.Text, b.Text) < 0;
  });
  return lines;
}

TextRowsPeople PeopleOfTextRows(const ResultsState& rows, const std::vector<int>& selected,
                                const UsedByIndex& usedBy, const Model& model) {
  TextRowsPeople result;
  const TextList list = rows.RowsTextList();
  // Checked before the loop: place rows carry no records to look up, so the caller learns that
  // people are unavailable rather than getting an empty list.
  if (list == TextList::Places) {
    result.Available = false;
    return result;
  }
  auto add = [&](const std::vector<JInd*>& people) {
    result.People.insert(result.People.end(), people.begin(), people.end());
  };
  for (int row : selected) {
    // Row indices outside the current rows are skipped instead of read.
    if (row < 0 || row >= rows.RowCount()) continue;
    // The object's type depends on the list, and each cast below relies on that list holding that
    // record type.
    void* object = rows.Row(row).Object;
    switch (list) {
    case TextList::Notes:
      add(usedBy.NoteUsers(static_cast<const JNote*>(object)->ID.view()));
      break;
    case TextList::Sources:
      add(usedBy.SourceUsers(static_cast<const JSour*>(object)->ID.view()));
      break;
    case TextList::Citations:
      add(usedBy.CitationUsers(*static_cast<const JSourCite*>(object)));
      break;
    case TextList::Surnames:
      add(PeopleOfSurname(model, rows.Caption(row)));
      break;
    default:
      break;
    }
  }
  return result;
}

} // namespace kx
