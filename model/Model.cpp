#include "model/Model.h"

namespace kx {
namespace {

template <class T> void FreeItems(JStringItemList<T>& list) {
  for (int i = 0; i < list.Count(); ++i)
    delete list.Item(i);
  list.Clear();
}

} // namespace

Model::Model() {
  for (TStringList* list :
       {static_cast<TStringList*>(&Individuals), static_cast<TStringList*>(&Families),
        static_cast<TStringList*>(&Notes), static_cast<TStringList*>(&Bookmarks), &ToDoCategories,
        static_cast<TStringList*>(&Repositories)}) {
    list->SetSorted(true);
    list->SetDuplicates(dupIgnore);
  }
  Sources.SetSorted(true);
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
  if (Individuals.Item(personIndex) == person.get()) static_cast<void>(person.release());
  placeholderPerson_ = Individuals.Item(personIndex);

  auto family = std::make_unique<JFam>();
  family->ID = "0";
  family->Husband = placeholderPerson_;
  family->Wife = placeholderPerson_;
  const int familyIndex = Families.AddItem(family->ID, family.get());
  if (Families.Item(familyIndex) == family.get()) static_cast<void>(family.release());
  placeholderFamily_ = Families.Item(familyIndex);
  placeholderPerson_->ParentFamily = placeholderFamily_;
}

void Model::FreeModel() {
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
  SurnameIndex.Clear();
  StateIndex.Clear();
  placeholderPerson_ = nullptr;
  placeholderFamily_ = nullptr;
  Ids.ResetIdentifierCounters();
  TextArenas.clear(); // last: the objects freed above may have had texts in them
}

} // namespace kx
