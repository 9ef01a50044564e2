// Tools > Export All in the main window over tests/data/load/family.ged:
// the four files beside the GEDCOM file, the question before replacing
// earlier ones, and a failure that leaves them whole and says so.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QtTest>

#include <functional>
#include <memory>

#include "gedcom/session/FileSession.h"
#include "tests/ui/support/DialogScript.h"
#include "tests/ui/support/WindowOnCopy.h"
#include "ui/main/MainMenus.h"
#include "ui/main/TmainKXform.h"

using kx::ui::MenuItem;
using namespace kx::test;

namespace {

const QString kGolden = KINVEX_TEST_DATA "/load/export/";
const QStringList kFiles{"family_IND.CSV", "family_PF.CSV", "family_FAM.CSV", "family_FC.CSV"};

QByteArray Bytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<no file>");
}

} // namespace

class TestExportAll : public QObject, kx::test::WindowOnCopy {
  Q_OBJECT

  QString status() { return w->findChild<QLabel*>("txtStatus")->text(); }
  void writeOldFiles() {
    for (const QString& name : kFiles) {
      QFile file(dir->filePath(name));
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write("old " + name.toLatin1());
    }
  }
  // Runs the menu item, answering its message boxes in turn; their texts.
  // A box beyond the answers, or without the answer's button, is closed
  // too, and shows in the texts.
  QStringList exportAll(QList<QMessageBox::StandardButton> answers) {
    QStringList texts;
    QPointer<QTimer> waiting;
    std::function<void()> next = [&] {
      waiting = WhenShows<QMessageBox>([&](QMessageBox& box) {
        texts << box.text();
        next();
        QAbstractButton* button = answers.isEmpty() ? nullptr : box.button(answers.takeFirst());
        if (button)
          button->click();
        else
          box.reject();
      });
    };
    next();
    MenuItem(*w, "mnExportAll")->trigger();
    delete waiting;
    return texts;
  }

private slots:
  void init() {
    QVERIFY(OpenCopy(KINVEX_TEST_DATA "/load/family.ged"));
    // The person lines carry the places' state codes, which the state
    // thread derives after the open: the export waits as a user would.
    QTRY_VERIFY_WITH_TIMEOUT(w->Session().Pipeline().PlacesReady(), 60000);
  }
  void cleanup() { QVERIFY(Finish()); }

  void writesTheFourFilesBesideTheGedcomFile() {
    QCOMPARE(exportAll({}), QStringList{});
    for (const QString& name : kFiles)
      QVERIFY2(Bytes(dir->filePath(name)) == Bytes(kGolden + name), qPrintable(name));
    QCOMPARE(status(), QString("Export completed successfully."));
    QVERIFY(!QApplication::overrideCursor());
  }

  void asksBeforeReplacingAndCancelKeepsTheOldFiles() {
    writeOldFiles();
    const QString before = status();
    const QStringList texts = exportAll({QMessageBox::Cancel});
    QCOMPARE(texts, QStringList{"Export Files already exist.  OK to OverWrite?\nfamily"});
    for (const QString& name : kFiles)
      QCOMPARE(Bytes(dir->filePath(name)), "old " + name.toLatin1());
    QCOMPARE(status(), before);

    QCOMPARE(exportAll({QMessageBox::Ok}).size(), 1);
    QCOMPARE(Bytes(dir->filePath("family_FC.CSV")), Bytes(kGolden + "family_FC.CSV"));
    QCOMPARE(status(), QString("Export completed successfully."));
  }

  void aFailureLeavesTheOldFilesWholeAndIsReported() {
    writeOldFiles();
    QVERIFY(QFile::remove(dir->filePath("family_FC.CSV")));
    QVERIFY(QDir(dir->path()).mkdir("family_FC.CSV"));
    const QStringList texts = exportAll({QMessageBox::Ok, QMessageBox::Ok});
    QCOMPARE(texts, (QStringList{"Export Files already exist.  OK to OverWrite?\nfamily",
                                 "Cannot open Export FC file for output: \n21:Is a directory"}));
    for (const QString& name : kFiles.mid(0, 3))
      QCOMPARE(Bytes(dir->filePath(name)), "old " + name.toLatin1());
    QCOMPARE(status(), QString("Export failed with error code: -4"));
    QVERIFY(!QApplication::overrideCursor());
  }
};

QTEST_MAIN(TestExportAll)
#include "tst_exportall.moc"
