#pragma once
// The tool windows of the main window: the alternate window ("frmAltInd"),
// Tree 2 ("TfrmTree2"), the text viewer ("TfrmTextView") and the chart
// window ("TfrmChart"),
// recognised by object name when they show, so that the code that makes
// them need not know about this.
//
// Each time one shows it goes to the place the user last gave it (this run,
// else the settings), while that is on the screen; else beside the main
// window, clear of its menu bar and person panel (ToolWindowPlace), and
// below another tool window that already stands there when the room allows.
// A frame the user gives it (moved or resized, not rolled up) is kept for
// the run and in the settings under the window's keys ("AltWinLeft", ...).
// Escape in a tool window closes it.
//
// Watches the application's events; made by the main window after its
// layout, destroyed before the settings. User-interface thread only.

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>

#include <array>
#include <optional>
#include <string_view>

class QMainWindow;
class QWidget;

namespace kx {
class Settings;
}

namespace kx::ui {

class ToolWindows : public QObject {
  Q_OBJECT
public:
  // personPanel: the main window's status line and person panel.
  ToolWindows(QMainWindow& main, QWidget& personPanel, Settings& settings);
  ~ToolWindows() override;

  // The place kept for the tool window of that object name, if any.
  std::optional<QRect> KeptPlace(std::string_view objectName) const;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  struct Tool {
    std::string_view objectName;
    std::string_view keyPrefix;
    QPointer<QWidget> window{};
    std::optional<QRect> kept{};
    QRect wanted{};       // the frame this class gives it
    QRect placed{};       // the frame it got; another one is the user's
    QSize given{};        // the client size it got
    bool settled = false; // framed by the window manager (or waited for)
    bool read = false;
  };

  Tool* ToolOf(QObject* object);
  void Place(Tool& tool);
  QRect BesideMain(const Tool& tool, const QSize& frame, const QRect& screen) const;
  void Settle(Tool& tool, const QRect& wanted);
  void Give(Tool& tool);
  void SettleNow(Tool& tool);
  void MaybeKeep(Tool& tool);
  void ReadKept(Tool& tool);

  QMainWindow& main_;
  QWidget& personPanel_;
  Settings& settings_;
  std::array<Tool, 4> tools_;
};

} // namespace kx::ui
