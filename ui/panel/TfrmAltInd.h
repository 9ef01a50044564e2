#pragma once
// The alternate individual window: a second person beside the current one,
// with the same person panel, its own history and siblings. Always on top;
// a shade button at the top rolls it up to its title, as a title-bar
// button would. Closing tells the core and releases the window.
// Where it opens and its kept place: ToolWindows.

#include <QWidget>

namespace kx {
class BrowseSession;
}

class QToolButton;

namespace kx::ui {

class PersonPanel;
class PersonPopupMenu;

class TfrmAltInd : public QWidget {
  Q_OBJECT
public:
  // popup: the main window's person pop-up (nullptr: the panel's own).
  TfrmAltInd(BrowseSession& session, PersonPopupMenu* popup, QWidget* parent);

  PersonPanel& Panel() { return *panel_; }
  bool RolledUp() const { return rolledUp_; }
  void SetRolledUp(bool rolledUp);

signals:
  void closed();

protected:
  void closeEvent(QCloseEvent* event) override;

private:
  BrowseSession& session_;
  PersonPanel* panel_ = nullptr;
  QWidget* body_ = nullptr;
  QToolButton* btnShade_ = nullptr;
  bool rolledUp_ = false;
  int unrolledHeight_ = 0;
};

} // namespace kx::ui
