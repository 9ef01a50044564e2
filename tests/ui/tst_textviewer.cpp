// The note, source and citation viewer from the View menu, driven by name:
// the content, stepping and jumping by ID, Used By, the citation whose
// source is not in the file, View Source, and the note's name index with
// the exclusion list from the user's config folder.

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "gedcom/session/FileSession.h"
#include "model/JInd.h"
#include "ui/MainMenus.h"
#include "ui/TextViewers.h"
#include "ui/TfrmTextView.h"
#include "ui/TmainKXform.h"

using kx::ui::MenuItem;
using kx::ui::TfrmTextView;
using kx::ui::TmainKXform;

// Each test slot gets a fresh main window from init, working on its own copy of inlaws.ged in a
// temporary home; cleanup closes the file and drops the window.
class TestTextViewer : public QObject {
  Q_OBJECT

  QTemporaryDir home;
  // Held by pointer so init can build the window with start options, and cleanup can destroy it
  // once its viewer is gone.
  std::unique_ptr<TmainKXform> w;

  // Dereferences whatever the window reports as its open viewer, so it may only be called after a
  // View menu item has opened one.
  TfrmTextView& Viewer() { return *w->Viewers().OpenViewer(); }
  // Finds a viewer control by object name; it returns null when the viewer has no such child.
  template <class T> T* Control(const char* name) { return Viewer().findChild<T*>(name); }
  QStringList Lines(const char* list) {
    QStringList lines;
    auto* box = Control<QListWidget>(list);
    for (int row = 0; row < box->count(); ++row)
      lines << box->item(row)->text();
    return lines;
  }
  QString Content() { return Control<QPlainTextEdit>("memContents")->toPlainText(); }
  // Types an ID into the navigation box and presses Return, as a user jumping by ID does.
  void Jump(const QString& id) {
    auto* edit = Control<QLineEdit>("edtnav");
    edit->setText(id);
    QTest::keyClick(edit, Qt::Key_Return);
  }

private slots:
  void init() {
    // HOME points at the temporary folder, so the exclusion list written below is the one found
    // under .config/kinvex.
    qputenv("HOME", home.path().toLocal8Bit());
    QDir(home.path()).mkpath(".config/kinvex");
    QFile exclusions(home.filePath(".config/kinvex/ExclusionList.txt"));
    QVERIFY(exclusions.open(QIODevice::WriteOnly));
    exclusions.write("Met\r\nBoston\r\n");
    exclusions.close();
    // The test works on a copy in the temporary home, so the file under KINVEX_TEST_DATA is left
    // as it is.
    QFile::copy(KINVEX_TEST_DATA "/cli/inlaws.ged", home.filePath("inlaws.ged"));
    QFile ini(home.filePath("Kinvex.ini"));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("[USERSETTINGS]\r\nPromptSaveTags=0\r\n"); // the tags are not saved
    ini.close();
    kx::ui::StartOptions options;
    options.SettingsFile = home.filePath("Kinvex.ini").toStdString();
    options.AllowSplash = false;
    w = std::make_unique<TmainKXform>(options);
    w->show();
    // Every test starts with the file open; a failed open stops the test here.
    QVERIFY(w->OpenGedcomFile(home.filePath("inlaws.ged")));
  }
  void cleanup() {
    w->Session().CloseGedcomFile();
    // Polls until the viewer has gone, so the window is destroyed only once no viewer is left
    // open.
    QTRY_VERIFY(!w->Viewers().OpenViewer()); // closed with the file
    w.reset();
  }

  void noteWithUsedByAndItsNameIndex() {
    MenuItem(*w, "mnNoteViewer")->trigger();
    QCOMPARE(Viewer().windowTitle(), QString("Kinvex - Note Viewer"));
    QCOMPARE(Content(), QString("{N1} Met Mr. John Smith of Boston."));
    // The file holds one note, so the count reads 1 of 1 and Next is disabled.
    QCOMPARE(Control<QLabel>("lblIndexCount")->text(), QString("1 of 1"));
    QVERIFY(!Control<QPushButton>("btnNavNext")->isEnabled());
    // Used By lists each person referring to the note by name, with the ID in brackets.
    QCOMPARE(Lines("lbxPeople"), (QStringList{"Hal Reed [H]", "Sue Ward [S]"}));

    // The Used By pop-up: tag the selected, make the root of tree 1.
    auto* people = Control<QListWidget>("lbxPeople");
    // Selects Sue, the second row, so the Used By commands act on her alone.
    people->item(1)->setSelected(true);
    auto* popup = Viewer().findChild<QMenu*>("pmuUsedBy");
    QVERIFY(popup);
    auto item = [&](const char* name) {
      for (QAction* action : popup->actions())
        if (action->objectName() == name) return action;
      // The cast gives the lambda a single return type, QAction*, for both of its returns.
      return static_cast<QAction*>(nullptr);
    };
    item("pmiUsedByTag")->trigger();
    // Tag marks only the selected person: S is tagged and H is not.
    QVERIFY(w->Session().GetModel().Individuals.ItemOf("S")->Tagged);
    QVERIFY(!w->Session().GetModel().Individuals.ItemOf("H")->Tagged);
    item("pmiUsedByInvert")->trigger();
    // Invert flips the selection, leaving Hal selected and Sue not.
    QVERIFY(people->item(0)->isSelected() && !people->item(1)->isSelected());

    auto* index = Control<QPushButton>("btnViewSource");
    // On a note viewer this button opens the name index; the & marks its shortcut letter.
    QCOMPARE(index->text(), QString("Inde&x >>"));
    index->click();
    QCOMPARE(index->text(), QString("&Hide <<"));
    // Re-indexing gives one entry, with the indexed form before // and the note's original text in
    // brackets after it.
    Control<QPushButton>("btnReIndex")->click();
    QCOMPARE(Lines("lbxIndex"),
             QStringList{"Met John Smith of  Boston // [Met Mr. John Smith of Boston]"});
    Control<QListWidget>("lbxIndex")->setCurrentRow(0);
    // Choosing an index row selects the matching text in the contents.
    QCOMPARE(Control<QPlainTextEdit>("memContents")->textCursor().selectedText(),
             QString("Met Mr. John Smith of Boston"));
  }

  void citationsStepJumpAndShowTheirSource() {
    MenuItem(*w, "mnCiteViewer")->trigger();
    QCOMPARE(Viewer().windowTitle(), QString("Kinvex - Source Citation Viewer"));
    QVERIFY(Content().startsWith("{KXC0000000001} Source Description: {S1} Parish register"));
    QCOMPARE(Lines("lbxPeople"), QStringList{"Hal Reed [H]"});
    // At the first citation, First is disabled.
    QVERIFY(!Control<QPushButton>("btnNavFirst")->isEnabled());

    Control<QPushButton>("btnNavNext")->click();
    // Sue's birth cites S9, which the file does not hold.
    QVERIFY(Content().startsWith("{KXC0000000002} Source Description: {S9} \n\nCited As: "));
    // With no source in the file to show, View Source is disabled.
    QVERIFY(!Control<QPushButton>("btnViewSource")->isEnabled());

    Jump("nope");
    // An ID that matches nothing turns the navigation box red.
    QCOMPARE(Control<QLineEdit>("edtnav")->palette().color(QPalette::Base), QColor(Qt::red));
    Jump("KXC0000000003");
    QCOMPARE(Control<QLabel>("lblIndexCount")->text(), QString("3 of 3"));
    // The jump lands on the last citation, so Last is disabled; this citation is used by both Hal
    // and Sue.
    QVERIFY(!Control<QPushButton>("btnNavLast")->isEnabled());
    QCOMPARE(Lines("lbxPeople"), (QStringList{"Hal Reed [H]", "Sue Ward [S]"}));

    Control<QPushButton>("btnViewSource")->click();
    // View Source turns the same viewer into the source viewer for S1, the source this citation
    // cites.
    QCOMPARE(Viewer().windowTitle(), QString("Kinvex - Source Viewer"));
    QVERIFY(Content().startsWith("{S1} Parish register\n\nText: "));
    // Hal's own citation and the marriage's, once for each spouse.
    const QStringList cites = Lines("lbxCite");
    // Each line ends with the person it is for, so a citation shared by two people shows once for
    // each.
    QCOMPARE(cites.size(), 3);
    QVERIFY(cites[0].endsWith(" for Hal Reed") && cites[1].endsWith(" for Hal Reed"));
    QVERIFY(cites[2].endsWith(" for Sue Ward"));
  }
};

QTEST_MAIN(TestTextViewer)
#include "tst_textviewer.moc"
