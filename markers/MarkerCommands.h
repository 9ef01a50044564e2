#pragma once
// MarkerCommands: the user's marks on people. Tags (a working set, kept in
// tag lists), watches, bookmarks and colour codes: the Tag menu, the marker
// buttons, the person pop-up and the results view's items all end here.
// Every change ends with RefreshAllViews (not CountTagged and TagMenu,
// which only read). Tag changes set TagListChanged; bookmark and colour
// changes raise their JStateChange flags, which start the autosave.
//
// Holds references to the Model, the change flags and TagListChanged,
// which must outlive it (FileSession owns all four). User-interface thread
// only.

#include <functional>
#include <span>
#include <string_view>

#include "model/JTreeInfo.h"

namespace kx {

class JInd;
class JStateChange;
class Model;

// What the "&Tag" menu enables when it opens; the window copies it.
struct TagMenuState {
  int CountTagged = 0;
  bool SaveTagList = false; // "Save Tag &List...": somebody is tagged
  bool LoadTagList = false; // a file is open
  bool FamilyItems = false; // the four family items: there is a current person
  bool operator==(const TagMenuState&) const = default;
};

class MarkerCommands {
public:
  MarkerCommands(Model& model, JStateChange& changes, bool& tagListChanged)
      : model_(model), changes_(changes), tagListChanged_(tagListChanged) {}
  MarkerCommands(const MarkerCommands&) = delete;
  MarkerCommands& operator=(const MarkerCommands&) = delete;

  Model& GetModel() noexcept { return model_; }
  bool TagListChanged() const noexcept { return tagListChanged_; }
  void SetTagListChanged(bool value) noexcept { tagListChanged_ = value; }

  // The open-file guard of the commands that need a file: shows "Please
  // open a file first." and returns false without one. Unset: always open.
  std::function<bool()> RequireOpenFile;
  // Re-shows both panels, the results view and the tree marks.
  std::function<void()> RefreshAllViews;

  // "Tag &All" / "&Untag All": everybody, the placeholder "0" included.
  void SetAllTags(bool value);
  // "&Invert Tag List".
  void InvertTags();
  // "Tag &Search Results" / "Untag Search &Results": everybody InResults.
  void TagSearchResults(bool value);
  // "Tag &Family" and "+ &Parents": the person, the spouses, the children
  // and with parents the father and mother (the placeholder when there is
  // none). Nothing for nullptr.
  void TagFamily(JInd* person, bool value, bool withParents);
  // "&Tag Tree", "&Untag Tree", "Tag Tree + &Spouses" and the Tree 2
  // items: the entries of the tree list given (tree list 1 or 2), with
  // their spouses when asked.
  void TagTree(std::span<const JTreeInfo> tree, bool value, bool withSpouses);

  // btnTag, btnWatch, btnBkmark and the person pop-up, by ID: the new
  // state, false when the ID is not a person (a bookmark toggle still sets
  // BookmarksChanged then). Watches set WatchesChanged, which starts the
  // autosave as bookmarks do.
  bool ToggleTag(std::string_view id);
  bool ToggleWatch(std::string_view id);
  bool ToggleBookmark(std::string_view id);
  // "&Turn Off All Watches": WatchesChanged.
  void ClearAllWatches();

  // People tagged, the placeholder included.
  int CountTagged() const;
  TagMenuState TagMenu(bool fileOpen, bool currentPerson) const;

  // The results view's items and the person pop-up, on the people given
  // (null entries are skipped).
  void TagPeople(std::span<JInd* const> people, bool value);
  // "C&olor Code" and the pop-up's "Reset", "1" to "6": ColorCodesChanged
  // when at least one person was given.
  void SetColorCode(std::span<JInd* const> people, int code);
  // "Turn Watch Off": WatchesChanged when at least one person was given.
  void TurnWatchOff(std::span<JInd* const> people);
  // "Turn BookMark Off": each bookmark removed sets BookmarksChanged.
  void TurnBookmarkOff(std::span<JInd* const> people);

private:
  bool FileOpen() const { return !RequireOpenFile || RequireOpenFile(); }
  void Refresh() {
    if (RefreshAllViews) RefreshAllViews();
  }
  JInd* PersonOf(std::string_view id) const;

  Model& model_;
  JStateChange& changes_;
  bool& tagListChanged_;
};

} // namespace kx
