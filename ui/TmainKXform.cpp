#include "ui/TmainKXform.h"

#include <QStatusBar>

namespace kx::ui {

TmainKXform::TmainKXform(QWidget* parent) : QMainWindow(parent) {
  setObjectName("TmainKXform");
  setWindowTitle("Kinvex");
  resize(1000, 700);
  auto* bar = new QStatusBar(this);
  bar->setObjectName("StatusBar1");
  setStatusBar(bar);
  bar->showMessage("Open a GEDCOM file.");
}

} // namespace kx::ui
