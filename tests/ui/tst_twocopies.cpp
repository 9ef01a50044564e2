// The program started twice, the way a user does it: the second start hands
// its command line to the first and ends, unless the first allows several
// copies. Each run uses its own instance name and settings files, so a copy
// the user is running is never involved.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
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

  std::unique_ptr<QProcess> Start(const QString& settings, const QStringList& args,
                                  const QString& folder) {
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_RUNTIME_DIR", runtime_.path());
    process->setProcessEnvironment(env);
    process->setWorkingDirectory(folder);
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start(KINVEX_BINARY,
                   QStringList{"--instance=" + name_, "--settings=" + settings} + args);
    return process;
  }

  // The first copy, running and listening.
  bool StartFirst(const QByteArray& extraSettings) {
    const QString settings = dir_.filePath("first.ini");
    const QByteArray text = "[USERSETTINGS]\nShowSplash=0\n" + extraSettings;
    if (!WriteFile(settings, text)) return false;
    first_ = Start(settings, {}, dir_.path());
    const QString path = CheckStartup::ServerPath(name_);
    return QTest::qWaitFor(
        [&] {
          return first_->state() == QProcess::Running && QFile::exists(path) &&
                 TInstanceServer::PeerAnswers(path, 200);
        },
        10000);
  }

  std::unique_ptr<QProcess> StartSecond(const QStringList& args) {
    const QString settings = dir_.filePath("second.ini");
    WriteFile(settings, "[USERSETTINGS]\nShowSplash=0\n");
    // From the file's own folder, with a relative name, as from a shell.
    return Start(settings, args, dir_.filePath("data"));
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
    first_->terminate();
    QVERIFY(first_->waitForFinished(10000));
    QCOMPARE(first_->exitCode(), 0);
    QFile ini(dir_.filePath("first.ini"));
    QVERIFY(ini.open(QIODevice::ReadOnly));
    const QByteArray settings = ini.readAll();
    const QByteArray expected = "LastFile=" + QFile::encodeName(dir_.filePath("data/sample.ged"));
    QVERIFY2(settings.contains(expected), settings.constData());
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
    QVERIFY(TInstanceServer::PeerAnswers(CheckStartup::ServerPath(name_), 500));
  }
};

QTEST_GUILESS_MAIN(TestTwoCopies)
#include "tst_twocopies.moc"
