/*
 * Tests the main window's Qt front end and the text helpers beside it. It checks which status
 * kinds reach the status bar or the status line and its timer, and running a call on the UI thread
 * from a worker. It also checks converting between file bytes and QString in both encodings, and
 * turning a pipe-separated file filter into Qt's form.
 */
#include <QLabel>
#include <QStatusBar>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <thread>

#include "ui/QtFrontEnd.h"
#include "ui/QtText.h"
#include "ui/TmainKXform.h"

class TestQtFrontEnd : public QObject {
  Q_OBJECT
private slots:
  void statusKindsReachBarAndLine() {
    kx::ui::TmainKXform window;
    auto* bar = window.findChild<QStatusBar*>("StatusBar1");
    auto* line = window.findChild<QLabel*>("txtStatus");
    auto* timer = window.findChild<QTimer*>("infomsgTimer");
    QVERIFY(bar && line && timer);

    // A Status message goes to the bar only; the line under it stays empty.
    window.FrontEnd().ShowStatus(kx::StatusKind::Status, "Ready.");
    QCOMPARE(bar->currentMessage(), QString("Ready."));
    QCOMPARE(line->text(), QString());

    // An Error message goes to the line and starts the timer with a 3000 ms interval.
    window.FrontEnd().ShowStatus(kx::StatusKind::Error, "ID Not Found");
    QCOMPARE(line->text(), QString("ID Not Found"));
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 3000);

    // Blank empties the line and stops the timer that the Error started.
    window.FrontEnd().ShowStatus(kx::StatusKind::Blank, "");
    QCOMPARE(line->text(), QString());
    QVERIFY(!timer->isActive());
  }

  void runOnUiThreadFromWorkerWaits() {
    kx::ui::TmainKXform window;
    // Atomic, since the worker thread writes these while the test thread reads them.
    std::atomic<bool> ranOnUi = false;
    std::atomic<bool> done = false;
    QThread* ui = QThread::currentThread();
    std::thread worker([&] {
      window.FrontEnd().RunOnUiThread([&] { ranOnUi = QThread::currentThread() == ui; }, true);
      done = true;
    });
    // QTRY_VERIFY keeps this thread's event loop turning while it polls, which a call queued from
    // the worker needs in order to run on the UI thread.
    QTRY_VERIFY(done.load());
    worker.join();
    QVERIFY(ranOnUi.load());
  }

  void windows1252BytesShowAsTheirLetters() {
    kx::ui::SetFileEncoding(kx::ui::FileEncoding::Windows1252);
    QCOMPARE(kx::ui::ToQString("M\xFCller \x80"), QString::fromUtf8("Müller €"));
    QCOMPARE(kx::ui::FromQString(QString::fromUtf8("Müller €")), std::string("M\xFCller \x80"));
    kx::ui::SetFileEncoding(kx::ui::FileEncoding::Utf8);
    QCOMPARE(kx::ui::ToQString("M\xC3\xBCller"), QString::fromUtf8("Müller"));
    // The encoding is process-wide, so the test ends by setting Windows1252 again for the tests
    // after it.
    kx::ui::SetFileEncoding(kx::ui::FileEncoding::Windows1252);
  }

  void filterTurnsIntoQtForm() {
    QCOMPARE(kx::ui::QtFilter("GEDCOM Files|*.ged|All Files|*.*"),
             QString("GEDCOM Files (*.ged);;All Files (*.*)"));
  }
};

QTEST_MAIN(TestQtFrontEnd)
#include "tst_qtfrontend.moc"
