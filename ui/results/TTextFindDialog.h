#pragma once
// The find dialog over a text control ("&Search for Text in...", Ctrl+S):
// a text to find and "&Find Next", working beside the window that owns
// the text. It is created once and keeps its text between uses.
//
// Where each find-next looks is the opener's choice, marked by a number
// (0: the main window's active tab; 1 and 2: the text viewer's contents
// and notes) and turned into a control by Target.

#include <QDialog>

#include <functional>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace kx::ui {

class TTextFindDialog : public QDialog {
  Q_OBJECT
public:
  explicit TTextFindDialog(QWidget* parent = nullptr);

  // Shows the dialog (or raises it) with the source mark given.
  void Open(int sourceMark);
  int SourceMark() const noexcept { return sourceMark_; }
  // Where the next find-next looks, without showing the dialog.
  void SetSourceMark(int sourceMark) noexcept { sourceMark_ = sourceMark; }
  QString FindWhat() const;

  // The control the source mark stands for; nullptr beeps.
  std::function<QPlainTextEdit*(int sourceMark)> Target;

  // One find-next with the text typed; true when something was selected.
  bool FindNext();

private:
  int sourceMark_ = 0;
  QLineEdit* edtFindWhat_ = nullptr;
  QPushButton* btnFindNext_ = nullptr;
  QPushButton* btnCancel_ = nullptr;
};

} // namespace kx::ui
