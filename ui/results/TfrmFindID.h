#pragma once
// Find by ID and Go To Bookmark: one dialog in two modes. In ID mode the
// editable combo box lists the IDs of the main window's history and the
// name of the typed ID shows beside it; in bookmark mode the box lists the
// bookmarks. Created once; the typed IDs stay between uses.
//
// User-interface thread.

class QComboBox;
class QLabel;
class QPushButton;

#include "ui/results/TFindDialog.h"

namespace kx {
class FileSession;
class JInd;
class Model;
} // namespace kx

namespace kx::ui {

class TfrmFindID : public TFindDialog {
  Q_OBJECT
public:
  static constexpr int HelpTopic = 170;
  enum class Mode { ID, Bookmark };

  explicit TfrmFindID(QWidget* parent = nullptr);

  // "Find by &ID...": when confirmed, GoToPersonID with the trimmed text
  // ("ID Not Found" from the core for an unknown ID). False when no file
  // is open or the user cancelled.
  bool RunFindByID(FileSession& session);
  // "&Go to Bookmark...": nothing without bookmarks; when confirmed, the
  // chosen bookmark's person becomes current.
  bool RunGoToBookmark(FileSession& session);

  // Sets the mode with its caption, sizes and list (the history's IDs
  // newest first, or the bookmarks last first). model must stay alive
  // while the dialog shows.
  void Prepare(Mode mode, FileSession& session);
  Mode CurrentMode() const noexcept { return mode_; }

private:
  void cmbIDChange();

  Mode mode_ = Mode::ID;
  Model* model_ = nullptr;
  QLabel* label1_ = nullptr;
  QComboBox* cmbId_ = nullptr;
  QLabel* txtName_ = nullptr;
  QPushButton* btnOk_ = nullptr;
  QPushButton* btnCancel_ = nullptr;
};

} // namespace kx::ui
