#pragma once
// The main window. For now the empty frame with its caption and the status
// bar; the person panel, trees and results come with their features.

#include <QMainWindow>

class QStatusBar;

namespace kx::ui {

class TmainKXform : public QMainWindow {
  Q_OBJECT
public:
  explicit TmainKXform(QWidget* parent = nullptr);
};

} // namespace kx::ui
