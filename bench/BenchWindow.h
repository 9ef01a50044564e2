#pragma once
// The main window as the window benchmarks drive it: its settings in a
// temporary folder of its own (the user's settings are never touched), no
// splash. The caller shows it.

#include <QTemporaryDir>

#include "ui/main/TmainKXform.h"

namespace kx::bench {

class BenchWindow {
public:
  BenchWindow() : window_(Options(dir_)) {}
  kx::ui::TmainKXform& Window() { return window_; }

private:
  static kx::ui::StartOptions Options(const QTemporaryDir& dir) {
    kx::ui::StartOptions options;
    options.SettingsFile = (dir.path() + "/Kinvex.ini").toStdString();
    options.AllowSplash = false;
    return options;
  }

  QTemporaryDir dir_; // before the window, which writes into it
  kx::ui::TmainKXform window_;
};

} // namespace kx::bench
