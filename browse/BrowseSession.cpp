/*
 * Carries out the session's file lifecycle and the operations that span both windows. FileOpened
 * resets both Navigators and puts the navigation list in the stored sort order, and FileClosed
 * clears them. GoToPersonID, ReshowPanels and RefreshAllViews send a person or a refresh to the
 * main or alternate Navigator. The to-do stamp comes from a replaceable clock and is read at
 * construction, at each file open and whenever a new clock is set.
 */
#include "browse/BrowseSession.h"

#include "browse/ToDoStamp.h"
#include "model/JInd.h"
#include "model/JStateChange.h"
#include "model/Model.h"
#include "services/base/FrontEnd.h"
#include "services/base/Settings.h"

namespace kx {

// clock_ is declared before today_, so it is already set when today_ calls it here; reordering
// those two members would call an empty std::function.
BrowseSession::BrowseSession(Model& model, Settings& settings, FrontEnd& frontEnd,
                             JStateChange& changes)
    : model_(model), settings_(settings), frontEnd_(frontEnd), changes_(changes),
      clock_(&TodayStamp), today_(clock_()) {}

bool BrowseSession::RequireOpenFile(bool showMessage) const {
  if (fileOpen_) return true;
  if (showMessage) frontEnd_.ShowStatus(StatusKind::Info, "Please open a file first.");
  return false;
}

int BrowseSession::InitialSortIndex(const Settings& settings) {
  // Only a stored 0 selects ID; 1, the default and any other number all select Name.
  return settings.GetInt("InitSort", 1) == 0 ? 0 : 1;
}

void BrowseSession::FileOpened(bool showFirst, bool listReady) {
  fileOpen_ = true;
  // The stamp is read again at each open, not only at start, so it follows the clock rather than
  // the time the program started.
  today_ = clock_();
  alternate_.FileOpened();
  // fileOpen_ is already true here, so ChangeBrowsingOrder gets past its open-file guard. The main
  // Navigator builds the list (unless listReady) before it is sorted.
  main_.FileOpened(listReady);
  main_.ChangeBrowsingOrder(InitialSortIndex(settings_), listReady);
  if (showFirst) ShowFirstPerson();
}

void BrowseSession::ShowFirstPerson() {
  const auto& list = model_.NavigationList;
  const int position = main_.NavPosition();
  // An empty navigation list, or a position that a sort left at -1, shows nobody.
  if (position >= 0 && position < list.Count()) main_.ShowPerson(list.Item(position));
}

void BrowseSession::FileClosed() {
  fileOpen_ = false;
  main_.FileClosed();
  alternate_.FileClosed();
}

bool BrowseSession::GoToPersonID(std::string_view id, WindowTarget target) {
  JInd* person = model_.NavigationList.ItemOf(id);
  if (!person) {
    frontEnd_.ShowStatus(StatusKind::Error, "ID Not Found");
    return false;
  }
  return ShowPerson(person, target) == ShowResult::Shown;
}

void BrowseSession::ReshowPanels() {
  // Showing the same person again makes MakeShown report samePerson, so no history entry is added.
  if (main_.Person()) main_.ShowPerson(main_.Person());
  if (alternate_.WindowOpen() && alternate_.Person()) alternate_.ShowPerson(alternate_.Person());
}

void BrowseSession::RefreshAllViews() {
  if (!fileOpen_) return;
  ReshowPanels();
  if (OnViewsRefresh) OnViewsRefresh();
}

bool BrowseSession::GoToBookmarkEnabled() const {
  return fileOpen_ && model_.Bookmarks.Count() > 0;
}

void BrowseSession::SetColorCode(JInd& person, int code) {
  person.ColorCode = code;
  // The change flag is raised before the refresh, and then both panels and the other views repaint
  // with the new colours.
  changes_.SetColorCodesChanged(true);
  RefreshAllViews();
}

void BrowseSession::SetClock(std::function<std::string()> clock) {
  clock_ = std::move(clock);
  today_ = clock_();
}

} // namespace kx
