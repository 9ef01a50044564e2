#include <QApplication>

#include "ui/TmainKXform.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Kinvex");
  kx::ui::TmainKXform window;
  window.show();
  return QApplication::exec();
}
