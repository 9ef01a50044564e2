// The marker commands as a user meets them in the windows: the marker
// buttons of both windows, the Tag menu and its enabling, the person
// pop-up, the results view's items, autosave, the colour-code dialog and
// the tag lists with the question at close.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <filesystem>
#include <memory>

#include "browse/PersonPopup.h"
#include "gedcom/session/FileSession.h"
#include "markers/ColorCodes.h"
#include "model/JInd.h"
#include "services/base/Settings.h"
#include "tests/support/RecordingFrontEnd.h"
#include "tests/ui/support/DialogScript.h"
#include "tests/ui/support/WindowOnCopy.h"
#include "ui/main/MainMenus.h"
#include "ui/main/TmainKXform.h"
#include "ui/markers/TagMenu.h"
#include "ui/markers/TfrmColorCode.h"
#include "ui/panel/PersonPanel.h"
#include "ui/panel/PersonPopupMenu.h"
#include "ui/panel/TfrmAltInd.h"
#include "ui/results/ResultsPopupMenu.h"

using kx::test::WhenShows;
using kx::ui::MenuItem;

namespace {

// Every test except the comment test opens a copy of this file in init.
const QString kFamily = KINVEX_TEST_DATA "/mainwindow/family.ged";

// Typing as a keyboard with these letters does (QTest's key clicks know
// only ASCII).
void TypeText(QWidget* widget, const QString& text) {
  // Each character is sent as a press and release pair with key code 0 and the character as the
  // event text. A line edit inserts it as typed input, non-ASCII letters included.
  for (const QChar ch : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
    QApplication::sendEvent(widget, &release);
  }
}

// This arms a watcher for the next message box. If text is given, the box's text is copied out
// before the button is clicked, so a caller can check the question asked.
void AnswerNextMessage(QMessageBox::StandardButton button, QString* text = nullptr) {
  WhenShows<QMessageBox>([=](QMessageBox& box) {
    if (text) *text = box.text();
    box.button(button)->click();
  });
}

// Chooses file in the next file dialog; an empty name cancels it.
void ChooseInNextFileDialog(const QString& file) {
  // Callers arm this before the command that opens the dialog, as every test here does.
  WhenShows<QFileDialog>([=](QFileDialog& dialog) {
    if (file.isEmpty()) {
      dialog.reject();
      return;
    }
    // The dialog's own name box, as a user types into it.
    dialog.setDirectory(QFileInfo(file).absolutePath());
    // If the name box is missing, qFatal aborts the whole run rather than failing one test.
    auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
    if (!name) qFatal("no file name box");
    name->setText(QFileInfo(file).fileName());
    static_cast<QDialog&>(dialog).accept();
  });
}

// The tagged IDs are collected in model order and then sorted. The sort is lexical, so "0" comes
// before "I1" and "I10" before "I2", as the expected lists show.
QStringList TaggedIDs(kx::FileSession& s) {
  QStringList ids;
  const auto& people = s.GetModel().Individuals;
  for (int i = 0; i < people.Count(); ++i)
    if (people.Item(i)->Tagged) ids << QString::fromStdString(people.Item(i)->ID.str());
  ids.sort();
  return ids;
}

} // namespace

// Each test opens a fresh copy of the family file in init, and cleanup requires Finish to succeed.
// w, dir and gedcom come from WindowOnCopy.
class TestMarkers : public QObject, kx::test::WindowOnCopy {
  Q_OBJECT

  kx::FileSession& S() { return w->Session(); }
  // This assumes the ID exists in the loaded file, because ItemOf's result is dereferenced
  // unchecked.
  kx::JInd& Person(const char* id) { return *S().GetModel().Individuals.ItemOf(id); }
  // findChildren also reaches buttons of the alternate window. Comparing window() returns only the
  // button whose top-level window is the one asked for, or null.
  QToolButton* Button(QWidget& window, const char* name) {
    for (auto* button : window.findChildren<QToolButton*>(name))
      if (button->window() == &window) return button;
    return nullptr;
  }
  // A disabled item fails with its name, so no test fires a command the menu would not allow.
  // QVERIFY2 returns from Trigger only, so the calling test carries on.
  void Trigger(const char* item) {
    QAction* action = MenuItem(*w, item);
    QVERIFY2(action->isEnabled(), item);
    action->trigger();
  }
  // This recomputes the Tag menu's enabled states as opening the menu would, without showing it.
  void OpenTagMenu() { w->Tags().UpdateItems(); }

private slots:
  // Every test starts with I1 current in the main window.
  void init() {
    QVERIFY(OpenCopy(kFamily));
    S().Browse().GoToPersonID("I1", kx::WindowTarget::Main);
  }
  void cleanup() { QVERIFY(Finish()); }

  // Each marker button acts on the person of the window it sits in. These checks use I1, who is
  // current in the main window after init.
  void markerButtonsToggleThePersonOfTheirWindow() {
    QToolButton* tag = Button(*w, "btnTag");
    QVERIFY(tag && tag->isEnabled());
    // The icon is kept before the click so its cache key can show that tagging swaps the button's
    // picture.
    const QIcon before = tag->icon();
    tag->click();
    QVERIFY(Person("I1").Tagged);
    // TagListChanged records that tags are unsaved. closeAsksAboutUnsavedTags relies on it to ask
    // at close.
    QVERIFY(S().TagListChanged);
    QVERIFY(tag->icon().cacheKey() != before.cacheKey());
    Button(*w, "btnWatch")->click();
    QVERIFY(Person("I1").Watched);
    // Go To Bookmark stays disabled while nobody is bookmarked, and is enabled as soon as I1 gets
    // a bookmark.
    QVERIFY(!MenuItem(*w, "mnGoToBookmark")->isEnabled());
    Button(*w, "btnBkmark")->click();
    QVERIFY(S().GetModel().Bookmarks.ItemOf("I1"));
    QVERIFY(MenuItem(*w, "mnGoToBookmark")->isEnabled());
    // The bookmark or watch change starts the autosave timer.
    // autosaveWritesTheMarkersTenSecondsAfterAChange shows that a tag alone does not start it.
    QVERIFY(w->findChild<QTimer*>("autosaveTimer")->isActive());

    // The alternate window's buttons act on its own person.
    S().Browse().ShowPerson(&Person("I3"), kx::WindowTarget::Alternate);
    QVERIFY(w->AlternateWindow());
    Button(*w->AlternateWindow(), "btnTag")->click();
    Button(*w->AlternateWindow(), "btnBkmark")->click();
    QVERIFY(Person("I3").Tagged);
    QVERIFY(S().GetModel().Bookmarks.ItemOf("I3"));
    // I4 stays untagged, so the alternate window's Tag button changed only its own person, I3.
    QVERIFY(!Person("I4").Tagged);
    // The main window's Bookmark button toggles I1 off again. I3's bookmark, set from the
    // alternate window, is untouched.
    Button(*w, "btnBkmark")->click();
    QVERIFY(!S().GetModel().Bookmarks.ItemOf("I1"));
    w->AlternateWindow()->close();
  }

  // Each row gives a Tag menu item's object name and the sorted IDs expected afterwards. "0" is
  // the placeholder person. Invert with nobody tagged gives the same list as Tag All. Tag Family
  // and Parents adds "0" to the family's I1 to I4.
  void tagMenuItems_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QStringList>("tagged");
    QTest::newRow("all, the placeholder too")
        << "mnTagAll" << QStringList{"0", "I1", "I10", "I2", "I3", "I4"};
    QTest::newRow("invert nobody")
        << "mnInvertTags" << QStringList{"0", "I1", "I10", "I2", "I3", "I4"};
    QTest::newRow("family") << "mnTagFam" << QStringList{"I1", "I2", "I3", "I4"};
    QTest::newRow("family and the missing parents")
        << "mnTagFP" << QStringList{"0", "I1", "I2", "I3", "I4"};
  }
  // Every row starts with nobody tagged, because init opens a fresh copy of the file.
  void tagMenuItems() {
    QFETCH(QString, item);
    QFETCH(QStringList, tagged);
    OpenTagMenu();
    Trigger(qPrintable(item));
    QCOMPARE(TaggedIDs(S()), tagged);
    QVERIFY(S().TagListChanged);
  }

  // Tag All gives 0, I1, I10, I2, I3 and I4. Untag Family removes I1 to I4, which leaves {"0",
  // "I10"}. Untag All then empties the list.
  void untagItemsUndoTheirTagItems() {
    Trigger("mnTagAll");
    Trigger("mnUnTagFam");
    QCOMPARE(TaggedIDs(S()), (QStringList{"0", "I10"}));
    Trigger("mnUnTagAll");
    QCOMPARE(TaggedIDs(S()), QStringList{});
  }

  void tagMenuEnablesWhatCanBeDone() {
    OpenTagMenu();
    QVERIFY(!MenuItem(*w, "mnSaveTL")->isEnabled());
    QVERIFY(MenuItem(*w, "mnLoadTL")->isEnabled());
    QVERIFY(MenuItem(*w, "mnTagFam")->isEnabled());
    // No tree view hands in a tree list: its items stay disabled.
    for (const char* item : {"mnTagTree", "mnUnTagTS", "mnTagTree2", "mnUnTagTS2"})
      QVERIFY2(!MenuItem(*w, item)->isEnabled(), item);
    Button(*w, "btnTag")->click();
    OpenTagMenu();
    QVERIFY(MenuItem(*w, "mnSaveTL")->isEnabled());
  }

  // The View menu's marker lists show the people marked, and only them.
  void markerListsShowTheirPeople() {
    // The marks are set directly on the model, without the commands. The list commands read
    // whatever marks are there when they run.
    Person("I3").Tagged = true;
    Person("I2").Watched = true;
    auto& results = S().Results();
    // The ids lambda reads the person of each row of the results view, in row order.
    const auto ids = [&results] {
      QStringList listed;
      for (int row = 0; row < results.RowCount(); ++row)
        listed << QString::fromStdString(results.PersonAt(row)->ID.str());
      return listed;
    };
    Trigger("mnShowTagList");
    QCOMPARE(ids(), QStringList{"I3"});
    Trigger("mnWatchList");
    QCOMPARE(ids(), QStringList{"I2"});
    Person("I2").Watched = false;
    Trigger("mnShowUntagged");
    QCOMPARE(ids().size(), S().GetModel().Individuals.Count() - 2);
    QVERIFY(!ids().contains("I3"));
    QCOMPARE(MenuItem(*w, "mnBookmarkList")->text(), QString("Boo&kmark List"));
    Trigger("mnBookmarkList");
    QCOMPARE(ids(), QStringList());
    // Toggling a bookmark while the bookmark list is shown rebuilds that list. I3 is bookmarked
    // first, yet I1 is listed first.
    S().Markers().ToggleBookmark("I3");
    S().Markers().ToggleBookmark("I1");
    QCOMPARE(ids(), (QStringList{"I1", "I3"})); // the list follows the marks
    // Triggering Bookmark List again keeps the list shown rather than hiding it. The results
    // message counts the 2 rows.
    Trigger("mnBookmarkList");
    QCOMPARE(ids(), (QStringList{"I1", "I3"}));
    QCOMPARE(results.Message(), std::string("2 records found."));
  }

  void treeItemsActOnTheTreeListHandedIn() {
    // The tree holds a single entry, I3. TreeList returns it only for n == 1, so only the first
    // tree's items are enabled.
    std::vector<kx::JTreeInfo> tree(1);
    tree[0].Person = &Person("I3");
    w->Tags().TreeList = [&tree](int n) { return n == 1 ? &tree : nullptr; };
    OpenTagMenu();
    QVERIFY(MenuItem(*w, "mnTagTree")->isEnabled());
    QVERIFY(!MenuItem(*w, "mnTagTree2")->isEnabled());
    Trigger("mnTagTree");
    QCOMPARE(TaggedIDs(S()), QStringList{"I3"});
    Trigger("mnUnTagTree");
    QCOMPARE(TaggedIDs(S()), QStringList{});
    w->Tags().TreeList = nullptr;
  }

  void personPopupMarksThePersonChosen() {
    // The panel is chosen by its Main target, because an alternate window can hold a PersonPanel
    // of its own.
    auto* popup = w->findChild<kx::ui::PersonPopupMenu*>("pmuPerson");
    kx::ui::PersonPanel* panel = nullptr;
    for (auto* candidate : w->findChildren<kx::ui::PersonPanel*>())
      if (candidate->Target() == kx::WindowTarget::Main) panel = candidate;
    QVERIFY(popup && panel);
    // The father field of I3 is I1.
    S().Browse().GoToPersonID("I3", kx::WindowTarget::Main);
    // Father is opened with index -1, meaning no list row, at the window's centre. The pop-up's
    // person becomes I1, not the current I3.
    QVERIFY(popup->Open(*panel, kx::PopupField::Father, -1, w->geometry().center()));
    QCOMPARE(popup->Person(), &Person("I1"));
    for (const char* item : {"pmiPersonTag", "pmiPersonWatch", "pmiPersonBookmark"})
      kx::ui::MenuItem(*popup, item)->trigger();
    QVERIFY(popup->findChild<QMenu*>("pmuPersonColor"));
    // The colour submenu's item 4 sets code 4 on I1 and flags the colour codes as changed.
    kx::ui::MenuItem(*popup->findChild<QMenu*>("pmuPersonColor"), "pmiPersonColor4")->trigger();
    popup->close();
    QVERIFY(Person("I1").Tagged && Person("I1").Watched);
    QVERIFY(S().GetModel().Bookmarks.ItemOf("I1"));
    QCOMPARE(Person("I1").ColorCode, 4);
    QVERIFY(S().Changes().ColorCodesChanged());
    QVERIFY(!Person("I3").Tagged);
  }

  void resultsItemsActOnTheSelectedRows() {
    Trigger("mnNameList");
    auto* list = w->findChild<QTableView*>("lvResults");
    auto* menu = w->findChild<QMenu*>("pmuResults");
    QVERIFY(list && menu);
    const kx::ResultsState& results = S().Results();
    auto select = [&](std::initializer_list<const char*> ids) {
      list->clearSelection();
      for (int row = 0; row < results.RowCount(); ++row)
        for (const char* id : ids)
          if (results.PersonAt(row)->ID == id) {
            list->selectionModel()->setCurrentIndex(list->model()->index(row, 0),
                                                    QItemSelectionModel::NoUpdate);
            list->selectionModel()->select(list->model()->index(row, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
          }
    };
    select({"I2", "I10"});
    MenuItem(*menu, "pmiSRTag")->trigger();
    QCOMPARE(TaggedIDs(S()), (QStringList{"I10", "I2"}));
    select({"I2", "I10"});
    // The colour applies to every selected row, so both I2 and I10 end with code 2.
    MenuItem(*menu, "pmiSRColor2")->trigger();
    QCOMPARE(Person("I2").ColorCode, 2);
    QCOMPARE(Person("I10").ColorCode, 2);
    select({"I10"});
    MenuItem(*menu, "pmiSRUnTag")->trigger();
    QCOMPARE(TaggedIDs(S()), QStringList{"I2"});
    // I2 is made watched directly. The bookmark toggle then rebuilds the list, and the armed
    // watcher would catch any message box the rebuild raised.
    Person("I2").Watched = true;
    // The list made again after a marker change is the same list: the
    // watched person is not announced again (a message would stay open).
    QString announced;
    QPointer<QTimer> watch = WhenShows<QMessageBox>([&announced](QMessageBox& box) {
      announced = box.text();
      box.button(QMessageBox::Ok)->click();
    });
    S().Markers().ToggleBookmark("I2");
    // Deleting the watcher disarms it so a later box isn't caught. The QPointer is null if it had
    // already fired, and deleting null does nothing.
    delete watch;
    QCOMPARE(announced, QString());
    select({"I2"});
    MenuItem(*menu, "pmiSRWatchOff")->trigger();
    select({"I2"});
    MenuItem(*menu, "pmiSRBookmarkOff")->trigger();
    QVERIFY(!Person("I2").Watched);
    QVERIFY(!S().GetModel().Bookmarks.ItemOf("I2"));
    // Without a focused row the items do nothing.
    list->setCurrentIndex({});
    list->clearSelection();
    // With no current row and no selection, colour 0 leaves I2 at code 2.
    MenuItem(*menu, "pmiSRColor0")->trigger();
    QCOMPARE(Person("I2").ColorCode, 2);
  }

  void autosaveWritesTheMarkersTenSecondsAfterAChange() {
    auto* timer = w->findChild<QTimer*>("autosaveTimer");
    // The 10000 ms interval is cut to 20 ms so that QTRY_VERIFY's polling sees the write quickly.
    QCOMPARE(timer->interval(), 10000);
    timer->setInterval(20);
    Button(*w, "btnTag")->click(); // tags do not start it
    QVERIFY(!timer->isActive());
    Button(*w, "btnBkmark")->click();
    QVERIFY(timer->isActive());
    // The marker file is the GEDCOM path with ".KX" appended.
    QTRY_VERIFY(QFileInfo::exists(gedcom + ".KX"));
    QVERIFY(w->statusBar()->currentMessage().startsWith("Autosave at "));
    // Once the markers are written the timer has stopped, ready for the next change to start it.
    QVERIFY(!timer->isActive());
  }

  void colorCodeDialog() {
    // The dialog edits codes[2] in place and also writes the code to the settings.
    std::vector<kx::JColorCode> codes = kx::MakeColorCodes();
    kx::Settings& settings = w->GetSettings();
    {
      kx::ui::TfrmColorCode dialog(codes, 2, settings, w.get());
      QCOMPARE(dialog.windowTitle(), QString("Kinvex Color Code"));
      // Before any edit the dialog shows code 2's reset values.
      QCOMPARE(dialog.Values(), kx::ResetDialogValues(2));
      // Each colour chooser's answer is armed before the click that opens the chooser.
      WhenShows<QColorDialog>([](QColorDialog& chooser) {
        chooser.setCurrentColor(QColor(255, 0, 0));
        chooser.accept();
      });
      kx::test::Click(dialog, "pnlBtnBack");
      WhenShows<QColorDialog>([](QColorDialog& chooser) {
        chooser.setCurrentColor(QColor(0x12, 0x34, 0x56));
        chooser.accept();
      });
      kx::test::Click(dialog, "pnlBtnFore");
      kx::test::Type(dialog, "edtName", "Done");
      kx::test::Click(dialog, "cbxBold");
      kx::test::Click(dialog, "btnOK");
      QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
    // Red is stored by name. The other colour is stored as "$00" followed by the bytes 56, 34, 12,
    // the reverse of the red, green, blue order it was chosen in (0x12, 0x34, 0x56).
    QCOMPARE(codes[2].BackColor.str(), std::string("clRed"));
    QCOMPARE(codes[2].FontColor.str(), std::string("$00563412"));
    QCOMPARE(codes[2].Name.str(), std::string("Done"));
    QVERIFY(codes[2].Bold);
    // Setting keys carry the code number as a suffix: BG2 for the background, NM2 for the name.
    QCOMPARE(settings.GetSetting("ColorCodeBG2"), std::string("clRed"));
    QCOMPARE(settings.GetSetting("ColorCodeNM2"), std::string("Done"));

    // Cancel keeps the code; Reset then a cleared name gives the number.
    {
      kx::ui::TfrmColorCode dialog(codes, 2, settings, w.get());
      kx::test::Type(dialog, "edtName", "Other");
      // Cancel drops the typed "Other", so codes[2] keeps "Done".
      kx::test::Click(dialog, "btnCancel");
    }
    QCOMPARE(codes[2].Name.str(), std::string("Done"));
    {
      kx::ui::TfrmColorCode dialog(codes, 2, settings, w.get());
      // Reset restores the DEFAULT background and a non-bold font. A name of only spaces falls
      // back to the code's number, "2".
      kx::test::Click(dialog, "btnReset");
      kx::test::Type(dialog, "edtName", "  ");
      kx::test::Click(dialog, "btnOK");
    }
    QCOMPARE(codes[2].BackColor.str(), std::string("DEFAULT"));
    QCOMPARE(codes[2].Name.str(), std::string("2"));
    QVERIFY(!codes[2].Bold);
  }

  void tagListSavedAndLoadedThroughTheMenu() {
    Trigger("mnTagFam");
    // dir is the temporary folder that holds the copied file, so the list is saved beside it.
    const QString list = dir->filePath("family.TGL");
    ChooseInNextFileDialog(list);
    OpenTagMenu();
    Trigger("mnSaveTL");
    QVERIFY(QFileInfo::exists(list));
    // Saving the list clears TagListChanged.
    QVERIFY(!S().TagListChanged);
    Trigger("mnUnTagAll");
    // A cancelled dialog changes nothing.
    ChooseInNextFileDialog({});
    Trigger("mnLoadTL");
    QCOMPARE(TaggedIDs(S()), QStringList{});
    ChooseInNextFileDialog(list);
    Trigger("mnLoadTL");
    // Loading restores exactly the family's tags that were saved.
    QCOMPARE(TaggedIDs(S()), (QStringList{"I1", "I2", "I3", "I4"}));
  }

  void closeAsksAboutUnsavedTags() {
    // Tagging I1 sets TagListChanged, so closing asks about saving a tag list.
    Button(*w, "btnTag")->click();
    QString question;
    AnswerNextMessage(QMessageBox::Cancel, &question);
    // Cancel makes CloseGedcomFile return false, and the file stays open.
    QVERIFY(!w->CloseGedcomFile());
    QCOMPARE(question, QString("There are unsaved Tags currently set.  Save a Tag list?"));
    QVERIFY(S().FileOpen());
    // Yes, then the save dialog cancelled: still open, no tags lost.
    AnswerNextMessage(QMessageBox::Yes);
    ChooseInNextFileDialog({});
    QVERIFY(!w->CloseGedcomFile());
    QVERIFY(S().FileOpen());
    const QString list = dir->filePath("atclose.TGL");
    AnswerNextMessage(QMessageBox::Yes);
    ChooseInNextFileDialog(list);
    // Yes with a file chosen saves the list and then closes the file.
    QVERIFY(w->CloseGedcomFile());
    QVERIFY(!S().FileOpen());
    QFile file(list);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Line index 1 of the saved list is "I1". Splitting on '\n' leaves the '\r' of a CRLF line
    // end.
    QCOMPARE(file.readAll().split('\n').at(1), QByteArray("I1\r"));
  }

  // A folder that cannot be written (read-only media, a share): the markers
  // go to the data folder, the user is told where, and once the folder can
  // be written again every marker is back and moves beside the file.
  void markersOfAReadOnlyFolderComeBackWhenItIsWritable() {
    // The temporary folder stands in as the data folder and is removed when the test ends.
    QTemporaryDir data;
    // Root writes into any folder: the folder's own permission bits decide.
    S().MarkerState().IsFolderWritable = [](const std::filesystem::path& folder) {
      return (QFileInfo(QString::fromStdString(folder.string())).permissions() &
              QFile::WriteOwner) != 0;
    };
    S().MarkerState().DataFolder = data.path().toStdString();
    // The file is closed before the folder's write bits are cleared, so the reopen meets a folder
    // it cannot write.
    QVERIFY(CloseFile());
    const QFile::Permissions writable = QFile(dir->path()).permissions();
    QVERIFY(QFile(dir->path())
                .setPermissions(writable & ~(QFile::WriteOwner | QFile::WriteUser |
                                             QFile::WriteGroup | QFile::WriteOther)));
    QVERIFY(w->OpenGedcomFile(gedcom));
    S().Browse().GoToPersonID("I1", kx::WindowTarget::Main);
    Button(*w, "btnWatch")->click();
    Button(*w, "btnBkmark")->click();
    auto* comment = w->findChild<QLineEdit*>("edtUser");
    comment->setFocus();
    QTest::keyClicks(comment, "made while read-only");
    QVERIFY(CloseFile());
    // No ".KX" file lies beside the file, and exactly one file was written to the data folder.
    QVERIFY(!QFileInfo::exists(gedcom + ".KX"));
    QCOMPARE(QDir(data.path()).entryList(QDir::Files).size(), 1);

    QVERIFY(QFile(dir->path()).setPermissions(writable));
    // The reopen reads the watch, the bookmark and the comment back from the data folder.
    QVERIFY(w->OpenGedcomFile(gedcom));
    QVERIFY(Person("I1").Watched);
    QCOMPARE(S().GetModel().Bookmarks.Count(), 1);
    QCOMPARE(QString::fromStdString(Person("I1").UserComment.str()),
             QString("made while read-only"));
    QVERIFY(CloseFile());
    QVERIFY(QFileInfo::exists(gedcom + ".KX"));
    // On close the markers are written beside the file and the data folder is left empty.
    QCOMPARE(QDir(data.path()).entryList(QDir::Files).size(), 0);
  }

  // 225 characters are kept whole, however many bytes they take; letters
  // an ANSI file cannot hold are pointed out as they are typed.
  void commentsKeepTheirCharacters() {
    // The family copy opened by init is finished first, so the long-ID file can be opened in its
    // place.
    QVERIFY(Finish());
    QVERIFY(OpenCopy(KINVEX_TEST_DATA "/markers/longids.ged"));
    S().Browse().GoToPersonID("I2222222222222222222", kx::WindowTarget::Main);
    auto* comment = w->findChild<QLineEdit*>("edtUser");
    comment->setFocus();
    // 300 characters are typed. After the close and reopen only the first 225 are kept.
    TypeText(comment, QString(300, QChar(0x00E9)));
    QVERIFY(CloseFile());
    QVERIFY(w->OpenGedcomFile(gedcom));
    S().Browse().GoToPersonID("I2222222222222222222", kx::WindowTarget::Main);
    QCOMPARE(comment->text(), QString(225, QChar(0x00E9)));
    QVERIFY(Finish());

    QVERIFY(OpenCopy(kFamily));
    S().Browse().GoToPersonID("I1", kx::WindowTarget::Main);
    comment = w->findChild<QLineEdit*>("edtUser");
    comment->setFocus();
    // "ł" and "Ж" are outside the family file's character set. The tooltip names them and shows
    // them as "?" in the kept text.
    TypeText(comment, QString::fromUtf8("Wroc\u0142aw \u0416"));
    const QString expected = QString::fromUtf8(
        "This file's character set cannot hold \u201C\u0142\u0416\u201D: the comment will be "
        "kept as \u201CWroc?aw ?\u201D.");
    QCOMPARE(comment->toolTip(), expected);
  }
};

QTEST_MAIN(TestMarkers)
#include "tst_markers.moc"
