// The GEDCOM association in the user's XDG folders, checked the way the
// desktop reads it (xdg-mime), against temporary folders: registering,
// unregistering only what is Kinvex's, and changing only on a change of
// "AssocGED". The xdg-mime checks skip where xdg-utils is missing.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "ui/desktop/DesktopEntry.h"
#include "ui/desktop/FileAssociation.h"

using kx::ui::FileAssociation;

namespace {

// Returns the marker "<no file>" when the file cannot be opened, so comparing a missing file
// against expected bytes fails with a readable value instead of matching an empty array.
QByteArray Read(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<no file>");
}

// Creates any missing parent folders first, so tests can place files under data() or config()
// before either folder exists. A failed open records a test failure and leaves this helper early.
void Write(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// Another program's entries and the user's comment, which must survive.
const QByteArray kOthersList = "# my own defaults\n"
                               "[Default Applications]\n"
                               "text/plain=org.gnome.TextEditor.desktop;\n"
                               "\n"
                               "[Added Associations]\n"
                               "application/x-gedcom=gramps.desktop;\n"
                               "image/png=eog.desktop;\n";

} // namespace

// `home` is replaced in each init(), so every test function starts with fresh, empty data and
// config folders, and `program` points inside it.
class TestFileAssociation : public QObject {
  Q_OBJECT

  std::unique_ptr<QTemporaryDir> home;
  QString program;

  // Neither folder is created here; they appear only when something writes into them, which
  // changesOnlyWhenTheSettingChanges relies on to prove that nothing was written.
  QString data() const { return home->filePath("data"); }
  QString config() const { return home->filePath("config"); }

  // xdg-mime with the test's folders and no desktop (its generic code).
  QString xdgMime(const QStringList& args) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Without these session variables xdg-mime uses its generic code, which reads the XDG folders
    // set in init() instead of handing the query to a desktop's own tool.
    for (const char* name :
         {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID"})
      env.remove(name);
    process.setProcessEnvironment(env);
    process.start(QStandardPaths::findExecutable("xdg-mime"), args);
    // Waits at most 20 s; output is read either way and trimmed, so a bare desktop-file name
    // compares equal, and a hung run shows up as a mismatch.
    process.waitForFinished(20000);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
  }
  bool haveXdgMime() const { return !QStandardPaths::findExecutable("xdg-mime").isEmpty(); }

private slots:
  // Runs before each test. It points the user's XDG data and config folders into the new temporary
  // home and limits the system data folders to /usr/share.
  void init() {
    home = std::make_unique<QTemporaryDir>();
    qputenv("XDG_DATA_HOME", QFile::encodeName(data()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config()));
    qputenv("XDG_DATA_DIRS", "/usr/share");
    program = home->filePath("my programs/kinvex");
    Write(program, "#!/bin/sh\n");
  }

  void registerIsSeenByTheDesktop() {
    FileAssociation association(program);
    const auto result = association.Register();
    QVERIFY2(result.ok, qPrintable(result.message));
    QVERIFY(association.IsRegistered());
    kx::ui::DesktopEntry launcher;
    QVERIFY(launcher.Read(association.DesktopFile()));
    // A file name with a space must also arrive as a single argument, next to the unsplit program
    // path.
    QCOMPARE(launcher.CommandFor("/x/a b.ged"), (QStringList{program, "/x/a b.ged"}));
    QCOMPARE(launcher.Value("MimeType"), QString("application/x-gedcom;"));
    if (!QStandardPaths::findExecutable("desktop-file-validate").isEmpty())
      QCOMPARE(QProcess::execute("desktop-file-validate", {association.DesktopFile()}), 0);

    // From here on the checks need outside tools; each missing tool skips the rest instead of
    // failing.
    if (!haveXdgMime()) QSKIP("xdg-mime is not installed (xdg-utils)");
    QCOMPARE(xdgMime({"query", "default", "application/x-gedcom"}), QString("kinvex.desktop"));
    if (QStandardPaths::findExecutable("update-mime-database").isEmpty())
      QSKIP("update-mime-database is not installed (shared-mime-info)");
    if (QStandardPaths::findExecutable("mimetype").isEmpty())
      QSKIP("xdg-mime reads file types with mimetype (libfile-mimeinfo-perl)");
    // Lowercase .ged, uppercase .GED and a .dat file with GEDCOM content are all expected to be
    // read as application/x-gedcom.
    Write(home->filePath("family.ged"), "0 HEAD\n1 CHAR ANSEL\n0 TRLR\n");
    Write(home->filePath("FAMILY.GED"), "0 HEAD\n0 TRLR\n");
    Write(home->filePath("export.dat"), "0 HEAD\n1 SOUR X\n0 TRLR\n");
    for (const char* name : {"family.ged", "FAMILY.GED", "export.dat"})
      QCOMPARE(xdgMime({"query", "filetype", home->filePath(name)}),
               QString("application/x-gedcom"));
  }

  void unregisterRemovesOnlyOurs() {
    // The other program's list exists before registering, so the final byte-for-byte compare
    // proves that its comment, blank line and entries all survive a register/unregister round.
    Write(config() + "/mimeapps.list", kOthersList);
    FileAssociation association(program);
    QVERIFY(association.Register().ok);
    QVERIFY(Read(config() + "/mimeapps.list").contains("application/x-gedcom=kinvex.desktop;"));
    const auto result = association.Unregister();
    QVERIFY2(result.ok, qPrintable(result.message));
    QCOMPARE(Read(config() + "/mimeapps.list"), kOthersList);
    QVERIFY(!QFile::exists(association.DesktopFile()));
    QVERIFY(!association.IsRegistered());
    // The file type stays: it describes the files, whoever opens them.
    QVERIFY(QFile::exists(association.MimeFile()));
    // Without xdg-mime only the file checks above run.
    if (haveXdgMime())
      QVERIFY(xdgMime({"query", "default", "application/x-gedcom"}) != "kinvex.desktop");
  }

  void anotherProgramsDefaultAndLauncherStay() {
    // A launcher at the path FileAssociation uses, but with another command. Unregister must leave
    // both files untouched, since neither entry is Kinvex's.
    const QByteArray list = "[Default Applications]\napplication/x-gedcom=gramps.desktop;\n";
    const QByteArray theirs = "[Desktop Entry]\nType=Application\nName=K\nExec=/opt/k %f\n";
    Write(config() + "/mimeapps.list", list);
    Write(data() + "/applications/kinvex.desktop", theirs);
    FileAssociation association(program);
    QVERIFY(association.Unregister().ok);
    QCOMPARE(Read(config() + "/mimeapps.list"), list);
    QCOMPARE(Read(association.DesktopFile()), theirs);
    // Registering takes the default but leaves a launcher that is not ours.
    QVERIFY(association.Register().ok);
    QCOMPARE(Read(association.DesktopFile()), theirs);
    // The expected line puts kinvex.desktop first while keeping gramps.desktop after it.
    QVERIFY(Read(config() + "/mimeapps.list")
                .contains("application/x-gedcom=kinvex.desktop;gramps.desktop;"));
  }

  void changesOnlyWhenTheSettingChanges() {
    for (bool same : {false, true}) {
      const auto result = FileAssociation::ApplyChange(same, same);
      QVERIFY(result.ok);
      QVERIFY(result.message.isEmpty());
    }
    QVERIFY(!QDir(data()).exists());
    QVERIFY(!QDir(config()).exists());
    // false→true registers and true→false unregisters; a default-constructed FileAssociation
    // reports the state that results.
    QVERIFY(FileAssociation::ApplyChange(false, true).ok);
    QVERIFY(FileAssociation().IsRegistered());
    QVERIFY(FileAssociation::ApplyChange(true, false).ok);
    QVERIFY(!FileAssociation().IsRegistered());
  }
};

// Creates the application and runs every private slot, calling init() before each one.
QTEST_MAIN(TestFileAssociation)
#include "tst_fileassociation.moc"
