/*
 * Checks that a freshly shown main window, with no file open, has the caption Kinvex and asks for
 * a GEDCOM file in its status bar.
 */
#include <QStatusBar>
#include <QtTest>

#include "ui/TmainKXform.h"

class TestMainWindow : public QObject {
  Q_OBJECT
private slots:
  void startsEmptyWithCaptionAndStatus() {
    kx::ui::TmainKXform window;
    window.show();
    QCOMPARE(window.windowTitle(), QString("Kinvex"));
    auto* bar = window.findChild<QStatusBar*>("StatusBar1");
    QVERIFY(bar);
    QCOMPARE(bar->currentMessage(), QString("Open a GEDCOM file."));
  }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
