#pragma once
// The main window. For now the frame: caption, status line, status bar and
// progress bar, and the Qt front end through which the core reaches the user.
// The person panel, trees and results come with their features.

#include <QByteArray>
#include <QMainWindow>
#include <QStringList>

#include <filesystem>
#include <memory>

class QLabel;
class QProgressBar;
class QTimer;

namespace kx::ui {

class QtFrontEnd;

// What the program's start hands the window besides the command line.
struct StartOptions {
  // The settings file; empty: Settings::DefaultPath().
  std::filesystem::path SettingsFile;
};

class TmainKXform : public QMainWindow {
  Q_OBJECT
public:
  explicit TmainKXform(const StartOptions& options = {}, QWidget* parent = nullptr);
  ~TmainKXform() override;

  // After the window is shown: the command line (nothing, a file, or a
  // person ID then a file), or the last file, person and tree; then the
  // start-up action.
  void StartWith(const QStringList& args);
  // A second copy's hand-over: tag and data block as received. Returns the
  // answer, 1 when taken, 0 when the sender should run as a second copy.
  int HandOverRequest(quint32 tag, const QByteArray& block);
  // Restores, shows and raises the window.
  void BringToFront();

  QtFrontEnd& FrontEnd() { return *frontEnd_; }

private:
  void ShowStatusLine(char kind, const QString& text);

  QLabel* txtStatus_ = nullptr;
  QProgressBar* progress_ = nullptr;
  QTimer* infomsgTimer_ = nullptr;
  std::unique_ptr<QtFrontEnd> frontEnd_;
};

} // namespace kx::ui
