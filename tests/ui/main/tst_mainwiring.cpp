// The main window's wiring table: every row names an item the window has
// (a misspelt name would leave a menu item dead), a made-up name is
// reported, every key of the keyboard table has its row, and the rules
// enable and show the items as the session's commands change.

#include <QAction>
#include <QtTest>

#include "tests/ui/support/WindowOnCopy.h"
#include "ui/main/MainWiring.h"

using kx::ui::KeyCommand;
using kx::ui::MainWiring;
using kx::ui::WiringRow;

namespace {

const QString kFamily = KINVEX_TEST_DATA "/mainwindow/family.ged";

} // namespace

class TestMainWiring : public QObject, kx::test::WindowOnCopy {
  Q_OBJECT

private slots:
  void init() {
    QVERIFY(CopyFixtures({kFamily}));
    ShowWindow();
  }
  void cleanup() { w.reset(); }

  void everyRowNamesAnItem() {
    const std::vector<WiringRow>& rows = w->Wiring().Rows();
    QVERIFY(rows.size() > 50);
    const QStringList missing = MainWiring::Missing(*w, rows);
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(", ")));
    for (const WiringRow& row : rows)
      if (!*row.object) QVERIFY2(row.run && row.key.command != KeyCommand::None, "a key alone");
  }

  void aMadeUpNameIsReported() {
    std::vector<WiringRow> rows = w->Wiring().Rows();
    for (const char* name : {"mnNoSuchItem", "mnOpen"})
      rows.emplace_back().object = name;
    QCOMPARE(MainWiring::Missing(*w, rows), QStringList{"mnNoSuchItem"});
  }

  void everyKeyHasItsRow() {
    const std::vector<WiringRow>& rows = w->Wiring().Rows();
    auto has = [&rows](KeyCommand command, int tab) {
      return std::any_of(rows.begin(), rows.end(), [&](const WiringRow& row) {
        return row.key.command == command && row.key.tab == tab;
      });
    };
    for (KeyCommand command :
         {KeyCommand::FindPeople, KeyCommand::NavNext, KeyCommand::NavPrev, KeyCommand::Close,
          KeyCommand::HistBack, KeyCommand::HistForw, KeyCommand::SearchInTab, KeyCommand::SibPrev,
          KeyCommand::SibNext, KeyCommand::Father, KeyCommand::Mother, KeyCommand::Spouse,
          KeyCommand::Child, KeyCommand::Browse, KeyCommand::SelectAll, KeyCommand::DeselectAll})
      QVERIFY2(has(command, -1), qPrintable(QString::number(static_cast<int>(command))));
    for (int tab = 0; tab < 6; ++tab)
      QVERIFY(has(KeyCommand::ShowTab, tab));
  }

  // The rules follow the open file: the file menus come with it, the
  // statistics wait for their thread, and Ctrl+F4 closes only an open file.
  void rulesFollowTheSession() {
    const MainWiring& wiring = w->Wiring();
    QVERIFY(!wiring.Item("mnView")->isVisible());
    QVERIFY(!wiring.Item("mnClose")->isEnabled());
    QVERIFY(wiring.RunKey({KeyCommand::Close}));
    QVERIFY(w->OpenGedcomFile(gedcom));
    QVERIFY(wiring.Item("mnView")->isVisible() && wiring.Item("mnView")->isEnabled());
    QVERIFY(wiring.Item("mnClose")->isEnabled());
    QTRY_VERIFY(wiring.Item("mnStats")->isEnabled());
    QVERIFY(wiring.RunKey({KeyCommand::Close}));
    QVERIFY(!w->Session().FileOpen());
    QVERIFY(!wiring.Item("mnView")->isVisible());
    QVERIFY(!wiring.RunKey({KeyCommand::None}));
  }
};

QTEST_MAIN(TestMainWiring)
#include "tst_mainwiring.moc"
