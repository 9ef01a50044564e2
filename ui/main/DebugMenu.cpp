/*
 * Wires the Debug menu items to handlers that act on the shared DebugLog. The level items form one
 * exclusive group. Their check mark is set from the log's level each time the level submenu opens.
 * ClearLog and DumpAllObjects open the log when they need it, and close it again only if it was
 * closed before.
 */
#include "ui/main/DebugMenu.h"

#include <QAction>
#include <QActionGroup>
#include <QFile>
#include <QMainWindow>
#include <QMenu>

#include <filesystem>
#include <string>

#include "export/ObjectDump.h"
#include "gedcom/session/FileSession.h"
#include "services/base/DebugLog.h"
#include "services/base/FrontEnd.h"
#include "services/base/Settings.h"
#include "ui/desktop/ExternalPrograms.h"
#include "ui/desktop/ShellOpen.h"
#include "ui/main/MainMenus.h"
#include "ui/widgets/QtText.h"

namespace kx::ui {

namespace {

// The index in this table is the log level, from 0 (off) to 3.
constexpr const char* kLevelItems[] = {"mnDebugOff", "mnDebugQuiet", "mnDebugMed",
                                       "mnDebugVerbose"};

bool Exists(const std::string& path) {
  std::error_code error;
  // With an error_code nothing throws; a missing file, a folder or an error all give false.
  return std::filesystem::is_regular_file(path, error);
}

} // namespace

DebugMenu::DebugMenu(QMainWindow& window, FileSession& session, Settings& settings,
                     FrontEnd& frontEnd, DebugLog& log)
    : QObject(&window), window_(window), session_(session), settings_(settings),
      frontEnd_(frontEnd), log_(log) {
  setObjectName(QStringLiteral("DebugMenu"));
  auto* group = new QActionGroup(this);
  for (int level = 0; level < 4; ++level) {
    QAction* item = MenuItem(window, kLevelItems[level]);
    item->setCheckable(true);
    group->addAction(item);
    // Each item carries its own index as the level it sets.
    connect(item, &QAction::triggered, this, [this, level] { SetLevel(level); });
  }
  connect(Menu(window, "mnDebugLevel"), &QMenu::aboutToShow, this, [this] {
    const int level = log_.LogLevel();
    // The level can change elsewhere, so the mark is read again each time the menu opens; an
    // out-of-range level leaves the marks as they are.
    if (level >= 0 && level < 4) MenuItem(window_, kLevelItems[level])->setChecked(true);
  });
  auto on = [this](const char* name, void (DebugMenu::*handler)()) {
    connect(MenuItem(window_, name), &QAction::triggered, this, handler);
  };
  on("mnViewLog", &DebugMenu::ViewLog);
  on("mnClearLog", &DebugMenu::ClearLog);
  on("mnEditINI", &DebugMenu::EditSettingsFile);
  on("mnDebugDumpAll", &DebugMenu::DumpAllObjects);
}

// Switching between the levels keeps the open file; only "Off" closes it,
// and the next switch on truncates it again.
void DebugMenu::SetLevel(int level) {
  if (level == 0) log_.CloseLog();
  log_.SetLogLevel(level);
  if (level > 0 && !log_.LogOpen()) log_.OpenLog(false, frontEnd_);
}

// Every line goes straight to the file as it is logged: there is nothing
// to flush before another program reads it.
void DebugMenu::ViewLog() {
  if (!Exists(log_.LogPath())) {
    frontEnd_.Message("No Log File has been created.");
    return;
  }
  // showErrors is false, so a refusal by the desktop shows no message.
  ShellOpen::OpenFile(log_.LogPath(), false, nullptr, this);
}

void DebugMenu::ClearLog() {
  const bool wasOpen = log_.LogOpen();
  log_.CloseLog();
  // Closing and reopening empties the file. If the log was closed before, it is closed again so
  // that the logging state is unchanged.
  if (log_.OpenLog(false, frontEnd_) && !wasOpen) log_.CloseLog();
}

void DebugMenu::EditSettingsFile() {
  const std::string path = settings_.Path().string();
  if (!Exists(path)) {
    frontEnd_.Message("Cannot find INI file.");
    return;
  }
  ExternalPrograms::EditFile(
      QFile::decodeName(QByteArray::fromStdString(settings_.GetSetting("Editor"))),
      QFile::decodeName(QByteArray::fromStdString(path)),
      [this](const QString& text) { frontEnd_.Message(FromQString(text)); });
}

void DebugMenu::DumpAllObjects() {
  // The dump needs an open log; if opening fails, it returns without any status.
  if (!log_.LogOpen() && !log_.OpenLog(false, frontEnd_)) return;
  frontEnd_.ShowStatus(StatusKind::Info, "Dumping...");
  const int level = log_.LogLevel();
  // The level is forced to 1 so that every Log(1, ...) line is written even at level 0. It is then
  // restored, and a log opened only for the dump is closed again.
  log_.SetLogLevel(1);
  for (const std::string& line : ObjectDumpLines(session_.GetModel()))
    log_.Log(1, line);
  log_.SetLogLevel(level);
  if (level == 0) log_.CloseLog();
  frontEnd_.ShowStatus(StatusKind::Info, "Done.");
}

} // namespace kx::ui
