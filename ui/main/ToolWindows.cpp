#include "ui/main/ToolWindows.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QWidget>

#include <algorithm>
#include <string>

#include "services/base/Settings.h"
#include "ui/main/ToolWindowPlace.h"

namespace kx::ui {

namespace {

// A window lower than this below another is not worth moving down for.
constexpr int kLowest = 240;
// How long a new window waits for the window manager to frame it.
constexpr int kSettleMs = 500;

std::string Key(std::string_view prefix, const char* what) {
  return std::string(prefix) + what;
}

// The window manager's frame is known (the window is mapped and framed).
bool Decorated(const QWidget& window) {
  return window.frameGeometry().size() != window.size();
}

bool RolledUp(const QWidget& window) {
  const auto* shade = window.findChild<QToolButton*>(QStringLiteral("btnShade"));
  return shade && shade->isChecked();
}

} // namespace

ToolWindows::ToolWindows(QMainWindow& main, QWidget& personPanel, Settings& settings)
    : main_(main), personPanel_(personPanel),
      settings_(settings), tools_{Tool{.objectName = "frmAltInd", .keyPrefix = "AltWin"},
                                  Tool{.objectName = "TfrmTree2", .keyPrefix = "Tree2Win"},
                                  Tool{.objectName = "TfrmTextView", .keyPrefix = "ViewerWin"},
                                  Tool{.objectName = "TfrmChart", .keyPrefix = "ChartWin"}} {
  qApp->installEventFilter(this);
}

ToolWindows::~ToolWindows() {
  qApp->removeEventFilter(this);
}

std::optional<QRect> ToolWindows::KeptPlace(std::string_view objectName) const {
  for (const Tool& tool : tools_)
    if (tool.objectName == objectName) return tool.kept;
  return std::nullopt;
}

ToolWindows::Tool* ToolWindows::ToolOf(QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (!widget || !widget->isWindow()) return nullptr;
  for (Tool& tool : tools_) {
    if (tool.window == widget) return &tool;
    if (widget->objectName() !=
        QLatin1String(tool.objectName.data(), static_cast<qsizetype>(tool.objectName.size())))
      continue;
    for (const QWidget* p = widget->parentWidget(); p; p = p->parentWidget())
      if (p == &main_) return &tool;
  }
  return nullptr;
}

bool ToolWindows::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
  case QEvent::Show:
    if (Tool* tool = ToolOf(watched); tool && !event->spontaneous()) {
      tool->window = static_cast<QWidget*>(watched);
      Place(*tool);
    }
    break;
  case QEvent::Move:
  case QEvent::Resize:
    if (Tool* tool = ToolOf(watched); tool && tool->window == watched) MaybeKeep(*tool);
    break;
  case QEvent::KeyPress: {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier) break;
    // Taken where it first arrives, so it goes no further.
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget) break;
    if (ToolOf(widget->window())) {
      widget->window()->close();
      return true;
    }
    break;
  }
  default:
    break;
  }
  return false;
}

void ToolWindows::ReadKept(Tool& tool) {
  if (tool.read) return;
  tool.read = true;
  const std::string left = Key(tool.keyPrefix, "Left"), top = Key(tool.keyPrefix, "Top");
  const int width = settings_.GetInt(Key(tool.keyPrefix, "Width"), 0);
  const int height = settings_.GetInt(Key(tool.keyPrefix, "Height"), 0);
  if (settings_.GetSetting(left).empty() || settings_.GetSetting(top).empty() || width <= 0 ||
      height <= 0)
    return;
  tool.kept = QRect(settings_.GetInt(left, 0), settings_.GetInt(top, 0), width, height);
}

// Beside the main window, and below a tool window already standing where
// this one would go when the screen leaves room for it there.
QRect ToolWindows::BesideMain(const Tool& tool, const QSize& frame, const QRect& screen) const {
  const QRect person(personPanel_.mapToGlobal(QPoint(0, 0)), personPanel_.size());
  const QWidget* menus = main_.menuBar();
  const int menuBottom = menus->mapToGlobal(QPoint(0, menus->height() - 1)).y();
  QRect place = ToolWindowPlace({main_.frameGeometry(), menuBottom, person}, frame, screen);
  for (const Tool& other : tools_) {
    if (&other == &tool || !other.window || !other.window->isVisible()) continue;
    const QRect there = other.window->frameGeometry();
    if (!there.intersects(place)) continue;
    const int top = there.bottom() + 1;
    if (screen.bottom() + 1 - top < kLowest) continue;
    place = QRect(place.left(), top, place.width(),
                  std::min(place.height(), screen.bottom() + 1 - top));
  }
  return place;
}

void ToolWindows::Place(Tool& tool) {
  ReadKept(tool);
  const QScreen* screen = main_.screen() ? main_.screen() : QGuiApplication::primaryScreen();
  const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
  QWidget& window = *tool.window;
  QSize decoration = window.frameGeometry().size() - window.size();
  if (decoration.isEmpty()) decoration = main_.frameGeometry().size() - main_.size();
  const QRect wanted = tool.kept && PlaceOnScreen(*tool.kept, area)
                           ? *tool.kept
                           : BesideMain(tool, window.size() + decoration, area);
  Settle(tool, wanted);
}

// Its frame, not its client area, takes the place. The window manager
// decorates the window only after it maps, and may shift it then: once the
// decoration is known the place is given again. Moves before that are not
// the user's; a window manager that never decorates is waited for a while.
void ToolWindows::Settle(Tool& tool, const QRect& wanted) {
  tool.wanted = wanted;
  tool.settled = false;
  Give(tool);
  if (Decorated(*tool.window)) { // shown before, or by a platform that frames at once
    SettleNow(tool);
    return;
  }
  QPointer<QWidget> guard(tool.window);
  QTimer::singleShot(0, guard, [this, &tool, guard] {
    if (tool.window == guard && Decorated(*guard)) SettleNow(tool);
  });
  QTimer::singleShot(kSettleMs, guard, [this, &tool, guard] {
    if (tool.window == guard && !tool.settled) SettleNow(tool);
  });
}

void ToolWindows::Give(Tool& tool) {
  QWidget& window = *tool.window;
  const QSize decoration = window.frameGeometry().size() - window.size();
  tool.placed = QRect(); // these moves are not the user's
  window.resize((tool.wanted.size() - decoration).expandedTo(QSize(1, 1)));
  window.move(tool.wanted.topLeft());
  tool.placed = window.frameGeometry();
  tool.given = window.size();
}

void ToolWindows::SettleNow(Tool& tool) {
  tool.settled = true;
  QWidget& window = *tool.window;
  if (window.isVisible() && !RolledUp(window) && window.frameGeometry() != tool.wanted) Give(tool);
  tool.placed = window.frameGeometry();
}

void ToolWindows::MaybeKeep(Tool& tool) {
  QWidget& window = *tool.window;
  if (tool.placed.isNull() || !window.isVisible() || RolledUp(window)) return;
  if (!tool.settled) {
    if (Decorated(window)) SettleNow(tool);
    return;
  }
  const QRect frame = window.frameGeometry();
  if (frame == tool.placed) return;
  tool.placed = frame;
  tool.kept = frame;
  settings_.SetInt(Key(tool.keyPrefix, "Left"), frame.x());
  settings_.SetInt(Key(tool.keyPrefix, "Top"), frame.y());
  settings_.SetInt(Key(tool.keyPrefix, "Width"), frame.width());
  settings_.SetInt(Key(tool.keyPrefix, "Height"), frame.height());
}

} // namespace kx::ui
