#pragma once
// PrefsPage: one page of the preferences dialog (TPrefs). A page shows the
// settings it edits when the dialog opens and writes them back when the
// dialog is confirmed; a page with a rule of its own refuses OK with a
// message and is shown.
//
// A child of the dialog; user-interface thread only.

#include <QWidget>

#include <string>

namespace kx {
class Settings;
}

namespace kx::ui {

class PrefsPage : public QWidget {
  Q_OBJECT
public:
  using QWidget::QWidget;

  // Shows the settings' current values (their defaults when absent or
  // unreadable).
  virtual void Load(const Settings& settings) = 0;
  // The message that stops OK, or empty when the page may be written.
  virtual std::string Refusal() const { return {}; }
  virtual void Store(Settings& settings) const = 0;
};

} // namespace kx::ui
