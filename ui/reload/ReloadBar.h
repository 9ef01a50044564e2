#pragma once
// ReloadBar: the bar above the person panel that says the open file
// changed on disk and offers to read it again or to leave it. Hidden until
// shown; it hides itself when either button is pressed.
//
// A child widget of the window's left pane; user-interface thread only.

#include <QFrame>

namespace kx::ui {

class ReloadBar : public QFrame {
  Q_OBJECT
public:
  explicit ReloadBar(QWidget* parent = nullptr);

signals:
  void reloadClicked();
  void ignoreClicked();
};

} // namespace kx::ui
