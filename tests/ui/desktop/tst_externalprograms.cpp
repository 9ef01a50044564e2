// The calculator and the editor as the program starts them: found on the
// PATH, started as programs with the file as one argument, never through a
// shell. Fake programs on a PATH of the test's own write down how they
// were started.

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

#include "services/base/Settings.h"
#include "tests/ui/support/FakePrograms.h"
#include "tests/ui/support/WindowOnCopy.h"
#include "ui/desktop/DesktopEntry.h"
#include "ui/desktop/ExternalPrograms.h"
#include "ui/main/MainMenus.h"

using kx::test::FakeProgramArgs;
using kx::test::MakeFakeProgram;
using kx::ui::DesktopEntry;
using kx::ui::ExternalPrograms;
using kx::ui::MenuItem;

namespace {

// The data file every main-window test here opens a copy of.
const QString kFamily = KINVEX_TEST_DATA "/mainwindow/family.ged";

// Sets an environment variable for the life of the object.
class EnvVar {
public:
  // A null value unsets the variable, while an empty but not null value sets it to empty. had_
  // records whether it was set at all, since qgetenv cannot tell unset from empty. name is kept as
  // a pointer, so it must outlive the object; string literals do.
  EnvVar(const char* name, const QByteArray& value)
      : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
    if (value.isNull())
      qunsetenv(name);
    else
      qputenv(name, value);
  }
  // Puts back the old value, or unsets the variable if it was not set before.
  ~EnvVar() {
    if (had_)
      qputenv(name_, old_);
    else
      qunsetenv(name_);
  }

private:
  const char* name_;
  bool had_;
  QByteArray old_;
};

} // namespace

class TestExternalPrograms : public QObject {
  Q_OBJECT

  std::unique_ptr<QTemporaryDir> bin;
  // Built in init and dropped in cleanup, so each test function starts from the same environment.
  std::unique_ptr<EnvVar> path, visual, editor;

  QString Fake(const QString& name) { return MakeFakeProgram(bin->path(), name); }
  // Runs the code with a say callback that collects every message it is given, in order.
  static QStringList Shown(const std::function<void(std::function<void(const QString&)>)>& run) {
    QStringList messages;
    run([&messages](const QString& text) { messages << text; });
    return messages;
  }

private slots:
  // Each test sees only its own fake programs and no editor variables.
  void init() {
    // PATH holds only this new folder, so only the fakes made by the running test can be found.
    bin = std::make_unique<QTemporaryDir>();
    path = std::make_unique<EnvVar>("PATH", QFile::encodeName(bin->path()));
    visual = std::make_unique<EnvVar>("VISUAL", QByteArray());
    editor = std::make_unique<EnvVar>("EDITOR", QByteArray());
  }
  // The variables are restored in the reverse of the order they were set, before the folder is
  // removed.
  void cleanup() {
    editor.reset();
    visual.reset();
    path.reset();
    bin.reset();
  }

  // Both calculators exist, and galculator is started, with no arguments.
  void calculatorIsTheFirstOnThePathInOrder() {
    const QString xcalc = Fake("xcalc");
    const QString galculator = Fake("galculator");
    kx::test::WindowOnCopy copy;
    QVERIFY(copy.OpenCopy(kFamily));
    MenuItem(*copy.w, "mnCalc")->trigger();
    QCOMPARE(FakeProgramArgs(galculator), QStringList());
    // A fake that ran leaves a file of its arguments beside itself; xcalc has none, so it was
    // never started.
    QVERIFY(!QFile::exists(xcalc + ".args"));
  }

  void noCalculatorNamesWhatWasLookedFor() {
    // No fake exists, so nothing is found, and one message lists every name that was tried.
    const QStringList messages =
        Shown([](auto say) { QVERIFY(!ExternalPrograms::StartCalculator(say)); });
    QCOMPARE(messages.size(), 1);
    QVERIFY(messages[0].startsWith("No calculator program was found."));
    for (const char* name : {"gnome-calculator", "kcalc", "galculator", "qalculate-gtk", "xcalc"})
      QVERIFY2(messages[0].contains(QLatin1String(name)), name);
  }

  // The leading words are those the started program gets before the file; <bin> stands for the
  // fake folder and is replaced before comparing.
  void editorChoice_data() {
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QByteArray>("visualValue");
    QTest::addColumn<QByteArray>("editorValue");
    QTest::addColumn<QString>("started");     // the fake that runs
    QTest::addColumn<QStringList>("leading"); // its words before the file
    QTest::newRow("setting by name")
        << "fakeedit" << QByteArray("fakevis") << QByteArray() << "fakeedit" << QStringList();
    QTest::newRow("notepad counts as unset") << "notepad" << QByteArray("fakevis --wait")
                                             << QByteArray() << "fakevis" << QStringList{"--wait"};
    QTest::newRow("VISUAL before EDITOR")
        << "" << QByteArray("fakevis") << QByteArray("fakeedit") << "fakevis" << QStringList();
    QTest::newRow("EDITOR with a quoted option")
        << "" << QByteArray() << QByteArray("fakeedit \"--title=a b\"") << "fakeedit"
        << QStringList{"--title=a b"};
    // nano is treated as a terminal editor, so a terminal runs it through -e with nano's full
    // path.
    QTest::newRow("terminal editor in a terminal")
        << "" << QByteArray() << QByteArray("nano") << "x-terminal-emulator"
        << QStringList{"-e", "<bin>/nano"};
  }
  void editorChoice() {
    QFETCH(QString, setting);
    QFETCH(QByteArray, visualValue);
    QFETCH(QByteArray, editorValue);
    QFETCH(QString, started);
    QFETCH(QStringList, leading);
    for (const char* name : {"fakeedit", "fakevis", "nano", "x-terminal-emulator"})
      Fake(name);
    // These shadow the empty VISUAL and EDITOR from init for this row and restore them when it
    // ends.
    const EnvVar v("VISUAL", visualValue), e("EDITOR", editorValue);
    // The blank in the name checks that the file stays one argument.
    const QString file = bin->filePath("family tree.ged");
    const QStringList messages =
        Shown([&](auto say) { QVERIFY(ExternalPrograms::EditFile(setting, file, say)); });
    QCOMPARE(messages, QStringList());
    for (QString& word : leading)
      word.replace("<bin>", bin->path());
    // The started fake must see exactly the leading words and then the file.
    QCOMPARE(FakeProgramArgs(bin->filePath(started)), leading + QStringList{file});
  }

  // Nothing in a path or a setting is ever read by a shell.
  void shellCharactersRunNothing() {
    const QString fake = Fake("fakeedit");
    // A file name full of shell syntax, which must reach the editor as one plain argument.
    const QString file =
        bin->filePath("x; touch pwned1 $(touch pwned2) `touch pwned3` \"q\" 'r'.ged");
    QVERIFY(ExternalPrograms::EditFile("fakeedit", file, [](const QString&) {}));
    QCOMPARE(FakeProgramArgs(fake), QStringList{file});

    const QStringList messages = Shown([&](auto say) {
      // Each whole setting is taken as a program name, and none is on PATH.
      QVERIFY(!ExternalPrograms::EditFile("fakeedit; touch pwned4", file, say));
      QVERIFY(!ExternalPrograms::EditFile("$(touch pwned5)", file, say));
    });
    QCOMPARE(messages.size(), 2);
    QVERIFY(messages[0].startsWith("Cannot find the editor program:"));
    QVERIFY(messages[0].contains("fakeedit; touch pwned4"));
    // Gives any process that had been started time to create its marker file before the checks.
    QTest::qWait(200);
    // Looks for all five marker files in both the fake folder and the working folder.
    for (const QString& folder : {bin->path(), QDir::currentPath()})
      for (int k = 1; k <= 5; ++k)
        QVERIFY(!QFile::exists(folder + QString("/pwned%1").arg(k)));
  }

  void noEditorNamesWhatWasLookedFor() {
    const QStringList messages =
        Shown([](auto say) { QVERIFY(!ExternalPrograms::EditFile("", "/tmp/x.ged", say)); });
    QCOMPARE(messages.size(), 1);
    QVERIFY(messages[0].startsWith("No text editor was found."));
    QVERIFY(messages[0].contains("gedit"));

    Fake("vim");
    // vim is found, but it needs a terminal, and no terminal program is on PATH.
    const EnvVar e("EDITOR", "vim");
    const QStringList noTerminal =
        Shown([](auto say) { QVERIFY(!ExternalPrograms::EditFile("", "/tmp/x.ged", say)); });
    QVERIFY(noTerminal.value(0).contains("runs in a terminal"));
  }

  // The desktop's program for text/plain, from its desktop entry.
  void desktopTextEditor() {
    if (QStandardPaths::findExecutable("xdg-mime", {"/usr/bin", "/bin"}).isEmpty())
      QSKIP("xdg-mime is not installed (xdg-utils)");
    const QString fake = Fake("fakeapp");
    QTemporaryDir home;
    // The fake folder comes first, and the system folders are added so xdg-mime itself can run.
    const EnvVar p("PATH", QFile::encodeName(bin->path()) + ":/usr/bin:/bin");
    // Every XDG location points into the new home, with the data dirs at a folder that does not
    // exist, so only the files written below decide the answer.
    const EnvVar config("XDG_CONFIG_HOME", QFile::encodeName(home.filePath("config")));
    const EnvVar data("XDG_DATA_HOME", QFile::encodeName(home.filePath("data")));
    const EnvVar dirs("XDG_DATA_DIRS", QFile::encodeName(home.filePath("none")));
    const EnvVar desktop("XDG_CURRENT_DESKTOP", QByteArray());
    QDir().mkpath(home.filePath("config"));
    QDir().mkpath(home.filePath("data/applications"));
    QFile list(home.filePath("config/mimeapps.list"));
    QVERIFY(list.open(QIODevice::WriteOnly));
    list.write("[Default Applications]\ntext/plain=fakeapp.desktop\n");
    list.close();
    QFile entry(home.filePath("data/applications/fakeapp.desktop"));
    QVERIFY(entry.open(QIODevice::WriteOnly));
    // %F becomes the file, while --new-window is kept in front of it.
    entry.write("[Desktop Entry]\nType=Application\nName=Fake\nExec=fakeapp --new-window %F\n");
    entry.close();
    const QString file = bin->filePath("a b.ged");
    // Messages go to the test log, in case the desktop lookup fails.
    QVERIFY(ExternalPrograms::EditFile("", file, [](const QString& text) { qWarning() << text; }));
    QCOMPARE(FakeProgramArgs(fake), (QStringList{"--new-window", file}));
  }

  void editTheOpenFileFromTheMenu() {
    const QString fake = Fake("fakeedit");
    kx::test::WindowOnCopy copy;
    // The second argument is settings text naming fakeedit as the editor.
    QVERIFY(copy.OpenCopy(kFamily, "Editor=fakeedit\r\n"));
    MenuItem(*copy.w, "mnToolsEdit")->trigger();
    // The menu edits the opened copy, not the test data file.
    QCOMPARE(FakeProgramArgs(fake), QStringList{copy.gedcom});
  }

  void execLines_data() {
    QTest::addColumn<QString>("exec");
    QTest::addColumn<QStringList>("command");
    // Each command is checked with the file "F"; %U is replaced by it.
    QTest::newRow("field code") << "gedit %U" << QStringList{"gedit", "F"};
    // With no field code, the file is added at the end.
    QTest::newRow("no code: appended") << "kate -b" << QStringList{"kate", "-b", "F"};
    // The quoted program path stays one word, and %% becomes one %.
    QTest::newRow("quoted program and percent")
        << "\"/opt/my editor/ed\" --x=100%% %f"
        << QStringList{"/opt/my editor/ed", "--x=100%", "F"};
    // Icon, name and desktop file codes produce no words.
    QTest::newRow("icon and name codes dropped") << "app %i %c %k %f" << QStringList{"app", "F"};
    QTest::newRow("escapes inside quotes")
        << "sh \"a\\\"b\\\\c\" %f" << QStringList{"sh", "a\"b\\c", "F"};
  }
  void execLines() {
    QFETCH(QString, exec);
    QFETCH(QStringList, command);
    DesktopEntry entry;
    // The action group's Exec line must not replace the main entry's.
    entry.Parse("[Desktop Entry]\nExec=" + exec + "\n[Desktop Action x]\nExec=other\n");
    QCOMPARE(entry.CommandFor("F"), command);
    // A file with blanks, quotes and "$" stays one word.
    const QString odd = "a \"b\" $c `d` \\e";
    // QuoteExecWord and SplitExec round-trip: quoting and splitting again gives back the same
    // single word.
    QCOMPARE(DesktopEntry::SplitExec(DesktopEntry::QuoteExecWord(odd)), QStringList{odd});
  }
};

QTEST_MAIN(TestExternalPrograms)
#include "tst_externalprograms.moc"
