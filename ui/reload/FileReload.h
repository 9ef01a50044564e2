#pragma once
// FileReload: the open file changed on disk. Watches the file the session
// has open (a GEDZIP archive itself, not what was extracted from it) and,
// once the change has settled, asks with the reload bar, reloads or does
// nothing, as "ReloadOnChange" says ("ask", "always", "never").
//
// A reload goes through the window's own open sequence (whose close saves
// the markers first) and then brings back what the user was looking at
// (ReopenState). It waits while a modal dialog is open or the window is
// busy opening, closing or building a tree.
//
// The window calls FileChanged after each of its opens and closes. Owned
// by the window as a QObject child; created after the tree views, which it
// refers to. User-interface thread only.

#include <QObject>
#include <QString>

#include <functional>

class QTimer;
class QWidget;

namespace kx {
class FileSession;
class Settings;
} // namespace kx

namespace kx::ui {

class FileWatch;
class ReloadBar;
class TreeViews;

class FileReload : public QObject {
  Q_OBJECT
public:
  // The bar goes into leftPane's layout, above the person panel (the
  // second row, under the status line). open is the window's open
  // sequence, busy its refusal of opens and closes.
  FileReload(QWidget& leftPane, FileSession& session, TreeViews& trees, Settings& settings,
             std::function<bool(const QString&)> open, std::function<bool()> busy, QObject* parent);

  // The session opened or closed a file: watch the one open now, if any.
  void FileChanged();
  // Reads the file again now, as the bar's "Reload" does.
  void Reload();
  ReloadBar& Bar() { return *bar_; }
  FileWatch& Watch() { return *watch_; }

private:
  void ChangedOnDisk();
  bool CanActNow() const;
  void Ignore();

  FileSession& session_;
  TreeViews& trees_;
  Settings& settings_;
  std::function<bool(const QString&)> open_;
  std::function<bool()> busy_;
  FileWatch* watch_ = nullptr;
  ReloadBar* bar_ = nullptr;
  // Retries an answer that had to wait for a dialog or a busy window.
  QTimer* retry_ = nullptr;
  bool reloadPending_ = false;
};

} // namespace kx::ui
