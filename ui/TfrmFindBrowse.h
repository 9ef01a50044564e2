#pragma once
// The browser dialog (Ctrl+B): a last name and a first name, searched for
// from the beginning of the navigation list or after the current person.
// Unlike the other find dialogs it is created for each use and released
// after it; it stays on top of the main window.
//
// User-interface thread.

#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

#include "ui/TFindDialog.h"

namespace kx {
class FileSession;
} // namespace kx

namespace kx::ui {

class TfrmFindBrowse : public TFindDialog {
  Q_OBJECT
public:
  static constexpr int HelpTopic = 110;

  explicit TfrmFindBrowse(QWidget* parent = nullptr);

  // The two inputs in the file's encoding, trimmed.
  std::string LastName() const;
  std::string FirstName() const;
  bool FromBeginning() const;
  // txtStatus: shown with text, hidden when text is empty.
  void SetStatus(const QString& text);

private:
  QLabel* lblLast = nullptr;
  QLineEdit* edtLast = nullptr;
  QLabel* lblFirst = nullptr;
  QLineEdit* edtFirst = nullptr;
  QRadioButton* rbFromBegin = nullptr;
  QRadioButton* rbFromCurrent = nullptr;
  QComboBox* cmbOtherType = nullptr;
  QLineEdit* edtOther = nullptr;
  QPushButton* btnOK = nullptr;
  QPushButton* btnCancel = nullptr;
  QLabel* txtStatus = nullptr;
};

// Ctrl+B: with a file open, a new browser dialog shown modally; when
// confirmed, the first person of the navigation list (from its beginning
// or after the current person) whose names begin with the inputs becomes
// current. Nothing happens without a file (no message) or without a
// match. True when a person was shown.
bool BrowseByName(QWidget* parent, FileSession& session);

} // namespace kx::ui
