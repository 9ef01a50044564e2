#pragma once
// The person pop-up menu (pmuPerson), shared by the main and the alternate
// window. A panel opens it for one of its person controls; the core decides
// the person and which items show. Window-wide actions (making the person
// current or alternate, colour codes, copy) run here; the commands of other
// parts of the program go back to the panel that opened the menu.

#include <QMenu>
#include <QPointer>

#include <functional>

#include "browse/order/WindowTarget.h"

class QAction;

namespace kx {
class BrowseSession;
class JInd;
enum class PopupField;
} // namespace kx

namespace kx::ui {

class PersonPanel;

enum class PersonCommand {
  MakeTreeRoot,
  MakeTree2Root,
  HiliteInTree,
  HiliteInTree2,
  FindRelationship,
  ToggleTag,
  ToggleWatch,
  ToggleBookmark,
  Chart
};

class PersonPopupMenu : public QMenu {
  Q_OBJECT
public:
  PersonPopupMenu(BrowseSession& session, QWidget* parent);

  // Prepares the menu for field of panel's window and shows it at
  // globalPos. itemIndex: the top line of the spouse list, the child line
  // under the click, else -1. False when there is nobody to act on.
  bool Open(PersonPanel& panel, PopupField field, int itemIndex, const QPoint& globalPos);
  // The person the items act on while the menu is open.
  JInd* Person() const { return person_; }

  // The commands for a panel that has no handler of its own (so one
  // handler on the shared menu serves both windows); see PersonPanel.
  std::function<bool(PersonCommand, JInd&)> OnPersonCommand;

private:
  QAction* Item(const char* name, const char* caption);
  void BuildColorItems();
  void UpdateColorItems();
  void Command(PersonCommand command);
  void Show(WindowTarget target);
  void SetColor(int code);
  void Copy();

  BrowseSession& session_;
  JInd* person_ = nullptr;
  QPointer<PersonPanel> opener_;
  QAction* makeCurrent_ = nullptr;
  QAction* alternate_ = nullptr;
  QAction* bookmark_ = nullptr;
  QMenu* colors_ = nullptr;
};

} // namespace kx::ui
