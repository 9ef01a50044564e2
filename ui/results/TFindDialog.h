#pragma once
// What the find dialogs have in common: whether the last showing was
// confirmed, and their help topic, asked for by the Help button or F1.

#include <QDialog>

#include <functional>

class QKeyEvent;

namespace kx::ui {

class TFindDialog : public QDialog {
  Q_OBJECT
public:
  TFindDialog(int helpTopic, QWidget* parent);

  bool Confirmed() const noexcept { return confirmed_; }
  // Called with the dialog's topic; by default the help window shows it.
  std::function<void(int topic)> OnHelp;

protected:
  void ShowHelp();
  void keyPressEvent(QKeyEvent* event) override;

  bool confirmed_ = false;

private:
  int helpTopic_;
};

} // namespace kx::ui
