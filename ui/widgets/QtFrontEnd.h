#pragma once
// The Qt front end of the core: real message boxes, the main window's status
// bar and progress bar, and queued calls onto the user-interface thread.
//
// Lives on the user-interface thread; only RunOnUiThread may be called from
// other threads.

#include <QObject>
#include <QPointer>
#include <QString>

#include "services/base/FrontEnd.h"

class QProgressBar;
class QStatusBar;
class QWidget;

namespace kx::ui {

class QtFrontEnd : public QObject, public FrontEnd {
  Q_OBJECT
public:
  // window is the parent of dialogs; statusBar and progress may be null.
  QtFrontEnd(QWidget* window, QStatusBar* statusBar, QProgressBar* progress);

  Answer Message(std::string_view text, Buttons buttons = Buttons::Ok) override;
  void ShowStatus(StatusKind kind, std::string_view text) override;
  void ProgressVisible(bool visible) override;
  void ProgressRange(long long min, long long max) override;
  void ProgressPosition(long long position) override;
  void ProcessPendingEvents() override;
  std::optional<std::string> InputBox(std::string_view caption, std::string_view prompt,
                                      std::string_view initial) override;
  std::optional<std::string> ChooseOpenFile(std::string_view caption, std::string_view filter,
                                            std::string_view folder) override;
  // The window's save dialog (SaveDialog1), see SaveChoiceFor; it never
  // asks about overwriting, the caller does.
  std::optional<std::string> ChooseSaveFile(std::string_view caption, std::string_view filter,
                                            std::string_view suggested) override;
  void RunOnUiThread(std::function<void()> call, bool wait) override;
  void PostToUiThread(std::function<void()> call) override;
  // ShowStatus for text that is already Qt text (letters the file's
  // character set may not hold).
  void ShowStatusText(StatusKind kind, const QString& text);

signals:
  // The coloured status line of the main window listens to this; kind 'S'
  // goes to the status bar instead.
  void statusLine(kx::StatusKind kind, const QString& text);

private:
  QPointer<QWidget> window_;
  QPointer<QStatusBar> statusBar_;
  QPointer<QProgressBar> progress_;
  // The progress range may exceed int; positions are scaled into it.
  long long progressMin_ = 0;
  long long progressMax_ = 0;
};

// "Caption|*.ext|Caption|*.*" as a Qt file-dialog filter.
QString QtFilter(std::string_view filter);

// How the save dialog opens for a suggested path (a folder, or a file in
// its folder): the file type of the suggested name's extension selected,
// else the first, and its extension the default.
struct SaveChoice {
  QString Folder;
  QString Name;
  int Filter = -1; // index of the selected type
  QString Suffix;  // without the dot
};
SaveChoice SaveChoiceFor(std::string_view filter, const QString& suggested);

} // namespace kx::ui
