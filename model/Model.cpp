/*
 * Sets the sort and duplicate rules of the model's lists, frees the objects they own, creates the
 * placeholder person and family, and keeps the multimedia records in a vector sorted by ID without
 * regard to ASCII case. FindMultimediaRecord's binary search relies on the order that
 * SetMultimediaRecords gives, since both use CompareNoCase.
 */
#include "model/Model.h"

#include <algorithm>

namespace kx {
namespace {

template <class T> void FreeItems(JStringItemList<T>& list) {
  for (int i = 0; i < list.Count(); ++i)
    delete list.Item(i);
  list.Clear();
}

} // namespace

Model::Model() {
  // Sorting is switched on while these lists are still empty, so nothing is reordered; under
  // dupIgnore an equal ID returns the existing entry's index instead of being added.
  for (TStringList* list :
       {static_cast<TStringList*>(&Individuals), static_cast<TStringList*>(&Families),
        static_cast<TStringList*>(&Notes), static_cast<TStringList*>(&Bookmarks), &ToDoCategories,
        static_cast<TStringList*>(&Repositories)}) {
    list->SetSorted(true);
    list->SetDuplicates(dupIgnore);
  }
  Sources.SetSorted(true);
  // Equal source IDs are all kept, each new one behind those already present.
  Sources.SetDuplicates(dupAccept);
  for (JIndexList* index : {&SurnameIndex, &StateIndex}) {
    index->SetSorted(true);
    index->SetDuplicates(IndexDuplicates::Fold);
  }
}

Model::~Model() {
  FreeModel();
}

void Model::CreatePlaceholders() {
  if (placeholderPerson_) return;
  auto person = std::make_unique<JInd>();
  person->ID = "0";
  person->Surname = "Unknown";
  const int personIndex = Individuals.AddItem(person->ID, person.get());
  // When the entry at the returned index is not the new person, an ID "0" was already present: the
  // unique_ptr still holds the new one and frees it, and the placeholder becomes the existing
  // entry.
  if (Individuals.Item(personIndex) == person.get()) static_cast<void>(person.release());
  placeholderPerson_ = Individuals.Item(personIndex);

  auto family = std::make_unique<JFam>();
  family->ID = "0";
  family->Husband = placeholderPerson_;
  family->Wife = placeholderPerson_;
  const int familyIndex = Families.AddItem(family->ID, family.get());
  if (Families.Item(familyIndex) == family.get()) static_cast<void>(family.release());
  placeholderFamily_ = Families.Item(familyIndex);
  // Set after the family is added, so ParentFamily points to the family kept in Families rather
  // than to one dropped as a duplicate.
  placeholderPerson_->ParentFamily = placeholderFamily_;
}

void Model::FreeModel() {
  // Objects are deleted before their lists are cleared; Citations frees its objects through
  // unique_ptr, and NavigationList and Bookmarks only refer to persons deleted here.
  FreeItems(Individuals);
  FreeItems(Families);
  FreeItems(Notes);
  FreeItems(Sources);
  FreeItems(ToDoItems);
  Citations.clear();
  NavigationList.Clear();
  Bookmarks.Clear();
  ToDoCategories.Clear();
  Repositories.Clear();
  MultimediaRecords.clear();
  GedcomVersion.clear();
  SurnameIndex.Clear();
  StateIndex.Clear();
  placeholderPerson_ = nullptr;
  placeholderFamily_ = nullptr;
  Ids.ResetIdentifierCounters();
  TextArenas.clear(); // last: the objects freed above may have had texts in them
}

namespace {

int CompareNoCase(std::string_view a, std::string_view b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    char x = a[i], y = b[i];
    if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
    if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
    // Only a-z is folded, other bytes compare as unsigned, and a prefix sorts first: "O1" comes
    // before "o10".
    if (x != y) return static_cast<unsigned char>(x) < static_cast<unsigned char>(y) ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

} // namespace

const MultimediaRecord* Model::FindMultimediaRecord(std::string_view id) const {
  const auto at = std::lower_bound(
      MultimediaRecords.begin(), MultimediaRecords.end(), id,
      [](const MultimediaRecord& r, std::string_view key) { return CompareNoCase(r.ID, key) < 0; });
  if (at == MultimediaRecords.end() || CompareNoCase(at->ID, id) != 0) return nullptr;
  return &*at;
}

void Model::SetMultimediaRecords(std::vector<MultimediaRecord> records) {
  std::stable_sort(records.begin(), records.end(),
                   [](const MultimediaRecord& a, const MultimediaRecord& b) {
                     const int order = CompareNoCase(a.ID, b.ID);
                     return order != 0 ? order < 0 : a.Line < b.Line;
                   });
  // std::unique keeps the first of each run of equal IDs, which the sort made the lowest Line:
  // "O1" at 40 and "o1" at 12 leave only the one at 12.
  records.erase(std::unique(records.begin(), records.end(),
                            [](const MultimediaRecord& a, const MultimediaRecord& b) {
                              return CompareNoCase(a.ID, b.ID) == 0;
                            }),
                records.end());
  MultimediaRecords = std::move(records);
}

} // namespace kx
