// The program started twice, the way a user does it: the second start hands
// its command line to the first and ends, unless the first allows several
// copies or runs on another display. Each run uses its own instance name,
// runtime folder and settings files, so a copy the user is running is never
// involved.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "lib/src/CheckStartup.h"
#include "lib/src/TInstanceServer.h"

using kx::startup::CheckStartup;
using kx::startup::TInstanceServer;

namespace {

const char kGedcom[] = "0 HEAD\n1 CHAR ANSI\n0 @I1@ INDI\n1 NAME John /Doe/\n0 TRLR\n";

bool WriteFile(const QString& path, const QByteArray& text) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

} // namespace

class TestTwoCopies : public QObject {
  Q_OBJECT
  QTemporaryDir runtime_; // the copies' runtime folder, so no socket outlives the test
  QTemporaryDir dir_;
  QString name_;
  std::unique_ptr<QProcess> first_;
  std::unique_ptr<QProcess> second_;

  // `display`: the X display the copy is told it runs on; empty: this test's.
  std::unique_ptr<QProcess> Start(const QString& settings, const QStringList& args,
                                  const QString& folder, const QString& display = {}) {
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_RUNTIME_DIR", runtime_.path());
    if (!display.isEmpty()) {
      env.insert("DISPLAY", display);
      env.remove("WAYLAND_DISPLAY");
    }
    process->setProcessEnvironment(env);
    process->setWorkingDirectory(folder);
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start(KINVEX_BINARY,
                   QStringList{"--instance=" + name_, "--settings=" + settings} + args);
    return process;
  }

  // The socket of a copy on `display` (empty: this test's).
  QString ServerPath(const QString& display = {}) const {
    return display.isEmpty()
               ? CheckStartup::ServerPath(name_)
               : CheckStartup::ServerPath(name_, CheckStartup::SessionTag(display.toLatin1(), {}));
  }

  // The sockets on which this run's copies answer, whatever else is in
  // their names.
  int LiveSockets() const {
    int live = 0;
    for (const QFileInfo& entry :
         QDir(runtime_.path()).entryInfoList({name_ + "*"}, QDir::System | QDir::Files)) {
      if (entry.suffix() != "lock" && TInstanceServer::PeerAnswers(entry.filePath(), 200)) ++live;
    }
    return live;
  }

  // The first copy, running and listening.
  bool StartFirst(const QByteArray& extraSettings, const QString& display = {}) {
    const QString settings = dir_.filePath("first.ini");
    const QByteArray text = "[USERSETTINGS]\nShowSplash=0\n" + extraSettings;
    if (!WriteFile(settings, text)) return false;
    first_ = Start(settings, {}, dir_.path(), display);
    return QTest::qWaitFor(
        [&] { return first_->state() == QProcess::Running && LiveSockets() == 1; }, 10000);
  }

  std::unique_ptr<QProcess> StartSecond(const QStringList& args, const QString& display = {}) {
    const QString settings = dir_.filePath("second.ini");
    WriteFile(settings, "[USERSETTINGS]\nShowSplash=0\n");
    // From the file's own folder, with a relative name, as from a shell.
    return Start(settings, args, dir_.filePath("data"), display);
  }

  // Ends `process` as a user closes it; what it wrote into `settings` then.
  QByteArray Close(QProcess& process, const QString& settings) {
    process.terminate();
    if (!process.waitForFinished(10000) || process.exitCode() != 0) return "not closed";
    QFile ini(dir_.filePath(settings));
    return ini.open(QIODevice::ReadOnly) ? ini.readAll() : QByteArray("no settings");
  }

  QByteArray LastFileLine() const {
    return "LastFile=" + QFile::encodeName(dir_.filePath("data/sample.ged"));
  }

  static void Stop(std::unique_ptr<QProcess>& process) {
    if (!process) return;
    if (process->state() != QProcess::NotRunning) {
      process->kill();
      process->waitForFinished(3000);
    }
    process.reset();
  }

private slots:
  void initTestCase() {
    QVERIFY2(QFile::exists(KINVEX_BINARY), KINVEX_BINARY);
    QVERIFY(runtime_.isValid());
    QVERIFY(dir_.isValid());
    // This test's own look-ups of the copies' socket use the same folder.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime_.path()));
    QVERIFY(QDir(dir_.path()).mkdir("data"));
    QVERIFY(WriteFile(dir_.filePath("data/sample.ged"), kGedcom));
  }

  void init() {
    static int serial = 0;
    name_ = QString("kxtwo-%1-%2").arg(QCoreApplication::applicationPid()).arg(++serial);
  }

  void cleanup() {
    Stop(second_);
    Stop(first_);
  }

  void secondStartHandsOverAndEnds() {
    QVERIFY2(StartFirst(""), "the first copy never listened");
    second_ = StartSecond({"sample.ged"});
    QVERIFY2(second_->waitForFinished(10000),
             "the second copy kept running: the first did not take its command line");
    QCOMPARE(second_->exitStatus(), QProcess::NormalExit);
    QCOMPARE(second_->exitCode(), 0);
    QCOMPARE(first_->state(), QProcess::Running);

    // The second copy got the answer 1; the first opened the file. Asked to
    // end, it exits as from its menu and writes the file into its settings.
    const QByteArray settings = Close(*first_, "first.ini");
    QVERIFY2(settings.contains(LastFileLine()), settings.constData());
  }

  void copiesOnTwoDisplaysRunApart() {
    // One user, one runtime folder, two displays: the second copy opens its
    // file in its own window instead of handing it to a window on the other
    // display, where its user would never see it.
    QVERIFY2(StartFirst("", ":91"), "the first copy never listened");
    second_ = StartSecond({"sample.ged"}, ":92");
    QVERIFY(second_->waitForStarted(5000));
    // Each holds the name of its own display.
    QVERIFY2(QTest::qWaitFor([&] { return LiveSockets() == 2; }, 10000),
             second_->state() == QProcess::Running
                 ? "the second copy does not listen"
                 : "the second copy ended: it handed its file to the other display");
    QVERIFY(TInstanceServer::PeerAnswers(ServerPath(":91"), 500));
    QVERIFY(TInstanceServer::PeerAnswers(ServerPath(":92"), 500));
    // Both stay up until they are closed.
    QVERIFY(!second_->waitForFinished(1000));
    QCOMPARE(first_->state(), QProcess::Running);
    const QByteArray secondSettings = Close(*second_, "second.ini");
    QVERIFY2(secondSettings.contains(LastFileLine()), secondSettings.constData());
    const QByteArray firstSettings = Close(*first_, "first.ini");
    QVERIFY2(!firstSettings.contains("LastFile=/"), firstSettings.constData());
    QVERIFY2(!firstSettings.startsWith("no"), firstSettings.constData());
  }

  void severalCopiesAllowed() {
    QVERIFY2(StartFirst("AllowMultInst=-1\n"), "the first copy never listened");
    second_ = StartSecond({"sample.ged"});
    QVERIFY(second_->waitForStarted(5000));
    // A copy that ends on a hand-over does so well within this time.
    QVERIFY(!second_->waitForFinished(3000));
    QCOMPARE(second_->state(), QProcess::Running);
    QCOMPARE(first_->state(), QProcess::Running);
    // The first copy still holds the name.
    QVERIFY(TInstanceServer::PeerAnswers(ServerPath(), 500));
  }
};

QTEST_GUILESS_MAIN(TestTwoCopies)
#include "tst_twocopies.moc"
