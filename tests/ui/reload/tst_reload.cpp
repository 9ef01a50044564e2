// The open file changed on disk: the reload bar above the person panel,
// its Reload and Ignore, and the "ReloadOnChange" choices. The file is
// changed as editors save it: written in place, or written beside it and
// renamed over it. A reload must come back to the same person, history
// and tree root, and keep the markers and the tags.

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QSignalSpy>
#include <QtTest>

#include <cstdio>

#include "gedcom/session/FileSession.h"
#include "model/JInd.h"
#include "tests/ui/support/WindowOnCopy.h"
#include "trees/view/TreeViewState.h"
#include "ui/main/TmainKXform.h"
#include "ui/reload/FileWatch.h"
#include "ui/treeview/TreeViewPane.h"
#include "ui/treeview/TreeViews.h"

namespace {

const QString kFamily = KINVEX_TEST_DATA "/ui/family.ged";
const QString kArchive = KINVEX_TEST_DATA "/gedcom7/family.gdz";
// The debounce waits for a quiet second; a busy machine may take longer.
constexpr int kWait = 15000;

enum class Save { InPlace, ByRename };

// The fixture with "Thomas /Walker/" renamed to surname, and without
// Jane (I6) and her place in her parents' family when dropJane is set.
QByteArray EditedFamily(const QByteArray& surname, bool dropJane = false) {
  QFile in(kFamily);
  if (!in.open(QIODevice::ReadOnly)) return {};
  QByteArray text = in.readAll();
  text.replace("1 NAME Thomas /Walker/", "1 NAME Thomas /" + surname + "/");
  if (dropJane) {
    const qsizetype start = text.indexOf("0 @I6@ INDI");
    const qsizetype end = text.indexOf("\n0 ", start);
    text.remove(start, end + 1 - start);
    const qsizetype child = text.indexOf("1 CHIL @I6@");
    text.remove(child, text.indexOf('\n', child) + 1 - child);
  }
  return text;
}

bool SaveAs(const QString& path, const QByteArray& text, Save how) {
  if (how == Save::InPlace) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
  }
  const QString temp = path + ".new";
  QFile file(temp);
  if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) return false;
  file.close();
  return std::rename(QFile::encodeName(temp).constData(), QFile::encodeName(path).constData()) == 0;
}

} // namespace

class ReloadTest : public QObject, kx::test::WindowOnCopy {
  Q_OBJECT

  QWidget* Bar() { return w->findChild<QWidget*>("pnlReloadBar"); }
  void Click(const char* button) { w->findChild<QAbstractButton*>(button)->click(); }
  kx::JInd* Person(const char* id) { return w->Session().GetModel().Individuals.ItemOf(id); }
  QString Surname(const char* id) {
    kx::JInd* person = Person(id);
    return person ? QString::fromStdString(person->Surname.str()) : QString();
  }
  QString Current() {
    kx::JInd* person = w->Session().Browse().CurrentPerson();
    return person ? QString::fromStdString(person->ID.str()) : QString();
  }
  QStringList History() {
    QStringList ids;
    const auto& history = w->Session().Browse().Main().History();
    for (int i = 0; i < history.Count(); ++i)
      ids << QString::fromStdString(history.Item(i)->ID.str());
    return ids;
  }
  QString TreeRoot() {
    kx::JInd* root = w->Trees().Tree1().State().RootPerson();
    return root ? QString::fromStdString(root->ID.str()) : QString();
  }
  void Open(const char* mode) {
    QVERIFY(OpenCopy(kFamily, QByteArray("ReloadOnChange=") + mode + "\r\n"));
    QVERIFY(Bar());
    QVERIFY(!Bar()->isVisible());
  }

private slots:
  void cleanup() { QVERIFY(Finish()); }

  void reloadComesBackToTheSamePlace_data() {
    QTest::addColumn<Save>("how");
    QTest::newRow("in place") << Save::InPlace;
    QTest::newRow("by rename") << Save::ByRename;
  }
  void reloadComesBackToTheSamePlace() {
    QFETCH(Save, how);
    Open("ask");
    kx::BrowseSession& browse = w->Session().Browse();
    for (const char* id : {"I2", "I6", "I5"})
      QVERIFY(browse.GoToPersonID(id, kx::WindowTarget::Main));
    browse.Main().HistoryBack(); // at I6, with I5 ahead
    w->Trees().MakeTreeRoot("I1");
    QTRY_VERIFY(!w->Trees().Building());
    const QStringList history = History();
    QCOMPARE(history.mid(history.size() - 3), (QStringList{"I2", "I6", "I5"}));
    const int position = browse.Main().HistoryPosition();
    QVERIFY(w->Session().Markers().ToggleBookmark("I3"));
    w->Session().Markers().TagPeople(std::vector<kx::JInd*>{Person("I4")}, true);

    QVERIFY(SaveAs(gedcom, EditedFamily("Walkerley"), how));
    QTRY_VERIFY_WITH_TIMEOUT(Bar()->isVisible(), kWait);
    QCOMPARE(Surname("I2"), QString("Walker")); // nothing read yet
    Click("btnReload");
    QTRY_VERIFY(!w->Trees().Building());

    QVERIFY(w->Session().FileOpen());
    QCOMPARE(Surname("I2"), QString("Walkerley"));
    QCOMPARE(Current(), QString("I6"));
    QCOMPARE(History(), history);
    QCOMPARE(browse.Main().HistoryPosition(), position);
    QCOMPARE(TreeRoot(), QString("I1"));
    QVERIFY(w->Session().GetModel().Bookmarks.ItemOf("I3")); // saved by the close
    QVERIFY(Person("I4")->Tagged);
    QVERIFY(!Bar()->isVisible());
  }

  // Jane left the file: the history and the results pass over her and the
  // current person is the one before her.
  void reloadPassesOverPeopleNoLongerThere() {
    Open("ask");
    kx::BrowseSession& browse = w->Session().Browse();
    for (const char* id : {"I2", "I6"})
      QVERIFY(browse.GoToPersonID(id, kx::WindowTarget::Main));
    w->Trees().MakeTreeRoot("I6");
    QTRY_VERIFY(!w->Trees().Building());
    kx::ResultsState& results = w->Session().Results();
    for (const char* id : {"I2", "I6"})
      Person(id)->InResults = true;
    results.SetResultKind(kx::ResultKind::SR);
    results.DisplaySR();
    QCOMPARE(results.RowCount(), 2);
    QVERIFY(SaveAs(gedcom, EditedFamily("Walker", true), Save::ByRename));
    QTRY_VERIFY_WITH_TIMEOUT(Bar()->isVisible(), kWait);
    Click("btnReload");
    QTRY_VERIFY(!w->Trees().Building());
    QVERIFY(!Person("I6"));
    QVERIFY(!History().contains("I6"));
    QCOMPARE(Current(), QString("I2"));
    QCOMPARE(TreeRoot(), QString());
    QCOMPARE(results.Kind(), kx::ResultKind::SR);
    QCOMPARE(results.RowCount(), 1);
    QCOMPARE(results.PersonAt(0), Person("I2"));
  }

  void ignoreKeepsTheFileAsReadUntilTheNextChange() {
    Open("ask");
    QVERIFY(w->Session().Browse().GoToPersonID("I5", kx::WindowTarget::Main));
    QVERIFY(SaveAs(gedcom, EditedFamily("Walkerley"), Save::InPlace));
    QTRY_VERIFY_WITH_TIMEOUT(Bar()->isVisible(), kWait);
    Click("btnIgnore");
    QVERIFY(!Bar()->isVisible());
    QCOMPARE(Surname("I2"), QString("Walker"));
    QCOMPARE(Current(), QString("I5"));
    // The same change is not reported again; the next one is.
    QTest::qWait(2500);
    QVERIFY(!Bar()->isVisible());
    QVERIFY(SaveAs(gedcom, EditedFamily("Walkerton"), Save::ByRename));
    QTRY_VERIFY_WITH_TIMEOUT(Bar()->isVisible(), kWait);
    Click("btnReload");
    QCOMPARE(Surname("I2"), QString("Walkerton"));
    QCOMPARE(Current(), QString("I5"));
  }

  void alwaysReloadsWithoutTheBar() {
    Open("always");
    QVERIFY(w->Session().Browse().GoToPersonID("I5", kx::WindowTarget::Main));
    QVERIFY(SaveAs(gedcom, EditedFamily("Walkerley"), Save::ByRename));
    QTRY_COMPARE_WITH_TIMEOUT(Surname("I2"), QString("Walkerley"), kWait);
    QVERIFY(!Bar()->isVisible());
    QCOMPARE(Current(), QString("I5"));
  }

  // A change that settles while a dialog is open waits for it to close.
  void aModalDialogPutsTheReloadOff() {
    Open("always");
    QDialog dialog(w.get());
    dialog.setModal(true);
    dialog.show();
    QTRY_VERIFY(QApplication::activeModalWidget() == &dialog);
    QVERIFY(SaveAs(gedcom, EditedFamily("Walkerley"), Save::ByRename));
    QTest::qWait(3000);
    QCOMPARE(Surname("I2"), QString("Walker"));
    dialog.close();
    QTRY_COMPARE_WITH_TIMEOUT(Surname("I2"), QString("Walkerley"), kWait);
  }

  // The archive itself is watched, not what was extracted from it.
  void aChangedArchiveIsReloaded() {
    QVERIFY(OpenCopy(kArchive, "ReloadOnChange=always\r\n"));
    const int people = w->Session().GetModel().Individuals.Count();
    QFile archive(gedcom);
    QVERIFY(archive.open(QIODevice::ReadOnly));
    const QByteArray bytes = archive.readAll();
    archive.close();
    QVERIFY(QFile::remove(gedcom));
    QVERIFY(SaveAs(gedcom, bytes, Save::ByRename));
    QTRY_COMPARE_WITH_TIMEOUT(w->Session().LoadedStamp(),
                              kx::StampOf(QFile::encodeName(gedcom).toStdString()), kWait);
    QVERIFY(w->Session().FileOpen());
    QCOMPARE(w->Session().GetModel().Individuals.Count(), people);
  }

  void neverLeavesTheFileAsRead() {
    Open("never");
    QVERIFY(SaveAs(gedcom, EditedFamily("Walkerley"), Save::InPlace));
    QTest::qWait(3000);
    QVERIFY(!Bar()->isVisible());
    QCOMPARE(Surname("I2"), QString("Walker"));
  }

  // A file written in pieces, each before the wait is over, is reported
  // once, when it is whole.
  void aGrowingFileIsReportedOnceWhole() {
    QVERIFY(CopyFixtures({kFamily}));
    kx::ui::FileWatch watch;
    // Far longer than the pauses between the pieces, even on a busy machine.
    watch.SetSettleTime(3000);
    watch.Watch(gedcom, kx::StampOf(QFile::encodeName(gedcom).toStdString()));
    QSignalSpy changed(&watch, &kx::ui::FileWatch::changed);
    const QByteArray text = EditedFamily("Walkerley");
    QFile file(gedcom);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    qint64 sizeAtReport = -1;
    connect(&watch, &kx::ui::FileWatch::changed, this,
            [&] { sizeAtReport = QFileInfo(gedcom).size(); });
    for (qsizetype at = 0; at < text.size(); at += 100) {
      QVERIFY(file.write(text.mid(at, 100)) > 0);
      QVERIFY(file.flush());
      QTest::qWait(50);
    }
    file.close();
    QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 1, kWait);
    QCOMPARE(sizeAtReport, qint64(text.size()));
    QTest::qWait(3500);
    QCOMPARE(changed.count(), 1);
  }
};

QTEST_MAIN(ReloadTest)
#include "tst_reload.moc"
