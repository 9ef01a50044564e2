#pragma once
// TfrmTree2: the always-on-top window of tree 2 with its type buttons
// (radTreeDesc2, radTreePed2), levels box (txtTree2Levels), the view
// (tvTree2) and a shade button that rolls it up to its title, as the
// alternate window's does. Created once with the main window; closing only
// hides it, and showing it unrolls it. The tree itself is a TreeViewPane.

#include <QWidget>

class QToolButton;
class QTreeView;

namespace kx::ui {

struct TreePaneControls;

class TfrmTree2 : public QWidget {
  Q_OBJECT
public:
  explicit TfrmTree2(QWidget* parent);

  TreePaneControls Controls() const;
  // "Kinvex Tree2 - " + the file's name.
  void SetFileName(const QString& fileName);
  // Shows (and unrolls) the window.
  void ShowWindow();

  bool RolledUp() const { return rolledUp_; }
  void SetRolledUp(bool rolledUp);

private:
  QWidget* body_ = nullptr;
  QToolButton* btnShade_ = nullptr;
  bool rolledUp_ = false;
  int unrolledHeight_ = 0;
};

} // namespace kx::ui
