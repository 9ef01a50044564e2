/*
 * Places three tool windows and remembers where the user puts them. An event filter on the whole
 * application recognises a tool window by pointer, or by its object name together with the main
 * window among its ancestors. When the program shows such a window, it goes to the rectangle kept
 * in the settings if PlaceOnScreen accepts it for the screen, and otherwise beside the main
 * window. A move or resize that differs from the frame this code set counts as the user's and is
 * written under the tool's settings prefix. Escape with no modifier closes any tool window.
 */
#include "ui/ToolWindows.h"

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
#include "ui/ToolWindowPlace.h"

namespace kx::ui {

namespace {

// A window lower than this below another is not worth moving down for.
constexpr int kLowest = 240;

// For example, prefix AltWin and "Left" give the key AltWinLeft.
std::string Key(std::string_view prefix, const char* what) {
  return std::string(prefix) + what;
}

// A window without a btnShade child never counts as rolled up.
bool RolledUp(const QWidget& window) {
  const auto* shade = window.findChild<QToolButton*>(QStringLiteral("btnShade"));
  return shade && shade->isChecked();
}

} // namespace

ToolWindows::ToolWindows(QMainWindow& main, QWidget& personPanel, Settings& settings)
    : main_(main), personPanel_(personPanel),
      settings_(settings), tools_{Tool{"frmAltInd", "AltWin", {}, {}, {}, false},
                                  Tool{"TfrmTree2", "Tree2Win", {}, {}, {}, false},
                                  Tool{"TfrmTextView", "ViewerWin", {}, {}, {}, false}} {
  // Installed on the application, so the filter also sees windows created later.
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
  // Only top-level widgets can be tool windows.
  if (!widget || !widget->isWindow()) return nullptr;
  for (Tool& tool : tools_) {
    // If the name matches but the window is not the known one, the main window must be an
    // ancestor, so same-named windows with other owners are ignored.
    if (tool.window == widget) return &tool;
    if (widget->objectName() != QLatin1String(tool.objectName.data(), tool.objectName.size()))
      continue;
    for (const QWidget* p = widget->parentWidget(); p; p = p->parentWidget())
      if (p == &main_) return &tool;
  }
  return nullptr;
}

bool ToolWindows::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
  case QEvent::Show:
    // Shows that come from the window system leave the place as it is; each show the program makes
    // places the window again.
    if (Tool* tool = ToolOf(watched); tool && !event->spontaneous()) {
      tool->window = static_cast<QWidget*>(watched);
      Place(*tool);
    }
    break;
  case QEvent::Move:
  case QEvent::Resize:
    // Only the window recorded at its last show is tracked.
    if (Tool* tool = ToolOf(watched); tool && tool->window == watched) MaybeKeep(*tool);
    break;
  case QEvent::KeyPress: {
    auto* key = static_cast<QKeyEvent*>(event);
    // Escape with any modifier is left alone.
    if (key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier) break;
    // Taken where it first arrives, so it goes no further.
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget) break;
    // The key is consumed only when the widget's top-level window is a tool window.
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
  // The settings are read once per tool; after that, the kept rectangle that MaybeKeep updates is
  // used.
  if (tool.read) return;
  tool.read = true;
  const std::string left = Key(tool.keyPrefix, "Left"), top = Key(tool.keyPrefix, "Top");
  const int width = settings_.GetInt(Key(tool.keyPrefix, "Width"), 0);
  const int height = settings_.GetInt(Key(tool.keyPrefix, "Height"), 0);
  // Left and Top are tested for presence rather than value, since 0 is a valid coordinate; the
  // size must be positive, or nothing is kept.
  if (settings_.GetSetting(left).empty() || settings_.GetSetting(top).empty() || width <= 0 ||
      height <= 0)
    return;
  tool.kept = QRect(settings_.GetInt(left, 0), settings_.GetInt(top, 0), width, height);
}

// Beside the main window, and below a tool window already standing where
// this one would go when the screen leaves room for it there.
QRect ToolWindows::BesideMain(const Tool& tool, const QSize& frame, const QRect& screen) const {
  // The global rectangle of the person panel, and the global y of the menu bar's last pixel row.
  const QRect person(personPanel_.mapToGlobal(QPoint(0, 0)), personPanel_.size());
  const QWidget* menus = main_.menuBar();
  const int menuBottom = menus->mapToGlobal(QPoint(0, menus->height() - 1)).y();
  QRect place = ToolWindowPlace({main_.frameGeometry(), menuBottom, person}, frame, screen);
  for (const Tool& other : tools_) {
    if (&other == &tool || !other.window || !other.window->isVisible()) continue;
    const QRect there = other.window->frameGeometry();
    if (!there.intersects(place)) continue;
    // For example, with the screen bottom at 1079 and the other window's bottom at 699: top is 700
    // and the room is 380, which is at least 240, so this window moves to y 700 with a height of
    // at most 380.
    const int top = there.bottom() + 1;
    // If less than kLowest remains below the other window, the overlap is accepted.
    if (screen.bottom() + 1 - top < kLowest) continue;
    place = QRect(place.left(), top, place.width(),
                  std::min(place.height(), screen.bottom() + 1 - top));
  }
  return place;
}

void ToolWindows::Place(Tool& tool) {
  ReadKept(tool);
  const QScreen* screen = main_.screen() ? main_.screen() : QGuiApplication::primaryScreen();
  // With no screen at all, a fixed 1024 by 768 area is assumed.
  const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
  QWidget& window = *tool.window;
  QSize decoration = window.frameGeometry().size() - window.size();
  // Before the window is mapped, its frame equals its client size, so the main window's decoration
  // serves as an estimate.
  if (decoration.isEmpty()) decoration = main_.frameGeometry().size() - main_.size();
  const QRect wanted = tool.kept && PlaceOnScreen(*tool.kept, area)
                           ? *tool.kept
                           : BesideMain(tool, window.size() + decoration, area);
  Settle(tool, wanted);
}

// Its frame, not its client area, takes the place; the decoration is only
// known once the window is mapped, so the place is given again then unless
// the user has moved it meanwhile.
void ToolWindows::Settle(Tool& tool, const QRect& wanted) {
  QWidget& window = *tool.window;
  const auto give = [&tool, &window, wanted] {
    const QSize decoration = window.frameGeometry().size() - window.size();
    // Cleared so that MaybeKeep, which ignores a null placed, does not store the Move and Resize
    // events these calls cause.
    tool.placed = QRect(); // these moves are not the user's
    // The client size is never less than 1 by 1.
    window.resize((wanted.size() - decoration).expandedTo(QSize(1, 1)));
    window.move(wanted.topLeft());
    tool.placed = window.frameGeometry();
  };
  give();
  QPointer<QWidget> guard(&window);
  // By the time the event loop runs this, the window is mapped and its real decoration is known.
  // The place is given again only if the frame is still the recorded one, so the user has not
  // moved it, but differs from the one wanted. The guard skips a window that is gone, replaced,
  // hidden or rolled up.
  QTimer::singleShot(0, &window, [&tool, guard, give, wanted] {
    if (!guard || tool.window != guard || !guard->isVisible() || RolledUp(*guard)) return;
    const QRect frame = guard->frameGeometry();
    if (frame == tool.placed && frame != wanted) give();
  });
}

void ToolWindows::MaybeKeep(Tool& tool) {
  QWidget& window = *tool.window;
  // Nothing is stored before the first placement, nor while the window is hidden or rolled up and
  // its frame is not its normal one.
  if (tool.placed.isNull() || !window.isVisible() || RolledUp(window)) return;
  const QRect frame = window.frameGeometry();
  // A frame equal to the recorded one is this code's own placement.
  if (frame == tool.placed) return;
  tool.placed = frame;
  tool.kept = frame;
  // The whole frame is stored in the settings at once, so the next show reopens the window there.
  settings_.SetInt(Key(tool.keyPrefix, "Left"), frame.x());
  settings_.SetInt(Key(tool.keyPrefix, "Top"), frame.y());
  settings_.SetInt(Key(tool.keyPrefix, "Width"), frame.width());
  settings_.SetInt(Key(tool.keyPrefix, "Height"), frame.height());
}

} // namespace kx::ui
