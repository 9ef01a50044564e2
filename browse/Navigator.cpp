/*
 * Drives one window's browsing. Every way of reaching a person (list buttons, find, history,
 * siblings, or a parent, spouse or child click) ends in ShowPerson. ShowPerson updates position,
 * history and siblings, recomposes the panel and calls the session's OnWindowChanged hook. Only
 * the main window walks the navigation list and keeps navPosition_ in step with it. History and
 * sibling moves set a flag for the length of their show, so ShowPerson leaves the list being
 * walked as it is. An edited comment is held until the main window's next show and is written into
 * the person then.
 */
#include "browse/Navigator.h"

#include "browse/BrowseSession.h"
#include "browse/ComposePanel.h"
#include "browse/order/FamilyLinks.h"
#include "browse/order/NavigationList.h"
#include "browse/order/SortOrders.h"
#include "model/JFam.h"
#include "model/JInd.h"
#include "model/JStateChange.h"
#include "model/Model.h"
#include "search/match/TextRoutines.h"
#include "services/base/FrontEnd.h"
#include "services/base/Settings.h"

namespace kx {
namespace {

// Sets a walking flag for the length of one show.
class FlagScope {
public:
  // The flag is cleared in the destructor, so it drops back to false even when the show returns
  // early.
  explicit FlagScope(bool& flag) : flag_(flag) { flag_ = true; }
  ~FlagScope() { flag_ = false; }
  FlagScope(const FlagScope&) = delete;
  FlagScope& operator=(const FlagScope&) = delete;

private:
  bool& flag_;
};

bool InRange(int index, int count) {
  return index >= 0 && index < count;
}

bool IsNobodyEntry(const JStringItemList<JInd>& list, int index) {
  // The test is on the entry's key, so entries keyed "0" are skipped by every list step.
  return list.Strings(index) == "0";
}

} // namespace

Navigator::Navigator(BrowseSession& session, WindowTarget target)
    : session_(session),
      target_(target == WindowTarget::Alternate ? WindowTarget::Alternate : WindowTarget::Main),
      toDo_(session, *this) {}

// ---------------------------------------------------------------- showing

ShowResult Navigator::ShowPerson(JInd* person) {
  // A null person changes nothing, not even windowOpen_.
  if (!person) return ShowResult::NoPerson;
  if (target_ == WindowTarget::Alternate) windowOpen_ = true;
  bool samePerson = false;
  // For the main window this can fail on an ID missing from the list; the old person and panel
  // then stay.
  if (!MakeShown(person, samePerson)) return ShowResult::NotFound;
  // MakeShown has already applied any pending comment edit, and ClearPanel now discards it.
  // Reversing the two calls would lose the edit.
  ClearPanel();
  session_.GetFrontEnd().ShowStatus(StatusKind::Blank, "");
  // A repeat show of the same person adds no history entry, but siblings and the panel are still
  // rebuilt.
  if (!samePerson) RecordHistory(*person);
  UpdateSiblings(*person);
  panel_ = ComposePanel(*person, session_.GetModel(), session_.GetSettings(),
                        {target_, session_.ColorCodes});
  Changed();
  session_.GetFrontEnd().ShowStatus(StatusKind::Status, "Ready.");
  return ShowResult::Shown;
}

// The main window shows only people of the navigation list; a failed
// look-up leaves the current person and the panel as they were.
bool Navigator::MakeShown(JInd* person, bool& samePerson) {
  // samePerson compares pointers, so it is computed before person_ changes.
  samePerson = person == person_;
  if (target_ == WindowTarget::Main) {
    ApplyEditedComment();
    const int index = IndexInNavigation(*person);
    if (index < 0) {
      session_.GetFrontEnd().ShowStatus(StatusKind::Error, "ID Not Found");
      return false;
    }
    // Only the main window tracks a list position; the alternate window's stays where it was.
    navPosition_ = index;
  }
  person_ = person;
  return true;
}

int Navigator::IndexInNavigation(const JInd& person) const {
  const auto& navigation = session_.GetModel().NavigationList;
  // Stepping through the list already points at the entry; other callers
  // pay for the linear search by ID.
  if (InRange(navPosition_, navigation.Count()) && navigation.Item(navPosition_) == &person)
    return navPosition_;
  return navigation.IndexOf(person.ID);
}

void Navigator::RecordHistory(JInd& person) {
  if (!inHistoryMove_) {
    bool deleted = false;
    for (int i = history_.Count() - 1; i > historyPosition_; --i) {
      history_.Delete(i);
      deleted = true;
    }
    // Any forward entries beyond the position are dropped before appending. For example, history
    // A,B,C at position 0 plus a new show of D gives A,D at position 1. AddItem's result becomes
    // the new position.
    historyPosition_ = history_.AddItem(person.ID, &person);
    // Both buttons are cleared only when entries were deleted; the lines below switch them back on
    // where the position allows.
    if (deleted) buttons_.HistBack = buttons_.HistForw = false;
  }
  // During a history move the list and the position are kept, and only the buttons are switched on
  // as needed.
  if (historyPosition_ > 0) buttons_.HistBack = true;
  if (historyPosition_ < history_.Count() - 1) buttons_.HistForw = true;
}

void Navigator::UpdateSiblings(JInd& person) {
  // During a sibling step the list and the position are kept; otherwise both are rebuilt for the
  // new person.
  if (!inSiblingStep_) {
    siblings_.Clear();
    // A ParentFamilyID of "0" means no parents, so the list stays empty at position 0.
    if (person.ParentFamilyID != "0")
      FillSiblings(person);
    else
      siblingPosition_ = 0;
    // After the reset, the lines below switch each button back on from the position. An empty list
    // leaves both off.
    buttons_.SibPrev = buttons_.SibNext = false;
  }
  if (siblingPosition_ > 0) buttons_.SibPrev = true;
  if (siblingPosition_ < siblings_.Count() - 1) buttons_.SibNext = true;
}

// The children of the father (all his families) or, when the family has no
// father, of the mother; the person is among them.
void Navigator::FillSiblings(const JInd& person) {
  const Model& model = session_.GetModel();
  // The resolved family pointer is preferred; otherwise the family is looked up by ID.
  const JFam* family =
      person.ParentFamily ? person.ParentFamily : model.Families.ItemOf(person.ParentFamilyID);
  const JInd* parent = nullptr;
  if (family) {
    std::string_view id = family->Husband ? family->Husband->ID.view() : family->HusbandID.view();
    // A husband ID of "0" falls back to the wife, who is resolved the same way.
    if (id == "0") id = family->Wife ? family->Wife->ID.view() : family->WifeID.view();
    // If the parent is not among the individuals, the sibling list stays empty.
    parent = model.Individuals.ItemOf(id);
  }
  if (parent)
    for (JInd* child : ChildrenOf(parent))
      if (child) siblings_.AddItem(child->ID, child);
  // The position is -1 when the person is not among the children found.
  siblingPosition_ = siblings_.IndexOf(person.ID);
}

void Navigator::ClearPanel() {
  // Resets the panel, any pending comment edit and the to-do state together.
  panel_ = PanelContent();
  commentEdited_ = false;
  editedComment_.clear();
  toDo_.Reset();
}

void Navigator::Changed() {
  // The hook is optional; without it the change goes unreported.
  if (session_.OnWindowChanged) session_.OnWindowChanged(*this);
}

// ------------------------------------------------------- navigation list

std::string Navigator::CounterText() const {
  if (!person_) return {};
  // The position is 0-based. For example, position 4 in a list of 120 reads "5 of 120".
  return std::to_string(navPosition_ + 1) + " of " +
         std::to_string(session_.GetModel().NavigationList.Count());
}

void Navigator::BuildNavigationList() {
  FillNavigationList(session_.GetModel());
}

void Navigator::ChangeBrowsingOrder(int itemIndex, bool alreadySorted) {
  // Only the main window with an open file re-sorts; no message is shown otherwise.
  if (target_ != WindowTarget::Main || !session_.RequireOpenFile(false)) return;
  FrontEnd& frontEnd = session_.GetFrontEnd();
  JStringItemList<JInd>& navigation = session_.GetModel().NavigationList;
  frontEnd.ShowStatus(StatusKind::Info, "Sorting...");
  if (itemIndex == 1) {
    // alreadySorted skips the sort but still reports the order.
    if (!alreadySorted) SortPersonList(navigation, BrowsingOrder::Name);
    frontEnd.ShowStatus(StatusKind::Status, "Sorted by Name.");
  } else if (itemIndex == 0) {
    if (!alreadySorted) SortPersonList(navigation, BrowsingOrder::ID);
    frontEnd.ShowStatus(StatusKind::Status, "Sorted by ID.");
  }
  sortIndex_ = itemIndex;
  session_.GetSettings().SetInt("InitSort", itemIndex);
  // The sort moved the entries, so the current person's position is looked up again; it is -1 if
  // he is no longer in the list.
  if (person_) navPosition_ = navigation.IndexOf(person_->ID);
  frontEnd.ShowStatus(StatusKind::Blank, "");
  Changed();
}

void Navigator::ShowNavigationEntry(int index) {
  // Setting the position first lets IndexInNavigation return it without a search by ID.
  navPosition_ = index;
  ShowPerson(session_.GetModel().NavigationList.Item(index));
}

void Navigator::First() {
  if (!session_.RequireOpenFile(true)) return;
  const auto& navigation = session_.GetModel().NavigationList;
  // A leading "0" entry is skipped. For example, a list "0", "I1", ... starts at 1.
  const int index = navigation.Count() > 0 && IsNobodyEntry(navigation, 0) ? 1 : 0;
  // The message check runs for both windows, but only the main window moves.
  if (target_ == WindowTarget::Main && InRange(index, navigation.Count()))
    ShowNavigationEntry(index);
}

void Navigator::Last() {
  if (!session_.RequireOpenFile(true)) return;
  const auto& navigation = session_.GetModel().NavigationList;
  const int last = navigation.Count() - 1;
  // A trailing "0" entry is skipped in the same way, stepping back to last-1.
  const int index = last >= 0 && IsNobodyEntry(navigation, last) ? last - 1 : last;
  if (target_ == WindowTarget::Main && InRange(index, navigation.Count()))
    ShowNavigationEntry(index);
}

void Navigator::Next() {
  if (!session_.RequireOpenFile(true) || target_ != WindowTarget::Main) return;
  const auto& navigation = session_.GetModel().NavigationList;
  const int count = navigation.Count();
  int index = navPosition_;
  // At most one round, so a list of nothing but "0" entries ends.
  for (int step = 0; step < count; ++step) {
    // Wraps past the end to 0. For example, with 5 entries position 4 goes to 0, and so does
    // position -1.
    index = index >= count - 1 || index < 0 ? 0 : index + 1;
    if (!IsNobodyEntry(navigation, index)) return ShowNavigationEntry(index);
  }
}

void Navigator::Previous() {
  if (!session_.RequireOpenFile(true) || target_ != WindowTarget::Main) return;
  const auto& navigation = session_.GetModel().NavigationList;
  const int count = navigation.Count();
  int index = navPosition_;
  for (int step = 0; step < count; ++step) {
    // Wraps below the start, or from a position beyond the list, to the last entry.
    index = index <= 0 || index > count ? count - 1 : index - 1;
    if (!IsNobodyEntry(navigation, index)) return ShowNavigationEntry(index);
  }
}

bool Navigator::BrowseFind(std::string_view lastName, std::string_view firstName,
                           bool fromBeginning) {
  if (!session_.RequireOpenFile(false) || target_ != WindowTarget::Main) return false;
  const std::string_view last = Trim(lastName);
  const std::string_view first = Trim(firstName);
  const auto& navigation = session_.GetModel().NavigationList;
  // Unless fromBeginning is set, the search starts after the current entry; max keeps the start at
  // 0 or more.
  for (int i = fromBeginning ? 0 : std::max(navPosition_ + 1, 0); i < navigation.Count(); ++i) {
    JInd* person = navigation.Item(i);
    if (!person) continue;
    // An empty last name accepts every surname; the given name is always tested.
    if (!last.empty() && !StartsWithText(person->Surname, last)) continue;
    if (!StartsWithText(person->GivenName, first)) continue;
    // The first match is shown. The search does not wrap, so it returns false past the end.
    return ShowPerson(person) == ShowResult::Shown;
  }
  return false;
}

// ------------------------------------------------- history and siblings

void Navigator::HistoryBack() {
  if (!session_.RequireOpenFile(true) || history_.Empty()) return;
  // The position stops at 0, and the back button goes off there.
  if (historyPosition_ > 0) --historyPosition_;
  if (historyPosition_ == 0) buttons_.HistBack = false;
  ShowHistoryEntry();
}

void Navigator::HistoryForward() {
  if (!session_.RequireOpenFile(true) || history_.Empty()) return;
  // The position stops at the last entry, and the forward button goes off there.
  if (historyPosition_ < history_.Count() - 1) ++historyPosition_;
  if (historyPosition_ + 1 == history_.Count()) buttons_.HistForw = false;
  ShowHistoryEntry();
}

void Navigator::ShowHistoryEntry() {
  // An invalid position still notifies the window, so its buttons repaint.
  if (!InRange(historyPosition_, history_.Count())) return Changed();
  FlagScope moving(inHistoryMove_);
  // The flag keeps RecordHistory from trimming the history being walked. A failed show still
  // notifies the window.
  if (ShowPerson(history_.Item(historyPosition_)) != ShowResult::Shown) Changed();
}

void Navigator::SiblingPrevious() {
  if (!session_.RequireOpenFile(true) || siblings_.Empty()) return;
  // The position stops at 0; a position of -1 is left as it is and fails the range check in
  // ShowSiblingEntry.
  if (siblingPosition_ > 0) --siblingPosition_;
  if (siblingPosition_ == 0) buttons_.SibPrev = false;
  ShowSiblingEntry();
}

void Navigator::SiblingNext() {
  if (!session_.RequireOpenFile(true) || siblings_.Empty()) return;
  // From -1 this moves to 0, the first sibling.
  if (siblingPosition_ < siblings_.Count() - 1) ++siblingPosition_;
  if (siblingPosition_ == siblings_.Count() - 1) buttons_.SibNext = false;
  ShowSiblingEntry();
}

void Navigator::ShowSiblingEntry() {
  if (!InRange(siblingPosition_, siblings_.Count())) return Changed();
  // The flag keeps UpdateSiblings from rebuilding the list being stepped through.
  FlagScope stepping(inSiblingStep_);
  if (ShowPerson(siblings_.Item(siblingPosition_)) != ShowResult::Shown) Changed();
}

// ------------------------------------------------ the panel's own people

void Navigator::ShowIfSomebody(JInd* person) {
  // The placeholder is never shown.
  if (!IsPlaceholder(person)) ShowPerson(person);
}

void Navigator::ShowFather() {
  if (person_) ShowIfSomebody(FatherOf(*person_));
}

void Navigator::ShowMother() {
  if (person_) ShowIfSomebody(MotherOf(*person_));
}

void Navigator::ShowSpouse(int index) {
  // The index is into the panel's own spouse list; indexes out of range are ignored.
  if (InRange(index, static_cast<int>(panel_.Spouses.size())))
    ShowIfSomebody(panel_.Spouses[static_cast<std::size_t>(index)].Person);
}

void Navigator::ShowChild(int index) {
  if (InRange(index, static_cast<int>(panel_.Children.size())))
    ShowIfSomebody(panel_.Children[static_cast<std::size_t>(index)].Person);
}

const std::string& Navigator::ShowCitationDetails(int index) {
  // An out-of-range index leaves the current details in place and returns them.
  if (InRange(index, static_cast<int>(panel_.Sources.size()))) {
    panel_.SourceIndex = index;
    panel_.SourceDetails = CitationDetailsText(
        *panel_.Sources[static_cast<std::size_t>(index)].Citation, session_.GetModel());
  }
  return panel_.SourceDetails;
}

// ------------------------------------------------------- user comment

void Navigator::CommentEdited(std::string_view text) {
  // The alternate window keeps no user comment, so its edits are ignored.
  if (target_ != WindowTarget::Main) return;
  editedComment_ = text;
  commentEdited_ = true;
}

void Navigator::ApplyEditedComment() {
  // Does nothing without a pending edit or a current person; otherwise it writes the edit and
  // raises the comment change flag.
  if (!commentEdited_ || !person_) return;
  person_->UserComment = editedComment_;
  session_.Changes().SetCommentsChanged(true);
  commentEdited_ = false;
  // The panel's copy follows the person, so a redraw shows the edited text.
  panel_.UserComment = editedComment_;
}

// ---------------------------------------------------------- lifecycle

void Navigator::FileOpened(bool listReady) {
  // Resets every position, including history at -1, so the first show is appended at index 0.
  person_ = nullptr;
  ClearPanel();
  history_.Clear();
  historyPosition_ = -1;
  inHistoryMove_ = false;
  siblings_.Clear();
  siblingPosition_ = 0;
  inSiblingStep_ = false;
  buttons_ = NavButtonsState();
  navPosition_ = 0;
  if (target_ == WindowTarget::Main) {
    if (!listReady) BuildNavigationList();
    // With one individual or none, the four list buttons stay off.
    const bool somebody = session_.GetModel().Individuals.Count() > 1;
    buttons_.First = buttons_.Prev = buttons_.Next = buttons_.Last = somebody;
  }
  Changed();
}

void Navigator::FileClosed() {
  // Resets much as FileOpened does, but leaves windowOpen_ as it was and builds no list.
  person_ = nullptr;
  ClearPanel();
  history_.Clear();
  historyPosition_ = -1;
  siblings_.Clear();
  siblingPosition_ = 0;
  buttons_ = NavButtonsState();
  navPosition_ = 0;
  Changed();
}

// Calls no Changed hook and leaves person_ and the positions as they were; only the lists,
// buttons, panel and open state are reset.
void Navigator::WindowClosed() {
  history_.Clear();
  siblings_.Clear();
  buttons_ = NavButtonsState();
  ClearPanel();
  windowOpen_ = false;
}

} // namespace kx
