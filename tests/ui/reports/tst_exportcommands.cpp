// The export items of the Tools menu in the main window: what each needs
// before it is enabled, and the TreePad notes export's options dialog
// (Cancel cancels; the tag choice does what its caption says).

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QUrl>
#include <QtTest>

#include "gedcom/session/FileSession.h"
#include "tests/ui/support/DialogScript.h"
#include "tests/ui/support/WindowOnCopy.h"
#include "ui/desktop/ShellOpen.h"
#include "ui/main/MainMenus.h"
#include "ui/main/TmainKXform.h"
#include "ui/reports/TfrmExport.h"

using kx::ui::MenuItem;
using namespace kx::test;

class TestExportCommands : public QObject, kx::test::WindowOnCopy {
  Q_OBJECT

  QString Status() { return w->findChild<QLabel*>("txtStatus")->text(); }
  void OpenToolsMenu() {
    QMenu* tools = kx::ui::Menu(*w, "mnTools");
    QMetaObject::invokeMethod(tools, "aboutToShow");
  }
  // The outline written, which goes so that the next export asks nothing.
  QByteArray NotesOutline() {
    QFile file(Path("family_Notes.HJT"));
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    file.remove();
    return bytes;
  }
  // Runs "Export Notes to TreePad", answering the options dialog with the
  // item named (OK), or with Cancel when item is null.
  void ExportNotes(const char* item) {
    WhenShows<kx::ui::TfrmExport>([item](kx::ui::TfrmExport& dialog) {
      if (!item) {
        Control<QPushButton>(dialog, "btnCancel")->click();
        return;
      }
      Control<QRadioButton>(dialog, item)->setChecked(true);
      Control<QPushButton>(dialog, "btnOK")->click();
    });
    MenuItem(*w, "mnExportNotesTPD")->trigger();
  }

  kx::ui::ShellOpen::Opener previous_;

private slots:
  void init() {
    // Nothing is handed to the desktop while testing.
    previous_ = kx::ui::ShellOpen::SetOpener([](const QUrl&) { return true; });
    QVERIFY(OpenCopy(KINVEX_TEST_DATA "/load/family.ged"));
  }
  void cleanup() {
    QVERIFY(Finish());
    kx::ui::ShellOpen::SetOpener(previous_);
  }

  void itemsWaitForSomethingToWorkOn() {
    kx::FileSession& s = w->Session();
    s.Markers().SetAllTags(false);
    s.Results().Clear();
    OpenToolsMenu();
    QVERIFY(!MenuItem(*w, "mnExportSR")->isEnabled());   // no rows
    QVERIFY(!MenuItem(*w, "mnToolsSplit")->isEnabled()); // nobody tagged
    QVERIFY(MenuItem(*w, "mnExportNotesTPD")->isEnabled());

    s.Markers().ToggleTag("I1");
    MenuItem(*w, "mnShowTagList")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(s.Stats().StatsReady, 60000);
    OpenToolsMenu();
    QVERIFY(MenuItem(*w, "mnExportSR")->isEnabled());
    QVERIFY(MenuItem(*w, "mnToolsSplit")->isEnabled());
    QVERIFY(MenuItem(*w, "mnExportTPD")->isEnabled());
  }

  void notesDialogCancelsAndKeepsItsWord() {
    ExportNotes(nullptr);
    QCOMPARE(Status(), QString("TreePad Notes Export Cancelled."));
    QVERIFY(!QFile::exists(Path("family_Notes.HJT")));

    ExportNotes("rbExportAll");
    const QByteArray all = NotesOutline();
    QVERIFY(!all.isEmpty());

    // Nobody tagged: "Export Tagged records only" keeps nobody's notes,
    // "Exclude Tagged" keeps everybody's.
    w->Session().Markers().SetAllTags(false);
    ExportNotes("rbExportTagged");
    const QByteArray tagged = NotesOutline();
    QVERIFY(tagged.size() < all.size());
    ExportNotes("rbExcludeTagged");
    QCOMPARE(NotesOutline().size(), all.size());
  }
};

QTEST_MAIN(TestExportCommands)
#include "tst_exportcommands.moc"
