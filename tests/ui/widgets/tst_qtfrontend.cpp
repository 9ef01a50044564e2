/*
 * Tests the Qt front end and its text helpers, covering status messages reaching the status bar,
 * the status line and its timer, and calls run on the UI thread from a worker. It also covers
 * bytes converted to and from QString in both encodings, and message dialogs, plain or scrolled,
 * that answer with the clicked button. Finally it turns a pipe-separated filter and a proposed
 * file name into the save dialog's starting folder, name, type and suffix. The message and save
 * tests are data-driven, so each row runs as its own case.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <thread>

#include "ui/main/TmainKXform.h"
#include "ui/widgets/QtFrontEnd.h"
#include "ui/widgets/QtText.h"

class TestQtFrontEnd : public QObject {
  Q_OBJECT
private slots:
  void statusKindsReachBarAndLine() {
    kx::ui::TmainKXform window;
    auto* bar = window.findChild<QStatusBar*>("StatusBar1");
    auto* line = window.findChild<QLabel*>("txtStatus");
    auto* timer = window.findChild<QTimer*>("infomsgTimer");
    QVERIFY(bar && line && timer);

    window.FrontEnd().ShowStatus(kx::StatusKind::Status, "Ready.");
    QCOMPARE(bar->currentMessage(), QString("Ready."));
    QCOMPARE(line->text(), QString());

    // An Error shows on the line and starts the timer with a 3000 ms interval, whereas Status only
    // reached the bar.
    window.FrontEnd().ShowStatus(kx::StatusKind::Error, "ID Not Found");
    QCOMPARE(line->text(), QString("ID Not Found"));
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 3000);

    // Blank clears the line and stops the running timer.
    window.FrontEnd().ShowStatus(kx::StatusKind::Blank, "");
    QCOMPARE(line->text(), QString());
    QVERIFY(!timer->isActive());
  }

  void runOnUiThreadFromWorkerWaits() {
    kx::ui::TmainKXform window;
    // Atomic, as the worker thread writes them while this thread reads them.
    std::atomic<bool> ranOnUi = false;
    std::atomic<bool> done = false;
    QThread* ui = QThread::currentThread();
    std::thread worker([&] {
      window.FrontEnd().RunOnUiThread([&] { ranOnUi = QThread::currentThread() == ui; }, true);
      done = true;
    });
    // The polling keeps events running on this thread, which is where the queued call must run.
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
    // The encoding is shared by the whole process, so Windows1252 is set again before the next
    // test.
    kx::ui::SetFileEncoding(kx::ui::FileEncoding::Windows1252);
  }

  // A message taller than the screen shows its text, unchanged, in a
  // scrolled area with the buttons on the screen; a short one is a plain
  // message box. Either answers with the button clicked.
  void longMessagesScrollWithTheirButtonsInSight_data() {
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("scrolled");
    QTest::newRow("short") << 3 << false;
    // This row expects the scrolled form, relying on 400 lines being taller than the available
    // screen.
    QTest::newRow("taller than the screen") << 400 << true;
  }
  void longMessagesScrollWithTheirButtonsInSight() {
    QFETCH(int, lines);
    QFETCH(bool, scrolled);
    std::string text;
    QStringList expected;
    for (int i = 1; i <= lines; ++i) {
      const std::string line = "Line " + std::to_string(i) + " of the relationship answer";
      // Lines are joined with CRLF, but the dialog is expected to show them joined with LF; with 3
      // lines, two CRLF pairs go in and two newlines are shown.
      text += (i > 1 ? "\r\n" : "") + line;
      expected << QString::fromStdString(line);
    }
    kx::ui::QtFrontEnd frontEnd(nullptr, nullptr, nullptr);
    QString shown;
    bool wasScrolled = false, buttonsOnScreen = false;
    // Message does not return until it is answered, so the checks are queued as a zero-delay timer
    // that fires while its dialog is up.
    QTimer::singleShot(0, [&] {
      QWidget* dialog = QApplication::activeModalWidget();
      QVERIFY(dialog);
      const QRect screen = dialog->screen()->availableGeometry();
      // Whether the dialog holds the scroll area decides which form was shown.
      wasScrolled = dialog->findChild<QScrollArea*>("scrMessage") != nullptr;
      // A plain message box carries its text itself, while the scrolled form keeps it in a label.
      if (auto* box = qobject_cast<QMessageBox*>(dialog))
        shown = box->text();
      else
        shown = dialog->findChild<QLabel*>("lblMessage")->text();
      QAbstractButton* no = nullptr;
      buttonsOnScreen = true;
      for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
        // Every button must be visible, and its rectangle in screen coordinates must lie inside
        // the available geometry.
        const QRect place(button->mapToGlobal(QPoint(0, 0)), button->size());
        buttonsOnScreen = buttonsOnScreen && button->isVisible() && screen.contains(place);
        // The & marking a shortcut letter is stripped before the label is compared.
        if (button->text().remove('&') == "No") no = button;
      }
      QVERIFY(no);
      no->click();
    });
    // No comes back because the queued check clicked the No button.
    QCOMPARE(frontEnd.Message(text, kx::Buttons::YesNo), kx::Answer::No);
    QCOMPARE(wasScrolled, scrolled);
    QCOMPARE(shown, expected.join('\n'));
    QVERIFY(buttonsOnScreen);
  }

  void filterTurnsIntoQtForm() {
    // Each label and pattern pair becomes label (pattern), and the pairs are joined with ;;.
    QCOMPARE(kx::ui::QtFilter("GEDCOM Files|*.ged|All Files|*.*"),
             QString("GEDCOM Files (*.ged);;All Files (*.*)"));
  }

  // The save dialog's file type and default extension follow the proposed
  // name, else the first type; a folder proposes no name.
  void saveDialogFollowsTheProposedName_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("suggested");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("suffix");
    // Six types indexed from 0, so Tag List is 0 and RTF Report File is 4.
    const QString report = "Tag List|*.TGL|GEDCOM|*.GED|Comma Sep Values|*.CSV|Excel File|*.XLS|"
                           "RTF Report File|*.RTF|All Files|*.*";
    QTest::newRow("report file") << report << "/data/f.ged_REGISTER_Report.RTF"
                                 << "/data"
                                 << "f.ged_REGISTER_Report.RTF" << 4 << "RTF";
    // The proposed .rtf matches *.RTF regardless of case, and the suffix is taken from the filter
    // in the filter's case.
    QTest::newRow("case of the extension") << report << "/data/x.rtf"
                                           << "/data"
                                           << "x.rtf" << 4 << "RTF";
    // An extension that no type lists falls back to the first type, TGL, while the proposed name
    // is kept.
    QTest::newRow("unknown extension") << report << "/data/x.doc"
                                       << "/data"
                                       << "x.doc" << 0 << "TGL";
    // A folder becomes the starting folder with no file name and the first type.
    QTest::newRow("folder") << "Tag List|*.TGL" << QDir::tempPath() << QDir::tempPath() << "" << 0
                            << "TGL";
    // With nothing proposed there is no folder or name, no type is chosen, shown as -1, and there
    // is no suffix.
    QTest::newRow("nothing") << "All Files|*.*"
                             << ""
                             << ""
                             << "" << -1 << "";
  }
  void saveDialogFollowsTheProposedName() {
    QFETCH(QString, filter);
    QFETCH(QString, suggested);
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QFETCH(int, type);
    QFETCH(QString, suffix);
    // The choice is worked out from the filter and the proposal alone, without opening a dialog.
    const kx::ui::SaveChoice choice = kx::ui::SaveChoiceFor(filter.toStdString(), suggested);
    QCOMPARE(choice.Folder, folder);
    QCOMPARE(choice.Name, name);
    QCOMPARE(choice.Filter, type);
    QCOMPARE(choice.Suffix, suffix);
  }
};

QTEST_MAIN(TestQtFrontEnd)
#include "tst_qtfrontend.moc"
