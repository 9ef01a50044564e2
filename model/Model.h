#pragma once
// Model: the loaded file in memory, with the program's global lists.
//
// Ownership: the Model owns every person, family, note, source, citation
// and to-do item in Individuals, Families, Notes, Sources, Citations and
// ToDoItems (the lists themselves own nothing; FreeModel and the destructor
// free the objects). NavigationList and Bookmarks only refer to persons of
// Individuals. A caller that adds an object to an owning list hands it over;
// an object an add drops as a duplicate stays the caller's.
//
// The model has no lock: the parse threads fill lists of their own, which
// the user-interface thread merges in.

#include "model/IdGenerator.h"
#include "model/JFam.h"
#include "model/JInd.h"
#include "model/JIndexList.h"
#include "model/JNote.h"
#include "model/JSour.h"
#include "model/JSourCite.h"
#include "model/JStringItemList.h"
#include "model/MultimediaRecord.h"
#include "model/StringArena.h"
#include "model/TStringList.h"
#include "model/TStringListEx.h"
#include "model/TToDoItem.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kx {

class Model {
  // The texts of the objects below may live here; declared first so that it
  // goes last.
public:
  std::vector<StringArena> TextArenas;

  Model();
  ~Model();
  Model(const Model&) = delete;
  Model& operator=(const Model&) = delete;

  // Sorted by ID (case ignored); an ID already present is not added again.
  JStringItemList<JInd> Individuals;
  JStringItemList<JFam> Families;
  JStringItemList<JNote> Notes;
  // Sorted by ID; equal IDs are kept, Find gives the first added.
  JStringItemList<JSour> Sources;
  // In load order until link resolution sorts them.
  std::vector<std::unique_ptr<JSourCite>> Citations;
  // ID -> person in browsing order; not kept sorted.
  JStringItemList<JInd> NavigationList;
  // Sorted person IDs, duplicates ignored.
  JStringItemList<JInd> Bookmarks;
  // Person ID -> to-do item, in the order read.
  JStringItemList<TToDoItem> ToDoItems;
  // Sorted category texts, duplicates ignored.
  TStringList ToDoCategories;
  // Repository ID=name, sorted by ID (case ignored); the first record of an
  // ID stays. Filled by the load from the file's REPO records.
  TStringListEx Repositories;
  // Sorted, equal entries folded into their count.
  JIndexList SurnameIndex;
  JIndexList StateIndex;
  // The multimedia records, sorted by ID (case ignored), each ID once.
  std::vector<MultimediaRecord> MultimediaRecords;
  // The record of id (case ignored), or nullptr.
  const MultimediaRecord* FindMultimediaRecord(std::string_view id) const;
  // Sorts records and keeps the first (by Line) of each ID.
  void SetMultimediaRecords(std::vector<MultimediaRecord> records);

  // The header's GEDC.VERS as written ("5.5.1", "7.0"); empty without one.
  std::string GedcomVersion;
  // For objects made outside a load; a load numbers its own (see
  // IdGenerator).
  IdGenerator Ids;

  // Creates the person "0" (surname "Unknown") and the family "0" (both
  // spouses that person) that stand for nobody, and adds them to
  // Individuals and Families. Does nothing when they exist.
  void CreatePlaceholders();
  JInd* PlaceholderPerson() const noexcept { return placeholderPerson_; }
  JFam* PlaceholderFamily() const noexcept { return placeholderFamily_; }

  // Frees every owned object, empties every list (their sort settings stay)
  // and resets the identifier counters.
  void FreeModel();

private:
  JInd* placeholderPerson_ = nullptr;
  JFam* placeholderFamily_ = nullptr;
};

} // namespace kx
