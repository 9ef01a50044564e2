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

  QLineEdit* edtFirst = nullptr;
  QLineEdit* edtLast = nullptr;
  QCheckBox* cbSDX = nullptr;
  QLineEdit* edtWifeFirst = nullptr;
  QLineEdit* edtHusbandLast = nullptr;
  QCheckBox* cbWifeSDX = nullptr;
  QLineEdit* edtBirthYr1 = nullptr;
  QComboBox* cmbBirthYrType = nullptr;
  QLineEdit* edtBirthYr2 = nullptr;
  QLineEdit* edtMarrYr1 = nullptr;
  QComboBox* cmbMarrYrType = nullptr;
  QLineEdit* edtMarrYr2 = nullptr;
  QLineEdit* edtDeathYr1 = nullptr;
  QComboBox* cmbDeathYrType = nullptr;
  QLineEdit* edtDeathYr2 = nullptr;
  QComboBox* cmbWhatYr = nullptr;
  QLineEdit* edtBirthST = nullptr;
  QLineEdit* edtMarrST = nullptr;
  QLineEdit* edtDeathST = nullptr;
  QLineEdit* edtBirthLoc = nullptr;
  QLineEdit* edtMarrLoc = nullptr;
  QLineEdit* edtDeathLoc = nullptr;
  QComboBox* cmbBirthLocType = nullptr;
  QComboBox* cmbMarrLocType = nullptr;
  QComboBox* cmbDeathLocType = nullptr;
  QComboBox* cmbWhatLoc = nullptr;
  QLineEdit* edtNotes = nullptr;
  QComboBox* cmbNotesContains = nullptr;
  QLineEdit* edtSources = nullptr;
  QComboBox* cmbSourceContains = nullptr;
  QComboBox* cmbOther = nullptr;
  QLineEdit* edtUser = nullptr;
  QComboBox* cmbUserCommentType = nullptr;
  QComboBox* cmbGender = nullptr;
  QComboBox* cmbEventType = nullptr;
  QCheckBox* cbHasToDo = nullptr;
  QComboBox* cmbToDoCat = nullptr;
  std::array<QCheckBox*, SearchRequest::ColorCodeCount> cbxCC{};
  QRadioButton* rbNewSearch = nullptr;
  QRadioButton* rbWithinResults = nullptr;
  QRadioButton* rbWithinTag = nullptr;
  QRadioButton* rbWithinTree = nullptr;
  QRadioButton* rbAll = nullptr;
  QRadioButton* rbAny = nullptr;
  QGroupBox* grpTreeOptions = nullptr;
  QCheckBox* cbIncludeSpouses = nullptr;
  QCheckBox* cbOmitTaggedBr = nullptr;
  QPushButton* btnFind = nullptr;
  QPushButton* btnCancel = nullptr;
  QPushButton* btnClear = nullptr;
  QPushButton* btnHelp = nullptr;
};

} // namespace kx::ui
