#pragma once
// The main window. For now the frame: caption, status line, status bar and
// progress bar, and the Qt front end through which the core reaches the user.
// The person panel, trees and results come with their features.

#include <QMainWindow>

#include <memory>

class QLabel;
class QProgressBar;
class QTimer;

namespace kx::ui {

class QtFrontEnd;

class TmainKXform : public QMainWindow {
  Q_OBJECT
public:
  explicit TmainKXform(QWidget* parent = nullptr);
  ~TmainKXform() override;

  QtFrontEnd& FrontEnd() { return *frontEnd_; }

private:
  void ShowStatusLine(char kind, const QString& text);

  QLabel* txtStatus_ = nullptr;
  QProgressBar* progress_ = nullptr;
  QTimer* infomsgTimer_ = nullptr;
  std::unique_ptr<QtFrontEnd> frontEnd_;
};

} // namespace kx::ui
