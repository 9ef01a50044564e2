#pragma once
// A Qt test's main on an offscreen screen of a chosen size and scale, so
// that window placement and fitting are tried on the screens users have
// (a 1600 x 1000 desktop, a high-density screen at scale 2). The sizes are
// physical pixels; at scale 2 the windows see half of them.

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QtTest>

namespace kx::test {

// Before the application is made: the platform's screen and scale.
inline void UseOffscreenScreen(int width, int height, double scale) {
  const QString config = QDir::temp().filePath(
      QString("kinvex-screen-%1x%2-%3.json").arg(width).arg(height).arg(scale));
  QFile file(config);
  if (file.open(QIODevice::WriteOnly))
    file.write(QString(R"({"screens": [{"name": "test", "x": 0, "y": 0, "width": %1, )"
                       R"("height": %2, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                   .arg(width)
                   .arg(height)
                   .toUtf8());
  file.close();
  qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
  qputenv("QT_SCALE_FACTOR", QByteArray::number(scale));
}

} // namespace kx::test

// QTEST_MAIN with the screen given.
#define KINVEX_TEST_MAIN_ON_SCREEN(TestClass, width, height, scale)                                \
  int main(int argc, char** argv) {                                                                \
    kx::test::UseOffscreenScreen(width, height, scale);                                            \
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi, true);                                         \
    QApplication app(argc, argv);                                                                  \
    TestClass test;                                                                                \
    QTEST_SET_MAIN_SOURCE_PATH                                                                     \
    return QTest::qExec(&test, argc, argv);                                                        \
  }
