// Every item of every menu and pop-up of the main window, chosen with a file
// open: none may say "This feature is not yet available." except those
// listed below, and none may crash. Dialogs that open are recorded and
// cancelled; programs and documents are recorded, never started.

#include <QAction>
#include <QContextMenuEvent>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "tests/ui/support/WindowOnCopy.h"
#include "ui/desktop/ExternalPrograms.h"
#include "ui/desktop/ShellOpen.h"
#include "ui/main/MainMenus.h"

using kx::ui::MenuItem;

namespace {

const QString kFamily = KINVEX_TEST_DATA "/mainwindow/family.ged";
const QString kNotYet = QStringLiteral("This feature is not yet available.");

// The items still allowed to say so. The three Debug items stay; the
// others are being built and leave this list as they land.
const QStringList kStillToCome = {"mbDebugWin", "mnTraceGED", "mnTraceSR"};

// Items that end the walk's ground under it.
const QStringList kSkipped = {"mnExit"};

} // namespace

class TestMenuWalk : public QObject, kx::test::WindowOnCopy {
  Q_OBJECT

  QStringList messages;
  QTemporaryDir temp;

  // Answers every message box (No or Cancel where offered) and cancels
  // every other modal dialog, keeping the texts.
  void Watch() {
    auto* timer = new QTimer(w.get());
    connect(timer, &QTimer::timeout, this, [this] {
      QWidget* modal = QApplication::activeModalWidget();
      if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        messages << box->text();
        for (auto b : {QMessageBox::No, QMessageBox::Cancel, QMessageBox::Ok})
          if (QAbstractButton* button = box->button(b)) {
            button->click();
            return;
          }
        box->reject();
      } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        dialog->reject();
      } else if (modal) {
        modal->close();
      }
    });
    timer->start(5);
  }

  // Triggers every item of menu (and of its submenus) once.
  void Walk(QMenu* menu, QStringList& said, int& count) {
    emit menu->aboutToShow();
    for (QAction* item : menu->actions()) {
      if (item->isSeparator()) continue;
      if (QMenu* sub = item->menu()) {
        Walk(sub, said, count);
        continue;
      }
      const QString name = item->objectName();
      if (name.isEmpty() || kSkipped.contains(name)) continue;
      if (!w->Session().FileOpen()) QVERIFY(w->OpenGedcomFile(gedcom));
      messages.clear();
      item->setEnabled(true);
      item->trigger();
      QTest::qWait(1);
      ++count;
      if (messages.contains(kNotYet)) said << name;
    }
  }

private slots:
  void initTestCase() {
    qputenv("TMPDIR", QFile::encodeName(temp.path()));
    kx::ui::ShellOpen::SetOpener([](const QUrl&) { return true; });
    kx::ui::ExternalPrograms::SetStarter([](const kx::ui::ProgramStart&) { return true; });
  }

  void onlyTheListedItemsAreStillToCome() {
    QVERIFY(OpenCopy(kFamily, "PromptSaveTags=0\r\n"));
    Watch();
    // Something to act on: a list in the results view and a tree.
    MenuItem(*w, "mnNameList")->trigger();
    QStringList said;
    int count = 0;
    for (QMenu* menu : w->findChildren<QMenu*>()) {
      if (qobject_cast<QMenu*>(menu->parentWidget())) continue; // walked with its menu
      Walk(menu, said, count);
    }
    // The person pop-up acts on the person it was opened over.
    QWidget* name = w->findChild<QLineEdit*>("edtName");
    QContextMenuEvent context(QContextMenuEvent::Mouse, name->rect().center(),
                              name->mapToGlobal(name->rect().center()));
    QApplication::sendEvent(name, &context);
    if (auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      Walk(popup, said, count);
      popup->hide();
    }
    said.removeDuplicates();
    QStringList unexpected;
    for (const QString& item : said)
      if (!kStillToCome.contains(item)) unexpected << item;
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(", ")));
    for (const char* item : {"mbDebugWin", "mnTraceGED", "mnTraceSR"})
      QVERIFY2(said.contains(item), item);
    QVERIFY(count > 100);
    qInfo() << count << "items chosen;" << said.size() << "said not yet available:" << said;
  }
};

QTEST_MAIN(TestMenuWalk)
#include "tst_menuwalk.moc"
