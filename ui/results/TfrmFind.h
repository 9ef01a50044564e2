#pragma once
// The Find People dialog: every criterion of a people search, the scope and
// All/Any. It is created once and keeps what the user entered between
// searches; the search itself is the core's (FindCommands::FindPeople).
//
// User-interface thread.

#include <array>

#include "search/find/SearchRequest.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

#include "ui/results/TFindDialog.h"

namespace kx {
class FileSession;
class TreeList;
} // namespace kx

namespace kx::ui {

class TfrmFind : public TFindDialog {
  Q_OBJECT
public:
  static constexpr int HelpTopic = 160;

  explicit TfrmFind(QWidget* parent = nullptr);

  // "&Find People...": refreshes the to-do categories and the colour codes
  // of the open file, shows the dialog modally and, when confirmed, runs
  // the search with the wait cursor. False when no file is open or the
  // user cancelled.
  // tree1: the main window's tree list, for the Tree scope.
  bool Run(FileSession& session, const TreeList* tree1 = nullptr);

  // The controls as a request (texts in the file's encoding, untrimmed:
  // the core trims them).
  SearchRequest Request() const;

  // The to-do category box: "All", then the categories.
  void FillToDoCategories(FileSession& session);
  // The seven colour code boxes in the colours of the codes.
  void FillColorCodes(FileSession& session);

private:
  void BuildControls();
  void btnClearClick();
  void btnFindClick();
  void YearTypeChanged(QComboBox* type, QLineEdit* secondYear);
  void ScopeChanged();

  QLineEdit* edtFirst_ = nullptr;
  QLineEdit* edtLast_ = nullptr;
  QCheckBox* cbSdx_ = nullptr;
  QLineEdit* edtWifeFirst_ = nullptr;
  QLineEdit* edtHusbandLast_ = nullptr;
  QCheckBox* cbWifeSdx_ = nullptr;
  QLineEdit* edtBirthYr1_ = nullptr;
  QComboBox* cmbBirthYrType_ = nullptr;
  QLineEdit* edtBirthYr2_ = nullptr;
  QLineEdit* edtMarrYr1_ = nullptr;
  QComboBox* cmbMarrYrType_ = nullptr;
  QLineEdit* edtMarrYr2_ = nullptr;
  QLineEdit* edtDeathYr1_ = nullptr;
  QComboBox* cmbDeathYrType_ = nullptr;
  QLineEdit* edtDeathYr2_ = nullptr;
  QComboBox* cmbWhatYr_ = nullptr;
  QLineEdit* edtBirthSt_ = nullptr;
  QLineEdit* edtMarrSt_ = nullptr;
  QLineEdit* edtDeathSt_ = nullptr;
  QLineEdit* edtBirthLoc_ = nullptr;
  QLineEdit* edtMarrLoc_ = nullptr;
  QLineEdit* edtDeathLoc_ = nullptr;
  QComboBox* cmbBirthLocType_ = nullptr;
  QComboBox* cmbMarrLocType_ = nullptr;
  QComboBox* cmbDeathLocType_ = nullptr;
  QComboBox* cmbWhatLoc_ = nullptr;
  QLineEdit* edtNotes_ = nullptr;
  QComboBox* cmbNotesContains_ = nullptr;
  QLineEdit* edtSources_ = nullptr;
  QComboBox* cmbSourceContains_ = nullptr;
  QComboBox* cmbOther_ = nullptr;
  QLineEdit* edtUser_ = nullptr;
  QComboBox* cmbUserCommentType_ = nullptr;
  QComboBox* cmbGender_ = nullptr;
  QComboBox* cmbEventType_ = nullptr;
  QCheckBox* cbHasToDo_ = nullptr;
  QComboBox* cmbToDoCat_ = nullptr;
  std::array<QCheckBox*, SearchRequest::ColorCodeCount> cbxCc_{};
  QRadioButton* rbNewSearch_ = nullptr;
  QRadioButton* rbWithinResults_ = nullptr;
  QRadioButton* rbWithinTag_ = nullptr;
  QRadioButton* rbWithinTree_ = nullptr;
  QRadioButton* rbAll_ = nullptr;
  QRadioButton* rbAny_ = nullptr;
  QGroupBox* grpTreeOptions_ = nullptr;
  QCheckBox* cbIncludeSpouses_ = nullptr;
  QCheckBox* cbOmitTaggedBr_ = nullptr;
  QPushButton* btnFind_ = nullptr;
  QPushButton* btnCancel_ = nullptr;
  QPushButton* btnClear_ = nullptr;
  QPushButton* btnHelp_ = nullptr;
};

} // namespace kx::ui
