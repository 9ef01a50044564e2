#pragma once
// BrowseSession: the browsing state of the program while it runs: whether
// a file is open, the main window's and the alternate window's Navigator
// (current and alternate person, histories, siblings, panels), the colour
// codes the panels use, and the operations that concern both windows
// (ShowPerson by target, GoToPersonID, RefreshAllViews).
//
// One per program, created by the main window with references that must
// outlive it: the Model of the open file, the settings, the front end and
// the marker change flags. User-interface thread only.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "browse/Navigator.h"
#include "model/JColorCode.h"

namespace kx {

class FrontEnd;
class JInd;
class JStateChange;
class Model;
class Settings;

class BrowseSession {
public:
  BrowseSession(Model& model, Settings& settings, FrontEnd& frontEnd, JStateChange& changes);
  BrowseSession(const BrowseSession&) = delete;
  BrowseSession& operator=(const BrowseSession&) = delete;

  Model& GetModel() noexcept { return model_; }
  Settings& GetSettings() noexcept { return settings_; }
  FrontEnd& GetFrontEnd() noexcept { return frontEnd_; }
  JStateChange& Changes() noexcept { return changes_; }

  // The seven colour-code definitions (index 0 = none) the panels paint
  // with; filled by whoever reads them from the settings.
  std::vector<JColorCode> ColorCodes = std::vector<JColorCode>(7);

  Navigator& Main() noexcept { return main_; }
  Navigator& Alternate() noexcept { return alternate_; }
  // 'A' the alternate window, anything else the main window.
  Navigator& Window(WindowTarget target) noexcept {
    return target == WindowTarget::Alternate ? alternate_ : main_;
  }
  JInd* CurrentPerson() const noexcept { return main_.Person(); }
  JInd* AlternatePerson() const noexcept { return alternate_.Person(); }

  // Runs after a window's content changed (a person shown, the counter or
  // the buttons changed, the panel cleared). For 'A' the window creates
  // the alternate window first when WindowOpen() and it does not exist.
  std::function<void(Navigator&)> OnWindowChanged;
  // Runs at the end of RefreshAllViews: the results view, the tree marks
  // and "&Go to Bookmark..." (GoToBookmarkEnabled) follow the markers.
  std::function<void()> OnViewsRefresh;

  // --- Open-file guard ---
  bool FileOpen() const noexcept { return fileOpen_; }
  // Whether a file is open; when not and showMessage is set, "Please open
  // a file first." (kind 'I').
  bool RequireOpenFile(bool showMessage) const;
  // After a load: the navigation list in the "InitSort" order, today's
  // stamp taken again, and (showFirst) the first person shown. listReady:
  // the caller has filled and sorted the navigation list in that order.
  void FileOpened(bool showFirst = true, bool listReady = false);
  // The person at the navigation position, as the open sequence shows him
  // once the marker files are read.
  void ShowFirstPerson();
  // At close, after the markers were saved and before the model is freed.
  void FileClosed();
  // cmbSortOrder's item index for "InitSort": 0 (ID) only for the value
  // 0, 1 (Name) for anything else, text that is no number included.
  static int InitialSortIndex(const Settings& settings);

  // --- Showing people ---
  ShowResult ShowPerson(JInd* person, WindowTarget target) {
    return Window(target).ShowPerson(person);
  }
  // Find by ID and the last-person start: "ID Not Found" (kind 'E') when
  // the ID is not in the navigation list.
  bool GoToPersonID(std::string_view id, WindowTarget target);
  // Shows the current and (when its window exists) the alternate person
  // again, without history changes.
  void ReshowPanels();
  // After a marker change: ReshowPanels, then OnViewsRefresh.
  void RefreshAllViews();
  bool GoToBookmarkEnabled() const;
  // Person pop-up "Color Codes": "Reset" is 0, "1" to "6".
  void SetColorCode(JInd& person, int code);

  // Today's to-do stamp, taken at start and when a file is opened.
  const std::string& Today() const noexcept { return today_; }
  // Where the stamp comes from (tests fix the date).
  void SetClock(std::function<std::string()> clock);

private:
  Model& model_;
  Settings& settings_;
  FrontEnd& frontEnd_;
  JStateChange& changes_;
  bool fileOpen_ = false;
  std::function<std::string()> clock_;
  std::string today_;
  Navigator main_{*this, WindowTarget::Main};
  Navigator alternate_{*this, WindowTarget::Alternate};
};

} // namespace kx
