#pragma once
// Navigator: how a person becomes current in one window ('M' the main
// window, 'A' the alternate window) and how the user steps from person to
// person there: the navigation list position and its counter (main window
// only), the history with Back and Forward, the sibling list with its two
// stepping buttons, and ShowPerson, which keeps all of them and composes
// the window's panel.
//
// The window stays thin: after every change the session's OnWindowChanged
// runs, and the window copies Panel(), Buttons() and CounterText() into its
// controls by name.
//
// Owned by the BrowseSession; refers to its Model. User-interface thread
// only.

#include <string>
#include <string_view>

#include "browse/PanelContent.h"
#include "browse/ToDoEditor.h"
#include "browse/order/WindowTarget.h"
#include "model/JStringItemList.h"

namespace kx {

class BrowseSession;
class JInd;

// Enabled states of the window's buttons; all start disabled. First to
// Last belong to the main window only.
struct NavButtonsState {
  bool First = false, Prev = false, Next = false, Last = false;
  bool HistBack = false, HistForw = false;
  bool SibPrev = false, SibNext = false;
  bool operator==(const NavButtonsState&) const = default;
};

enum class ShowResult { Shown, NotFound, NoPerson };

class Navigator {
public:
  Navigator(BrowseSession& session, WindowTarget target);
  Navigator(const Navigator&) = delete;
  Navigator& operator=(const Navigator&) = delete;

  WindowTarget Target() const noexcept { return target_; }
  // The current ('M') or alternate ('A') person; nullptr before the first.
  JInd* Person() const noexcept { return person_; }
  const PanelContent& Panel() const noexcept { return panel_; }
  const NavButtonsState& Buttons() const noexcept { return buttons_; }
  // 'A': whether the alternate window exists (ShowPerson creates it).
  bool WindowOpen() const noexcept { return windowOpen_; }

  // Makes person current (main) or alternate and shows him: the history,
  // the siblings and the panel. In the main window a person who is not in
  // the navigation list gives "ID Not Found" and changes nothing.
  ShowResult ShowPerson(JInd* person);

  // --- Navigation list (main window) ---
  int NavPosition() const noexcept { return navPosition_; }
  // lblNavCtr: "12 of 4310"; empty before the first person.
  std::string CounterText() const;
  // Item index of cmbSortOrder: 0 "ID", 1 "Name".
  int SortIndex() const noexcept { return sortIndex_; }
  // Every person of Individuals but the placeholder, in Individuals order.
  void BuildNavigationList();
  // cmbSortOrder changed (and once after loading): sorts the list, stores
  // "InitSort" and keeps the current person's position. alreadySorted: the
  // list was sorted in this order by the open sequence.
  void ChangeBrowsingOrder(int itemIndex, bool alreadySorted = false);
  // The four navigation buttons (Ctrl+N, Ctrl+P), wrapping around and
  // passing over an entry "0"; nothing when the list is empty.
  void First();
  void Previous();
  void Next();
  void Last();
  // Ctrl+B: the first person from the start (or after the current
  // position) whose surname and given names begin with the trimmed inputs
  // (case ignored; no surname input tests given names only). False when
  // none matches or no file is open.
  bool BrowseFind(std::string_view lastName, std::string_view firstName, bool fromBeginning);

  // --- History and siblings (both windows) ---
  const JStringItemList<JInd>& History() const noexcept { return history_; }
  int HistoryPosition() const noexcept { return historyPosition_; }
  bool InHistoryMove() const noexcept { return inHistoryMove_; }
  const JStringItemList<JInd>& SiblingList() const noexcept { return siblings_; }
  int SiblingPosition() const noexcept { return siblingPosition_; }
  bool InSiblingStep() const noexcept { return inSiblingStep_; }
  void HistoryBack();     // btnHistBack, Alt+Left
  void HistoryForward();  // btnHistForw, Alt+Right
  void SiblingPrevious(); // btnSibPrev, Alt+Numpad 1
  void SiblingNext();     // btnSibNext, Alt+Numpad 3

  // --- The panel's own people (double clicks, Alt+Numpad 4/6/8/2) ---
  // Each shows the person in this window unless he is the placeholder.
  void ShowFather();
  void ShowMother();
  void ShowSpouse(int index);
  void ShowChild(int index);
  // Click on lbxSour: selects the line and gives memSources' text.
  const std::string& ShowCitationDetails(int index);

  ToDoEditor& ToDo() noexcept { return toDo_; }

  // --- User comment (main window) ---
  // edtUser was edited; the text goes to the current person when another
  // is shown (or ApplyEditedComment runs, as before saving the markers).
  void CommentEdited(std::string_view text);
  bool CommentEditedMark() const noexcept { return commentEdited_; }
  void ApplyEditedComment();

  // --- Lifecycle ---
  // A file was loaded: empty history and siblings; the main window builds
  // its navigation list (unless listReady) and enables its navigation
  // buttons.
  void FileOpened(bool listReady = false);
  // The file is being closed: forgets every person; all buttons disabled.
  void FileClosed();
  // The alternate window was closed: its history and sibling lists go,
  // the person and the history position stay.
  void WindowClosed();

private:
  int IndexInNavigation(const JInd& person) const;
  bool MakeShown(JInd* person, bool& samePerson);
  void RecordHistory(JInd& person);
  void UpdateSiblings(JInd& person);
  void FillSiblings(const JInd& person);
  void ShowNavigationEntry(int index);
  void ShowHistoryEntry();
  void ShowSiblingEntry();
  void ShowIfSomebody(JInd* person);
  void ClearPanel();
  void Changed();

  BrowseSession& session_;
  const WindowTarget target_;
  JInd* person_ = nullptr;
  PanelContent panel_;
  NavButtonsState buttons_;
  bool windowOpen_ = false;

  int navPosition_ = 0;
  int sortIndex_ = 1;

  JStringItemList<JInd> history_;
  int historyPosition_ = -1;
  bool inHistoryMove_ = false;
  JStringItemList<JInd> siblings_;
  int siblingPosition_ = 0;
  bool inSiblingStep_ = false;

  bool commentEdited_ = false;
  std::string editedComment_;
  ToDoEditor toDo_;
};

} // namespace kx
