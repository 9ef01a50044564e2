#pragma once
// MainWiring: the main window's menu items and keys, each wired in one row
// of one table: the object name of the item (a QAction, or a QMenu for its
// menu-bar entry), what runs when it is triggered, when it is enabled and
// shown, and the key of the keyboard table that does the same.
//
// The window makes its rows once, after its menus are built; the table
// finds every named object then. A row that names no object is a mistake
// in the program: fatal at start in a debug build, left unwired with a
// warning in a release build, and listed by Missing for the test that
// checks every row. User-interface thread only; the window owns the table,
// and the table lives no longer than the window's actions.

#include <QList>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <vector>

#include "gedcom/session/FileSession.h"
#include "ui/main/MainKeyboard.h"

class QAction;
class QMainWindow;

namespace kx::ui {

struct WiringRow {
  // "" for a key that has no item.
  const char* object = "";
  // On the item's trigger, or its key; empty for an item that is only
  // enabled and shown here (a menu of the menu bar).
  std::function<void()> run;
  // The item needs an open file: "Please open a file first." instead.
  bool needsFile = false;
  // From the session's commands after every change; empty: left as built.
  std::function<bool(const FileCommands&)> enabled;
  std::function<bool(const FileCommands&)> shown;
  // The key that runs the row: the item's trigger when it has one (only
  // while it is enabled), else run.
  KeyAction key;
};

class MainWiring {
public:
  // Connects every row's item to its handler; requireFile guards the rows
  // that need an open file.
  MainWiring(QMainWindow& window, std::vector<WiringRow> rows, std::function<bool()> requireFile);

  // The rows' object names that name no item of window.
  static QStringList Missing(const QMainWindow& window, const std::vector<WiringRow>& rows);

  // Enables and shows the items after the session's commands changed.
  void Apply(const FileCommands& commands) const;
  // Runs the row of a key; false when no row has it.
  bool RunKey(const KeyAction& key) const;
  // The item of a row by its object name, nullptr when no row names it.
  QAction* Item(const char* object) const;

  const std::vector<WiringRow>& Rows() const { return rows_; }

private:
  std::vector<WiringRow> rows_;
  // The items, in the order of the rows (nullptr for keys alone).
  QList<QPointer<QAction>> items_;
};

} // namespace kx::ui
