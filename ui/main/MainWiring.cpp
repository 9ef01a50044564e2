/*
 * Resolves each wiring row's object name to an action once, at construction, and keeps those
 * actions in items_, parallel to rows_. Apply, RunKey and Item all index both lists together.
 * Triggers are connected here, and rows that need a file are guarded by requireFile.
 */
#include "ui/main/MainWiring.h"

#include <QAction>
#include <QMainWindow>
#include <QtGlobal>

#include <cstring>

#include "ui/main/MainMenus.h"

namespace kx::ui {

namespace {

// Keys match on both command and tab, so the six ShowTab rows differ only by their tab.
bool SameKey(const KeyAction& a, const KeyAction& b) {
  return a.command == b.command && a.tab == b.tab;
}

} // namespace

MainWiring::MainWiring(QMainWindow& window, std::vector<WiringRow> rows,
                       std::function<bool()> requireFile)
    : rows_(std::move(rows)) {
  items_.reserve(static_cast<qsizetype>(rows_.size()));
  for (const WiringRow& row : rows_) {
    // A key-only row keeps a nullptr slot, so items_[k] always belongs to rows_[k].
    QAction* item = *row.object ? MenuItem(window, row.object) : nullptr;
    items_.append(item);
    if (*row.object && !item) {
#ifndef NDEBUG
      qFatal("main window wiring: no item named \"%s\"", row.object);
#else
      qWarning("main window wiring: no item named \"%s\"", row.object);
#endif
      continue;
    }
    if (!item || !row.run) continue;
    QObject::connect(item, &QAction::triggered, &window,
                     [run = row.run, needsFile = row.needsFile, requireFile] {
                       if (!needsFile || requireFile()) run();
                     });
  }
}

QStringList MainWiring::Missing(const QMainWindow& window, const std::vector<WiringRow>& rows) {
  QStringList missing;
  for (const WiringRow& row : rows)
    if (*row.object && !MenuItem(window, row.object)) missing << row.object;
  return missing;
}

void MainWiring::Apply(const FileCommands& commands) const {
  for (std::size_t k = 0; k < rows_.size(); ++k) {
    QAction* item = items_[static_cast<qsizetype>(k)];
    if (!item) continue;
    // Only rows that have a shown or enabled function touch their item; the others keep their
    // state as built.
    if (rows_[k].shown) item->setVisible(rows_[k].shown(commands));
    if (rows_[k].enabled) item->setEnabled(rows_[k].enabled(commands));
  }
}

bool MainWiring::RunKey(const KeyAction& key) const {
  // Rows without a key have None: it runs nothing.
  if (key.command == KeyCommand::None) return false;
  for (std::size_t k = 0; k < rows_.size(); ++k) {
    if (!SameKey(rows_[k].key, key)) continue;
    // A row with an item goes through trigger, so its key does nothing while the item is disabled
    // but still counts as handled.
    if (QAction* item = items_[static_cast<qsizetype>(k)]) {
      if (item->isEnabled()) item->trigger();
    } else if (rows_[k].run) {
      rows_[k].run();
    }
    return true;
  }
  return false;
}

// A linear search for the first row with that name; a name that resolved to no item also gives
// nullptr.
QAction* MainWiring::Item(const char* object) const {
  for (std::size_t k = 0; k < rows_.size(); ++k)
    if (std::strcmp(rows_[k].object, object) == 0) return items_[static_cast<qsizetype>(k)];
  return nullptr;
}

} // namespace kx::ui
