#pragma once
// The browser dialog: a last name and a first name, searched for in the
// navigation list (Ctrl+B), made into the partial name list, or located
// row by row in the results view. Unlike the other find dialogs it is
// created for each use and released after it (FindMenu holds it); it stays
// on top of the main window.
//
// User-interface thread.

#include <functional>
#include <string>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

#include "ui/results/TFindDialog.h"

namespace kx::ui {

class TfrmFindBrowse : public TFindDialog {
  Q_OBJECT
public:
  static constexpr int HelpTopic = 110;

  // Browse: both names and the start group (Ctrl+B). Names: both names,
  // no start group (the partial name list). LocatePeople / LocateText: the
  // results view's locate dialog; a text list has one box, "Te&xt".
  enum class Layout { Browse, Names, LocatePeople, LocateText };

  explicit TfrmFindBrowse(QWidget* parent = nullptr);

  void SetLayout(Layout layout);
  Layout CurrentLayout() const noexcept { return layout_; }

  // The two inputs in the file's encoding, trimmed.
  std::string LastName() const;
  std::string FirstName() const;
  bool FromBeginning() const;
  void SetFromCurrent();
  // txtStatus: shown with text, hidden when text is empty.
  void SetStatus(const QString& text);

  // In a locate layout "O&K" runs this and leaves the dialog open, and
  // "&Cancel" or the window frame close it, which releases it.
  std::function<void()> OnLocate;

protected:
  void closeEvent(QCloseEvent* event) override;

private:
  bool Locating() const noexcept;

  Layout layout_ = Layout::Browse;
  QLabel* lblLast_ = nullptr;
  QLineEdit* edtLast_ = nullptr;
  QLabel* lblFirst_ = nullptr;
  QLineEdit* edtFirst_ = nullptr;
  QGroupBox* gbxStart_ = nullptr;
  QRadioButton* rbFromBegin_ = nullptr;
  QRadioButton* rbFromCurrent_ = nullptr;
  QComboBox* cmbOtherType_ = nullptr;
  QLineEdit* edtOther_ = nullptr;
  QPushButton* btnOk_ = nullptr;
  QPushButton* btnCancel_ = nullptr;
  QLabel* txtStatus_ = nullptr;
};

} // namespace kx::ui
