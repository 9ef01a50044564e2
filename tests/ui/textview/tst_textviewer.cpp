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
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QUrl>
#include <QtTest>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "browse/BrowseSession.h"
#include "gedcom/session/FileSession.h"
#include "model/JInd.h"
#include "tests/ui/support/WindowOnCopy.h"
#include "ui/desktop/ShellOpen.h"
#include "ui/main/MainMenus.h"
#include "ui/main/TmainKXform.h"
#include "ui/panel/AttachmentMenu.h"
#include "ui/results/TTextFindDialog.h"
#include "ui/textview/TextViewers.h"
#include "ui/textview/TfrmTextView.h"

using kx::ui::MenuItem;
using kx::ui::ShellOpen;
using kx::ui::TfrmTextView;

class TestTextViewer : public QObject, kx::test::WindowOnCopy {
  Q_OBJECT

  QStringList messages;                       // message boxes shown
  QList<QMessageBox::StandardButton> answers; // the next answers (default OK)
  QStringList opened, started;                // what went to the desktop
  ShellOpen::Opener before;

  TfrmTextView& Viewer() { return *w->Viewers().OpenViewer(); }
  template <class T> T* Control(const char* name) { return Viewer().findChild<T*>(name); }
  QStringList Lines(const char* list) {
    QStringList lines;
    auto* box = Control<QListWidget>(list);
    for (int row = 0; row < box->count(); ++row)
      lines << box->item(row)->text();
    return lines;
  }
  QString Content() { return Control<QPlainTextEdit>("memContents")->toPlainText(); }
  bool Shown(const char* name) { return Viewer().findChild<QWidget*>(name)->isVisible(); }
  // Double click and pop-up on a line of a list.
  void DoubleClick(QListWidget* list, int row) { emit list->itemDoubleClicked(list->item(row)); }
  QMenu* PopupOn(QListWidget* list, int row) {
    emit list->customContextMenuRequested(list->visualItemRect(list->item(row)).center());
    return w->findChild<QMenu*>("pmuAttach");
  }
  QAction* Item(QMenu* menu, const char* name) {
    for (QAction* action : menu->actions())
      if (action->objectName() == name) return action;
    return nullptr;
  }
  // The viewer is a tool window: the offscreen platform leaves the main
  // window active unless told.
  void ActivateViewer() {
    QApplication::setActiveWindow(&Viewer());
    QTRY_COMPARE(QApplication::activeWindow(), &Viewer());
  }
  void OpenViewerFile() {
    QVERIFY(w->OpenGedcomFile(Path("viewer.ged")));
    QTRY_VERIFY(w->Session().Stats().StatsReady);
  }
  void Jump(const QString& id) {
    auto* edit = Control<QLineEdit>("edtnav");
    edit->setText(id);
    QTest::keyClick(edit, Qt::Key_Return);
  }

private slots:
  void initTestCase() {
    before = ShellOpen::SetOpener([this](const QUrl& url) {
      opened << url.toString();
      return true;
    });
  }
  void cleanupTestCase() { ShellOpen::SetOpener(before); }

  void init() {
    // The tags are not saved.
    QVERIFY(CopyFixtures({KINVEX_TEST_DATA "/cli/inlaws.ged", KINVEX_TEST_DATA "/ui/viewer.ged"},
                         "PromptSaveTags=0\r\n"));
    qputenv("HOME", dir->path().toLocal8Bit());
    QDir(dir->path()).mkpath(".config/kinvex");
    QFile exclusions(Path(".config/kinvex/ExclusionList.txt"));
    QVERIFY(exclusions.open(QIODevice::WriteOnly));
    exclusions.write("Met\r\nBoston\r\n");
    exclusions.close();
    ShowWindow();
    QVERIFY(w->OpenGedcomFile(gedcom));
    messages.clear();
    answers.clear();
    opened.clear();
    started.clear();
    kx::ui::AttachmentMenu& attachments = w->Viewers().Attachments();
    attachments.StartProgram = [this](const QString& program, const QStringList& arguments) {
      started << program + " " + arguments.join(' ');
      return true;
    };
    auto* timer = new QTimer(w.get());
    connect(timer, &QTimer::timeout, this, [this] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        messages << box->text();
        const auto answer = answers.isEmpty() ? QMessageBox::Ok : answers.takeFirst();
        QAbstractButton* button = box->button(answer);
        (button ? button : box->buttons().first())->click();
      }
    });
    timer->start(10);
  }
  void cleanup() {
    QVERIFY(CloseFile());
    QTRY_VERIFY(!w->Viewers().OpenViewer()); // closed with the file
    Finish();
  }

  void noteWithUsedByAndItsNameIndex() {
    MenuItem(*w, "mnNoteViewer")->trigger();
    QCOMPARE(Viewer().windowTitle(), QString("Kinvex - Note Viewer"));
    QCOMPARE(Content(), QString("{N1} Met Mr. John Smith of Boston."));
    QCOMPARE(Control<QLabel>("lblIndexCount")->text(), QString("1 of 1"));
    QVERIFY(!Control<QPushButton>("btnNavNext")->isEnabled());
    QCOMPARE(Lines("lbxPeople"), (QStringList{"Hal Reed [H]", "Sue Ward [S]"}));

    // The Used By pop-up: tag the selected, make the root of tree 1.
    auto* people = Control<QListWidget>("lbxPeople");
    people->item(1)->setSelected(true);
    auto* popup = Viewer().findChild<QMenu*>("pmuUsedBy");
    QVERIFY(popup);
    auto item = [&](const char* name) {
      for (QAction* action : popup->actions())
        if (action->objectName() == name) return action;
      return static_cast<QAction*>(nullptr);
    };
    item("pmiUsedByTag")->trigger();
    QVERIFY(w->Session().GetModel().Individuals.ItemOf("S")->Tagged);
    QVERIFY(!w->Session().GetModel().Individuals.ItemOf("H")->Tagged);
    item("pmiUsedByInvert")->trigger();
    QVERIFY(people->item(0)->isSelected() && !people->item(1)->isSelected());

    auto* index = Control<QPushButton>("btnViewSource");
    QCOMPARE(index->text(), QString("Inde&x >>"));
    index->click();
    QCOMPARE(index->text(), QString("&Hide <<"));
    Control<QPushButton>("btnReIndex")->click();
    QCOMPARE(Lines("lbxIndex"),
             QStringList{"Met John Smith of  Boston // [Met Mr. John Smith of Boston]"});
    Control<QListWidget>("lbxIndex")->setCurrentRow(0);
    QCOMPARE(Control<QPlainTextEdit>("memContents")->textCursor().selectedText(),
             QString("Met Mr. John Smith of Boston"));
  }

  void citationsStepJumpAndShowTheirSource() {
    MenuItem(*w, "mnCiteViewer")->trigger();
    QCOMPARE(Viewer().windowTitle(), QString("Kinvex - Source Citation Viewer"));
    QVERIFY(Content().startsWith("{KXC0000000001} Source Description: {S1} Parish register"));
    QCOMPARE(Lines("lbxPeople"), QStringList{"Hal Reed [H]"});
    QVERIFY(!Control<QPushButton>("btnNavFirst")->isEnabled());

    Control<QPushButton>("btnNavNext")->click();
    // Sue's birth cites S9, which the file does not hold.
    QVERIFY(Content().startsWith("{KXC0000000002} Source Description: {S9} \n\nCited As: "));
    QVERIFY(!Control<QPushButton>("btnViewSource")->isEnabled());

    Jump("nope");
    QCOMPARE(Control<QLineEdit>("edtnav")->palette().color(QPalette::Base), QColor(Qt::red));
    Jump("KXC0000000003");
    QCOMPARE(Control<QLabel>("lblIndexCount")->text(), QString("3 of 3"));
    QVERIFY(!Control<QPushButton>("btnNavLast")->isEnabled());
    QCOMPARE(Lines("lbxPeople"), (QStringList{"Hal Reed [H]", "Sue Ward [S]"}));

    Control<QPushButton>("btnViewSource")->click();
    QCOMPARE(Viewer().windowTitle(), QString("Kinvex - Source Viewer"));
    QVERIFY(Content().startsWith("{S1} Parish register\n\nText: "));
    // Hal's own citation and the marriage's, once for each spouse.
    const QStringList cites = Lines("lbxCite");
    QCOMPARE(cites.size(), 3);
    QVERIFY(cites[0].endsWith(" for Hal Reed") && cites[1].endsWith(" for Hal Reed"));
    QVERIFY(cites[2].endsWith(" for Sue Ward"));
  }

  // A source names its repository from the file's REPO record, with the
  // call number of the source's REPO line; without a REPO line the line
  // stays empty.
  void sourceNamesItsRepository() {
    OpenViewerFile();
    MenuItem(*w, "mnSourceViewer")->trigger();
    QVERIFY(Content().endsWith("\n\nRepository: "));
    Jump("S2");
    QCOMPARE(Content(), QString("{S2} Unused book\n\nText: \n\nAuthor: \n\nPublication: "
                                "\n\nRepository: Boston Public Library (Call Number: 929.3 LEE)"));
  }

  // The record layout comes back after the people list of a surname, with
  // the widths and the docked tabs of the record layout.
  void layoutResetsAfterTheOtherLayouts() {
    OpenViewerFile();
    QVERIFY(w->Session().Find().SurnameDistribution(w->Session().Stats().StatsReady));
    auto* results = w->findChild<QTableView*>("lvResults");
    QCOMPARE(results->model()->index(0, 0).data().toString(), QString("Lee"));
    emit results->doubleClicked(results->model()->index(0, 0));
    QVERIFY(w->Viewers().OpenViewer());
    QCOMPARE(Viewer().windowTitle(), QString("Kinvex - Surname Distribution"));
    QCOMPARE(Lines("lbxPeople"),
             (QStringList{"Ann Lee [I1] (1850-)", "Eve lee [I3] (-1920)", "Tom Lee [I2] (-)"}));
    QVERIFY(!Shown("memContents") && !Shown("pnlNav") && Shown("lbxPeople"));
    // Its people are people of the Used By list: a double click shows one.
    DoubleClick(Control<QListWidget>("lbxPeople"), 1);
    QCOMPARE(w->Session().Browse().CurrentPerson()->ID.str(), std::string("I3"));

    MenuItem(*w, "mnNoteViewer")->trigger();
    QCOMPARE(Viewer().windowTitle(), QString("Kinvex - Note Viewer"));
    QVERIFY(Shown("memContents") && Shown("pnlNav") && Shown("tabsBottom"));
    // 339 pixels, or what the navigation bar needs in this style.
    const int narrow = std::max(339, Viewer().minimumSizeHint().width());
    QVERIFY(narrow < 400);
    QCOMPARE(Viewer().width(), narrow);
    QCOMPARE(Control<QSplitter>("splContent")->sizes().at(1), 100);
    auto* tabs = Control<QTabWidget>("tabsBottom");
    QVERIFY(tabs->tabBar()->isVisible());
    QCOMPARE(tabs->tabText(0), QString("Used By"));
    QVERIFY(tabs->isTabVisible(0) && !tabs->isTabVisible(1) && !tabs->isTabVisible(3));

    auto* index = Control<QPushButton>("btnViewSource");
    index->click();
    QCOMPARE(Viewer().width(), 680);
    QVERIFY(Shown("pnlIndex"));
    Control<QPushButton>("btnIndexDone")->click();
    QVERIFY(!Shown("pnlIndex"));
    QCOMPARE(index->text(), QString("Inde&x >>"));
    index->click();
    index->click();
    QVERIFY(std::abs(Viewer().width() - std::max(340, narrow)) <= 2);

    // Another kind: the layout is reset, the index panel and its button go.
    index->click();
    MenuItem(*w, "mnSourceViewer")->trigger();
    QVERIFY(!Shown("pnlIndex") && !Shown("btnViewSource"));
    QApplication::processEvents(); // four tabs: the window stays narrow
    QCOMPARE(Viewer().width(), std::max(339, Viewer().minimumSizeHint().width()));
    QVERIFY(Viewer().width() <= narrow);
    QVERIFY(tabs->isTabVisible(1) && tabs->isTabVisible(2) && tabs->isTabVisible(3));
  }

  // The attachment tab: double click and the pop-up go to the desktop
  // through the seam; the notes show in the text layout.
  void attachmentsOpenThroughTheDesktop() {
    OpenViewerFile();
    MenuItem(*w, "mnSourceViewer")->trigger();
    auto* list = Control<QListWidget>("lbxAttach");
    QCOMPARE(Lines("lbxAttach"), (QStringList{"Archive page", "[N] Letter scan"}));
    QVERIFY(!Control<QTabWidget>("tabsBottom")->tabIcon(2).isNull());
    Control<QTabWidget>("tabsBottom")->setCurrentIndex(2);

    DoubleClick(list, 0);
    QCOMPARE(opened, QStringList{"http://example.org/letters"});
    QMenu* menu = PopupOn(list, 0);
    QVERIFY(menu && menu->isVisible());
    QVERIFY(!Item(menu, "pmiAttNotepad")->isEnabled() && !Item(menu, "pmiAttExplore")->isEnabled());
    QVERIFY(!Item(menu, "pmiAttNotes")->isEnabled());
    menu->hide();

    // The scan is not there: asked, and No opens nothing.
    opened.clear();
    answers << QMessageBox::No;
    DoubleClick(list, 1);
    QCOMPARE(messages.takeLast(),
             QString("The attachment does not appear to exist.  Try to open anyway?"));
    QVERIFY(opened.isEmpty());
    // Beside the GEDCOM file it is found.
    QFile scan(Path("scan.jpg"));
    QVERIFY(scan.open(QIODevice::WriteOnly));
    scan.close();
    DoubleClick(list, 1);
    QCOMPARE(opened, QStringList{QUrl::fromLocalFile(Path("scan.jpg")).toString()});

    menu = PopupOn(list, 1);
    QVERIFY(Item(menu, "pmiAttNotepad")->isEnabled() && Item(menu, "pmiAttNotes")->isEnabled());
    Item(menu, "pmiAttInfo")->trigger();
    QCOMPARE(messages.takeLast().remove('\r'),
             QString("Attachment Information:\n\nTitle: Letter scan\nFormat: jpg\nLink: "
                     "scan.jpg\nNotes: 1\nID: KXA0000000003"));
    opened.clear();
    Item(menu, "pmiAttExplore")->trigger();
    QCOMPARE(opened, QStringList{QUrl::fromLocalFile(QDir(dir->path()).absolutePath()).toString()});
    w->GetSettings().SetSetting("Editor", "myeditor");
    Item(menu, "pmiAttNotepad")->trigger();
    QCOMPARE(started, QStringList{"myeditor " + Path("scan.jpg")});

    Item(menu, "pmiAttNotes")->trigger();
    QCOMPARE(Viewer().windowTitle(), QString("Kinvex - Attachment Notes"));
    QCOMPARE(Content(), QString("{N2} The farm in 1890."));
    QVERIFY(Shown("memContents") && !Shown("pnlNav") && !Shown("tabsBottom"));

    // The person panel's attachments use the same menu.
    opened.clear();
    QDir(dir->path()).mkpath("photos");
    QFile farm(Path("photos/farm.jpg"));
    QVERIFY(farm.open(QIODevice::WriteOnly));
    farm.close();
    w->Session().Browse().GoToPersonID("I1", kx::WindowTarget::Main);
    auto* page = w->findChild<QWidget*>("TabSheetAtt");
    w->findChild<QTabWidget*>("PageControl1")->setCurrentWidget(page);
    auto* panelList = page->findChild<QListWidget*>("lbxAttach");
    QCOMPARE(panelList->count(), 1);
    panelList->setCurrentRow(0);
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    QTest::mouseDClick(panelList->viewport(), Qt::LeftButton, {},
                       panelList->visualItemRect(panelList->item(0)).center());
    QCOMPARE(opened, QStringList{QUrl::fromLocalFile(Path("photos/farm.jpg")).toString()});
    QVERIFY(!messages.contains("This feature is not yet available."));
  }

  // A link from the file to something that runs is opened only when the
  // user says so, after a question naming the file.
  void programsAreOpenedOnlyAfterAsking_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("executable");
    QTest::addColumn<bool>("asked");
    QTest::newRow("picture") << QByteArray("\xff\xd8\xff\xe0") << false << false;
    QTest::newRow("executable bit") << QByteArray("\xff\xd8\xff\xe0") << true << true;
    QTest::newRow("script") << QByteArray("#!/bin/sh\nrm -rf ~\n") << false << true;
  }
  void programsAreOpenedOnlyAfterAsking() {
    QFETCH(QByteArray, content);
    QFETCH(bool, executable);
    QFETCH(bool, asked);
    OpenViewerFile();
    MenuItem(*w, "mnSourceViewer")->trigger();
    auto* list = Control<QListWidget>("lbxAttach");
    Control<QTabWidget>("tabsBottom")->setCurrentIndex(2);
    QFile scan(Path("scan.jpg"));
    QVERIFY(scan.open(QIODevice::WriteOnly));
    scan.write(content);
    scan.close();
    if (executable) scan.setPermissions(scan.permissions() | QFile::ExeOwner);
    const QString question = "This attachment is a program, a script or a desktop launcher:\n" +
                             Path("scan.jpg") + "\n\nOpening it may run it. Open it anyway?";
    for (auto answer : {QMessageBox::No, QMessageBox::Yes}) {
      opened.clear();
      messages.clear();
      answers << answer;
      DoubleClick(list, 1);
      QCOMPARE(messages, asked ? QStringList{question} : QStringList());
      if (!asked) answers.clear();
      QCOMPARE(opened.size(), answer == QMessageBox::Yes || !asked ? 1 : 0);
    }
  }

  void runnableFiles() {
    const QString folder = dir->path();
    auto make = [&](const QString& name, const QByteArray& bytes) {
      QFile file(folder + "/" + name);
      file.open(QIODevice::WriteOnly);
      file.write(bytes);
      return file.fileName();
    };
    using kx::ui::AttachmentMenu;
    QVERIFY(AttachmentMenu::RunsWhenOpened(make("run.desktop", "[Desktop Entry]\nExec=x\n")));
    QVERIFY(AttachmentMenu::RunsWhenOpened(make("setup.exe", "MZ\x90\x00")));
    QVERIFY(AttachmentMenu::RunsWhenOpened(make("job.sh", "echo hi\n")));
    QVERIFY(!AttachmentMenu::RunsWhenOpened(make("letter.txt", "Dear John\n")));
    QVERIFY(!AttachmentMenu::RunsWhenOpened(make("scan.png", "\x89PNG\r\n")));
    QVERIFY(!AttachmentMenu::RunsWhenOpened(folder)); // a folder is explored, never run
  }

  // Ctrl+S opens the main window's find dialog over the viewer's memo that
  // has the focus; entering a memo makes it the dialog's target.
  void ctrlSFindsInTheViewer() {
    OpenViewerFile();
    MenuItem(*w, "mnNoteViewer")->trigger();
    ActivateViewer();
    auto* contents = Control<QPlainTextEdit>("memContents");
    contents->setFocus();
    QTest::keyClick(contents, Qt::Key_S, Qt::ControlModifier);
    auto* finder = w->findChild<kx::ui::TTextFindDialog*>("TTextFindDialog");
    QVERIFY(finder->isVisible());
    QCOMPARE(finder->SourceMark(), 1);
    QTest::keyClicks(finder->findChild<QLineEdit*>("edtFindWhat"), "ann lee");
    QVERIFY(finder->FindNext());
    QVERIFY(finder->FindNext());
    QCOMPARE(contents->textCursor().selectedText(), QString("Ann Lee"));
    QVERIFY(contents->textCursor().position() > 30); // the second one, on the next line

    MenuItem(*w, "mnSourceViewer")->trigger();
    auto* tabs = Control<QTabWidget>("tabsBottom");
    tabs->setCurrentIndex(1);
    ActivateViewer();
    Control<QPlainTextEdit>("memNotes")->setFocus();
    QTRY_COMPARE(finder->SourceMark(), 2);

    Viewer().close();
    QTRY_VERIFY(!w->Viewers().OpenViewer());
    QVERIFY(!finder->isVisible());
    QCOMPARE(finder->SourceMark(), 0);
  }
};

QTEST_MAIN(TestTextViewer)
#include "tst_textviewer.moc"
