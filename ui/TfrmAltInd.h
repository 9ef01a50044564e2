#pragma once
// The alternate individual window: a second person beside the current one,
// with the same person panel, its own history and siblings. Always on top;
// a shade button at the top rolls it up to its title, as a title-bar
// button would. Closing tells the core and releases the window.
//
// The main window chooses its place (PlaceAt); when the user then moves or
// resizes it, placeChanged tells the new frame rectangle.

#include <QRect>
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
  // Puts the window's frame at place (before it shows).
  void PlaceAt(const QRect& place);

signals:
  void closed();
  // The user moved or resized the window: its frame, global.
  void placeChanged(const QRect& frame);

protected:
  void closeEvent(QCloseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

private:
  void PlaceMaybeChanged();

  BrowseSession& session_;
  PersonPanel* panel_ = nullptr;
  QWidget* body_ = nullptr;
  QToolButton* btnShade_ = nullptr;
  bool rolledUp_ = false;
  int unrolledHeight_ = 0;
  // The frame PlaceAt asked for, and the one it got; a frame that differs
  // from the latter is the user's.
  QRect wanted_, placed_;
};

} // namespace kx::ui
