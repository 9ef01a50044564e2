#pragma once
// The main window as a user starts it, on copies of fixtures in a
// temporary folder that also holds its settings file, so that nothing
// (settings, marker files, the log, reports) is written beside the
// project's fixtures. No splash screen. A test class derives from it:
// init() starts the window, cleanup() finishes it.

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

#include "gedcom/session/FileSession.h"
#include "ui/main/TmainKXform.h"

namespace kx::test {

// The main window on settingsFile, shown.
inline std::unique_ptr<kx::ui::TmainKXform> ShowMainWindow(const QString& settingsFile) {
  kx::ui::StartOptions options;
  options.SettingsFile = settingsFile.toStdString();
  options.AllowSplash = false;
  auto window = std::make_unique<kx::ui::TmainKXform>(options);
  window->show();
  return window;
}

struct WindowOnCopy {
  // The folder is declared first so that the window goes before it.
  std::unique_ptr<QTemporaryDir> dir;
  std::unique_ptr<kx::ui::TmainKXform> w;
  QString gedcom; // the copy of the first fixture

  QString Path(const QString& name) const { return dir->filePath(name); }

  // A new folder with a copy of each fixture under its own name and, when
  // settings has lines, a Kinvex.ini of them under [USERSETTINGS]. False
  // when a file could not be made.
  bool CopyFixtures(const QStringList& fixtures, const QByteArray& settings = {}) {
    dir = std::make_unique<QTemporaryDir>();
    for (const QString& fixture : fixtures)
      if (!QFile::copy(fixture, Path(QFileInfo(fixture).fileName()))) return false;
    gedcom = fixtures.isEmpty() ? QString() : Path(QFileInfo(fixtures.first()).fileName());
    if (settings.isEmpty()) return true;
    QFile ini(Path("Kinvex.ini"));
    return ini.open(QIODevice::WriteOnly) && ini.write("[USERSETTINGS]\r\n" + settings) >= 0;
  }
  // The window on the folder's Kinvex.ini.
  void ShowWindow() { w = ShowMainWindow(Path("Kinvex.ini")); }
  // Both, then the copy of fixture opened in the window.
  bool OpenCopy(const QString& fixture, const QByteArray& settings = {}) {
    if (!CopyFixtures({fixture}, settings)) return false;
    ShowWindow();
    return w->OpenGedcomFile(gedcom);
  }

  // Untags everybody, so that no question about saving the tags is asked,
  // and closes the file as the menu does; true when no file is left open.
  bool CloseFile() {
    if (!w || !w->Session().FileOpen()) return true;
    w->Session().Markers().SetAllTags(false);
    return w->CloseGedcomFile();
  }
  // CloseFile, then the window and the folder go; CloseFile's answer.
  bool Finish() {
    const bool closed = CloseFile();
    w.reset();
    dir.reset();
    return closed;
  }
};

} // namespace kx::test
