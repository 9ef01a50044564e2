// The single-instance hand-over: the data block, the hidden start options, the
// socket's folder, the receiving server with a fake window, and the sender
// against a running copy on another thread.

#include <QEventLoop>
#include <QFile>
#include <QHelpEvent>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMutex>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QWidget>
#include <QtTest>

#include <atomic>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "lib/src/CheckStartup.h"
#include "lib/src/THandOverFrame.h"
#include "lib/src/THintDuration.h"
#include "lib/src/TInstanceServer.h"
#include "lib/src/TStartLine.h"

using kx::startup::CheckStartup;
using kx::startup::THandOverFrame;
using kx::startup::TInstanceServer;

namespace {

// Blocks carrying this tag use the layout that PackBlock/UnpackBlock know; requests with other
// tags go to the window unchecked.
constexpr quint32 kTag = CheckStartup::kHandOverTag;

// Bytes of a literal, its zeros included.
template <std::size_t N> QByteArray Bytes(const char (&text)[N]) {
  // N - 1 drops only the literal's terminator, so embedded zeros stay: Bytes("a\0") has size 2,
  // while the QByteArray(const char*) constructor would stop at the first zero and give size 1.
  return QByteArray(text, N - 1);
}

// The process id plus a counter gives each test a fresh socket name, so tests never meet a
// previous test's server or another run's.
QString UniqueName() {
  static int serial = 0;
  return QString("kxtest-%1-%2").arg(QCoreApplication::applicationPid()).arg(++serial);
}

// Wraps a block as a copy-data request with the given tag.
QByteArray HandOverRequest(const QByteArray& block, quint32 tag = kTag) {
  return THandOverFrame::EncodeRequest(THandOverFrame::kCopyData, tag, block);
}

// What the window's side of the hand-over saw; it answers `Answer`.
struct FakeWindow {
  // Depth counts calls still inside the callback, and MaxDepth keeps the highest value reached, so
  // a test can show that the server never calls the window again while a call is still open.
  int Answer = 1;
  int Depth = 0;
  int MaxDepth = 0;
  int ModalMs = 0; // > 0: asks a "question" that keeps the event loop running this long
  std::function<void()> DuringQuestion; // what else happens while it asks
  QList<QByteArray> Blocks;
  QList<quint32> Tags;
  int Fronts = 0;

  TInstanceServer::Callbacks Callbacks() {
    return {[this](quint32 tag, const QByteArray& block) {
              // Depth rises before recording and falls only after the local loop, so a second call
              // made from inside that loop would raise MaxDepth to 2.
              MaxDepth = std::max(MaxDepth, ++Depth);
              Tags.append(tag);
              Blocks.append(block);
              if (DuringQuestion) DuringQuestion();
              // A local event loop, like a modal question, keeps the server on this thread
              // processing sockets while the window is "busy".
              if (ModalMs > 0) {
                QEventLoop modal;
                QTimer::singleShot(ModalMs, &modal, &QEventLoop::quit);
                modal.exec();
              }
              --Depth;
              return Answer;
            },
            [this] { ++Fronts; }};
  }
};

// A client in this thread: the server must keep running while it waits, so it
// never blocks.
struct Client {
  QLocalSocket Socket;
  QByteArray Received;
  int Working = 0;

  bool Connect(const QString& path) {
    Socket.connectToServer(path);
    // qWaitFor keeps processing events, so a server on this same thread can accept the connection.
    return QTest::qWaitFor([&] { return Socket.state() == QLocalSocket::ConnectedState; }, 2000);
  }
  void Send(const QByteArray& bytes) {
    Socket.write(bytes);
    Socket.flush();
  }
  // Collects bytes and decodes fixed-size replies. Replies other than kAnswer count as
  // keep-waiting notices in Working. It returns the first answer, or nullopt on timeout; any bytes
  // after that answer stay in Received.
  std::optional<quint32> AwaitAnswer(int timeoutMs = 3000) {
    std::optional<quint32> answer;
    // Timing out shows as no answer.
    static_cast<void>(QTest::qWaitFor(
        [&] {
          Received += Socket.readAll();
          while (!answer && Received.size() >= THandOverFrame::kReplySize) {
            const auto reply = THandOverFrame::DecodeReply(Received.constData());
            Received.remove(0, THandOverFrame::kReplySize);
            if (reply.Kind == THandOverFrame::kAnswer)
              answer = reply.Value;
            else
              ++Working;
          }
          return answer.has_value();
        },
        timeoutMs));
    return answer;
  }
  bool AwaitClosed(int timeoutMs = 3000) {
    return QTest::qWaitFor([&] { return Socket.state() == QLocalSocket::UnconnectedState; },
                           timeoutMs);
  }
};

// A socket file left by a copy that died: bound once, never listened on.
bool MakeStaleSocket(const QString& path) {
  // The zero-initialized address supplies the path's terminating zero, so the name must be
  // strictly shorter than sun_path; a name that is too long gives false.
  const QByteArray name = QFile::encodeName(path);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (name.size() >= qsizetype(sizeof address.sun_path)) return false;
  std::memcpy(address.sun_path, name.constData(), name.size());
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  const bool bound =
      fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  // Binding creates the socket file; closing it without listen() leaves a file that nobody answers
  // on.
  if (fd >= 0) ::close(fd);
  return bound;
}

// A running copy on its own thread, for the sender, whose waits block this one.
class CopyOnThread {
public:
  // The server was created on thread_, so it is destroyed there by a blocking call before the
  // thread is stopped. If Start() never ran, the thread is not running and nothing is done.
  ~CopyOnThread() {
    if (!thread_.isRunning()) return;
    QMetaObject::invokeMethod(
        anchor_.get(), [this] { server_.reset(); }, Qt::BlockingQueuedConnection);
    thread_.quit();
    thread_.wait();
  }
  bool Start(const QString& name, int answer, int modalMs = 0) {
    // Once moved to thread_, anchor_ acts as the context that makes invokeMethod run the lambda on
    // that thread.
    anchor_ = std::make_unique<QObject>();
    anchor_->moveToThread(&thread_);
    thread_.start();
    bool listening = false;
    // BlockingQueuedConnection returns only after the lambda has finished, which keeps the
    // by-reference capture of `listening` and `name` valid and makes the result ready here.
    QMetaObject::invokeMethod(
        anchor_.get(),
        [&] {
          TInstanceServer::Callbacks callbacks{
              [this, answer, modalMs](quint32 tag, const QByteArray& block) {
                // The delay comes before recording, so Blocks() stays empty until the question
                // ends; senderStopsWaitingOnAnEndlessQuestion waits for that.
                if (modalMs > 0) {
                  QEventLoop modal;
                  QTimer::singleShot(modalMs, &modal, &QEventLoop::quit);
                  modal.exec();
                }
                // The callbacks run on thread_ while Blocks() is called from the test thread,
                // hence the mutex here and the atomic fronts_.
                const QMutexLocker lock(&mutex_);
                tags_.append(tag);
                blocks_.append(block);
                return answer;
              },
              [this] { ++fronts_; }};
          server_ = std::make_unique<TInstanceServer>(callbacks);
          server_->SetTimeouts({1000, 50});
          listening = server_->Listen(name);
        },
        Qt::BlockingQueuedConnection);
    return listening;
  }
  QList<QByteArray> Blocks() {
    const QMutexLocker lock(&mutex_);
    return blocks_;
  }
  int Fronts() const { return fronts_; }

private:
  QThread thread_;
  std::unique_ptr<QObject> anchor_;
  std::unique_ptr<TInstanceServer> server_; // lives and dies on thread_
  QMutex mutex_;
  QList<quint32> tags_;
  QList<QByteArray> blocks_;
  std::atomic<int> fronts_{0};
};

} // namespace

class TestCheckStartup : public QObject {
  Q_OBJECT
  QTemporaryDir runtime_;

private slots:
  // Runs once: all sockets go into this test's own temporary folder, and RuntimeFolder must report
  // XDG_RUNTIME_DIR exactly as given.
  void initTestCase() {
    // The sockets of this test live in a private folder of its own.
    QVERIFY(runtime_.isValid());
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime_.path()));
    QCOMPARE(CheckStartup::RuntimeFolder(), runtime_.path());
  }

  // Each argument is followed by a zero, and one more zero ends the list: {"I52", "/g/a.ged"}
  // gives "I52\0/g/a.ged\0\0", no arguments give "\0", and one empty argument gives "\0\0". Bytes
  // pass through unconverted.
  void blockPacksAndUnpacks_data() {
    QTest::addColumn<QList<QByteArray>>("args");
    QTest::addColumn<QByteArray>("block");
    QTest::newRow("no arguments") << QList<QByteArray>{} << Bytes("\0");
    QTest::newRow("a file") << QList<QByteArray>{"/g/a.ged"} << Bytes("/g/a.ged\0\0");
    QTest::newRow("a person and a file")
        << QList<QByteArray>{"I52", "/g/a.ged"} << Bytes("I52\0/g/a.ged\0\0");
    QTest::newRow("an empty argument first")
        << QList<QByteArray>{"", "/g/a.ged"} << Bytes("\0/g/a.ged\0\0");
    QTest::newRow("only an empty argument") << QList<QByteArray>{""} << Bytes("\0\0");
    QTest::newRow("Latin-1 and UTF-8 bytes")
        << QList<QByteArray>{"/g/M\xfcller.ged", "/g/\xc3\x86r\xc3\xb8.ged"}
        << Bytes("/g/M\xfcller.ged\0/g/\xc3\x86r\xc3\xb8.ged\0\0");
  }
  void blockPacksAndUnpacks() {
    QFETCH(QList<QByteArray>, args);
    QFETCH(QByteArray, block);
    QCOMPARE(CheckStartup::PackBlock(args), block);
    const auto back = CheckStartup::UnpackBlock(block);
    QVERIFY(back.has_value());
    QCOMPARE(*back, args);
  }

  // Each row lacks the closing zero: "a.ged\0" ends a name but not the list. An empty block is
  // refused even though an empty list packs to "\0".
  void blockWithoutItsEndIsRefused_data() {
    QTest::addColumn<QByteArray>("block");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("no zero at all") << QByteArray("a.ged");
    QTest::newRow("last name unterminated") << Bytes("I52\0a.ged");
    QTest::newRow("final zero missing") << Bytes("a.ged\0");
  }
  void blockWithoutItsEndIsRefused() {
    QFETCH(QByteArray, block);
    QVERIFY(!CheckStartup::UnpackBlock(block).has_value());
    QVERIFY(!CheckStartup::DecodeArguments(block).has_value());
  }

  // Non-ASCII letters must survive EncodeArguments followed by DecodeArguments.
  void fileNamesKeepTheirLetters() {
    const QStringList args{"I\u00e952", "/g/M\u00fcller \u00c6r\u00f8.ged"};
    const auto back = CheckStartup::DecodeArguments(CheckStartup::EncodeArguments(args));
    QVERIFY(back.has_value());
    QCOMPARE(*back, args);
  }

  // With base "/home/u", a lone argument or the second of two is treated as the file and cleaned:
  // "sub/../a.ged" becomes "/home/u/a.ged". Absolute paths, empty arguments and lists of more than
  // two stay unchanged.
  void relativeFileMadeAbsolute_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("relative file") << QStringList{"a.ged"} << QStringList{"/home/u/a.ged"};
    QTest::newRow("person and relative file")
        << QStringList{"I52", "sub/../a.ged"} << QStringList{"I52", "/home/u/a.ged"};
    QTest::newRow("absolute file") << QStringList{"/g/a.ged"} << QStringList{"/g/a.ged"};
    QTest::newRow("person and absolute file")
        << QStringList{"I52", "/g/a.ged"} << QStringList{"I52", "/g/a.ged"};
    QTest::newRow("nothing") << QStringList{} << QStringList{};
    QTest::newRow("empty argument") << QStringList{""} << QStringList{""};
    QTest::newRow("more than two, ignored anyway")
        << QStringList{"a", "b", "c"} << QStringList{"a", "b", "c"};
  }
  void relativeFileMadeAbsolute() {
    QFETCH(QStringList, args);
    QFETCH(QStringList, expected);
    QCOMPARE(CheckStartup::WithAbsoluteFile(args, "/home/u"), expected);
  }

  // --instance= and --settings= are removed wherever they appear, and the last one wins. Without
  // them the instance is "KinvexGEDCOMReader"; a bare "--settings" without "=" stays an ordinary
  // argument.
  void hiddenOptionsTakenOut_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QString>("instance");
    QTest::addColumn<QStringList>("args");
    QTest::newRow("none") << QStringList{"I52", "a.ged"} << ""
                          << "KinvexGEDCOMReader" << QStringList{"I52", "a.ged"};
    QTest::newRow("both, anywhere")
        << QStringList{"--instance=t1", "a.ged", "--settings=/s/k.ini"} << "/s/k.ini"
        << "t1" << QStringList{"a.ged"};
    QTest::newRow("last wins") << QStringList{"--instance=a", "--instance=b"} << ""
                               << "b" << QStringList{};
    QTest::newRow("other options stay")
        << QStringList{"--settings", "x.ged"} << ""
        << "KinvexGEDCOMReader" << QStringList{"--settings", "x.ged"};
  }
  void hiddenOptionsTakenOut() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, settings);
    QFETCH(QString, instance);
    QFETCH(QStringList, args);
    const auto line = kx::startup::TStartLine::Parse(arguments);
    QCOMPARE(line.SettingsFile, settings);
    QCOMPARE(line.Instance, instance);
    QCOMPARE(line.Args, args);
  }

  // Empty names, slashes, a leading dot and spaces are refused, and ServerPath gives an empty path
  // for exactly the refused names.
  void namesStayInTheirFolder_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("valid");
    QTest::newRow("default") << "KinvexGEDCOMReader" << true;
    QTest::newRow("test name") << "kx-test_1.2" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("path") << "../x" << false;
    QTest::newRow("slash") << "a/b" << false;
    QTest::newRow("hidden") << ".x" << false;
    QTest::newRow("space") << "a b" << false;
  }
  void namesStayInTheirFolder() {
    QFETCH(QString, name);
    QFETCH(bool, valid);
    QCOMPARE(CheckStartup::IsValidName(name), valid);
    QCOMPARE(CheckStartup::ServerPath(name).isEmpty(), !valid);
  }

  // ":0", ":0.0" and "unix:0" all become "x0", so screen 0 and the unix host are dropped. ":1.1"
  // keeps its screen, a remote host is prefixed ("localhost-x10"), and with both displays set the
  // Wayland name comes first, then ".x0".
  void displaySessionTagged_data() {
    QTest::addColumn<QByteArray>("x11");
    QTest::addColumn<QByteArray>("wayland");
    QTest::addColumn<QString>("tag");
    QTest::newRow("no display") << QByteArray() << QByteArray() << "";
    QTest::newRow("X display") << QByteArray(":0") << QByteArray() << "x0";
    QTest::newRow("screen 0 is the display") << QByteArray(":0.0") << QByteArray() << "x0";
    QTest::newRow("unix host is local") << QByteArray("unix:0") << QByteArray() << "x0";
    QTest::newRow("another screen") << QByteArray(":1.1") << QByteArray() << "x1.1";
    QTest::newRow("forwarded display")
        << QByteArray("localhost:10.0") << QByteArray() << "localhost-x10";
    QTest::newRow("Wayland") << QByteArray() << QByteArray("wayland-0") << "wayland-0";
    QTest::newRow("Wayland with Xwayland")
        << QByteArray(":0") << QByteArray("wayland-1") << "wayland-1.x0";
  }
  void displaySessionTagged() {
    QFETCH(QByteArray, x11);
    QFETCH(QByteArray, wayland);
    QFETCH(QString, tag);
    QCOMPARE(CheckStartup::SessionTag(x11, wayland), tag);
  }

  void oddDisplaysHashedIntoPlainWords_data() {
    QTest::addColumn<QByteArray>("x11");
    QTest::addColumn<QByteArray>("wayland");
    QTest::newRow("Wayland socket by path") << QByteArray() << QByteArray("/run/user/1000/wl-0");
    QTest::newRow("IPv6 host") << QByteArray("[::1]:0") << QByteArray();
    QTest::newRow("no display number") << QByteArray("host") << QByteArray();
    QTest::newRow("a path in DISPLAY") << QByteArray("/tmp/../x:0") << QByteArray();
  }
  void oddDisplaysHashedIntoPlainWords() {
    QFETCH(QByteArray, x11);
    QFETCH(QByteArray, wayland);
    const QString tag = CheckStartup::SessionTag(x11, wayland);
    QVERIFY2(QRegularExpression("^[wx][0-9a-f]{8}$").match(tag).hasMatch(), qPrintable(tag));
    QCOMPARE(CheckStartup::SessionTag(x11, wayland), tag);
    QVERIFY(CheckStartup::SessionTag(x11 + "1", wayland + "1") != tag);
  }

  // Saves both display variables and restores them before comparing, so a failed compare cannot
  // leak ":7" into later tests. qputenv with an empty value leaves the variable set, hence the
  // unsets.
  void socketNamedAfterClassAndDisplay() {
    const QByteArray display = qgetenv("DISPLAY");
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    qputenv("DISPLAY", ":7");
    qunsetenv("WAYLAND_DISPLAY");
    const QString onSeven = CheckStartup::ServerPath("KinvexGEDCOMReader");
    qunsetenv("DISPLAY");
    const QString headless = CheckStartup::ServerPath("KinvexGEDCOMReader");
    qputenv("DISPLAY", display);
    qputenv("WAYLAND_DISPLAY", wayland);
    if (display.isEmpty()) qunsetenv("DISPLAY");
    if (wayland.isEmpty()) qunsetenv("WAYLAND_DISPLAY");
    // The session tag is appended after a dot; with no display there is no suffix.
    QCOMPARE(onSeven, runtime_.path() + "/KinvexGEDCOMReader.x7");
    QCOMPARE(headless, runtime_.path() + "/KinvexGEDCOMReader");
  }

  // Owner rwx plus read and enter for others, i.e. 0755. RuntimeFolder must fall back to
  // "kinvex-<uid>" in the temporary folder with mode 0700; lstat checks the entry itself without
  // following a link.
  void sharedRuntimeFolderNotUsed() {
    // A runtime folder others can enter is not private: the per-user folder
    // in the temporary folder is taken instead.
    QTemporaryDir open;
    QVERIFY(QFile::setPermissions(open.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                   QFile::ExeOwner | QFile::ReadOther |
                                                   QFile::ExeOther));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(open.path()));
    const QString folder = CheckStartup::RuntimeFolder();
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime_.path()));
    QCOMPARE(folder, QDir::tempPath() + "/kinvex-" + QString::number(::getuid()));
    struct stat info {};
    QCOMPARE(::lstat(QFile::encodeName(folder).constData(), &info), 0);
    QCOMPARE(int(info.st_mode & 0777), 0700);
  }

  void answerOfTheWindowReturned_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<QByteArray>("block");
    const QByteArray usual = CheckStartup::PackBlock({"I52", "/g/a.ged"});
    // kMaxBlock - 2 letters plus the name's zero and the list's zero make a block of exactly
    // kMaxBlock bytes.
    const QByteArray longest =
        CheckStartup::PackBlock({QByteArray(THandOverFrame::kMaxBlock - 2, 'a')});
    QTest::newRow("taken") << 1 << usual;
    QTest::newRow("refused") << 0 << usual;
    QTest::newRow("longest block taken") << 1 << longest;
  }
  void answerOfTheWindowReturned() {
    QFETCH(int, answer);
    QFETCH(QByteArray, block);
    QVERIFY(block.size() <= qsizetype(THandOverFrame::kMaxBlock));
    FakeWindow window;
    window.Answer = answer;
    TInstanceServer server(window.Callbacks());
    QVERIFY(server.Listen(UniqueName()));
    Client client;
    QVERIFY(client.Connect(server.Path()));
    client.Send(HandOverRequest(block));
    QCOMPARE(client.AwaitAnswer(), std::optional<quint32>(answer));
    QCOMPARE(window.Blocks, QList<QByteArray>{block});
    QCOMPARE(window.Tags, QList<quint32>{kTag});
    // The bring-to-front message on the same connection.
    client.Send(THandOverFrame::EncodeRequest(THandOverFrame::kBringToFront, 0, {}));
    QCOMPARE(client.AwaitAnswer(), std::optional<quint32>(1));
    QCOMPARE(window.Fronts, 1);
  }

  void otherTagsLeftToTheWindow() {
    // Whatever the tag, the window decides; only blocks with our tag are
    // checked here, since only their layout is known.
    FakeWindow window;
    window.Answer = 0;
    TInstanceServer server(window.Callbacks());
    QVERIFY(server.Listen(UniqueName()));
    Client client;
    QVERIFY(client.Connect(server.Path()));
    // A block with no zero at all would be refused under kTag, but with a foreign tag it reaches
    // the window, which answers 0.
    client.Send(HandOverRequest("no zero", 0x12345678));
    QCOMPARE(client.AwaitAnswer(), std::optional<quint32>(0));
    QCOMPARE(window.Tags, QList<quint32>{0x12345678});
  }

  void badRequestsAnsweredZero_data() {
    QTest::addColumn<QByteArray>("request");
    // The replaced rows overwrite the length field at bytes 8–11 so that it disagrees with, or
    // exceeds, the bytes that follow. "cut short" rows send less than the header or the block they
    // announce.
    const QByteArray header = THandOverFrame::EncodeRequest(THandOverFrame::kCopyData, kTag, {});
    QTest::newRow("unknown kind") << THandOverFrame::EncodeRequest(7, kTag, Bytes("\0"));
    QTest::newRow("block too long")
        << THandOverFrame::EncodeRequest(THandOverFrame::kCopyData, kTag, {})
               .replace(8, 4, Bytes("\x00\x01\x00\x01"));
    QTest::newRow("length near 4 GB") << QByteArray(header).replace(8, 4, "\xff\xff\xff\xf0");
    QTest::newRow("bring-to-front with a block")
        << THandOverFrame::EncodeRequest(THandOverFrame::kBringToFront, 0, "x");
    QTest::newRow("block without its end") << HandOverRequest(Bytes("a.ged\0"));
    QTest::newRow("block without any zero") << HandOverRequest("a.ged");
    QTest::newRow("cut short in the block")
        << QByteArray(header).replace(8, 4, Bytes("\0\0\0\x64")) + "only ten b";
    QTest::newRow("cut short in the header") << header.left(5);
  }
  void badRequestsAnsweredZero() {
    QFETCH(QByteArray, request);
    FakeWindow window;
    TInstanceServer server(window.Callbacks());
    // Shorter timeouts let the incomplete requests be given up well within AwaitAnswer's 3 s
    // limit.
    server.SetTimeouts({200, 50});
    QVERIFY(server.Listen(UniqueName()));
    {
      Client client;
      QVERIFY(client.Connect(server.Path()));
      client.Send(request);
      QCOMPARE(client.AwaitAnswer(), std::optional<quint32>(0));
      QVERIFY(client.AwaitClosed());
    }
    QVERIFY(window.Blocks.isEmpty());
    QCOMPARE(window.Fronts, 0);
    // The next sender is served as usual.
    Client next;
    QVERIFY(next.Connect(server.Path()));
    next.Send(HandOverRequest(CheckStartup::PackBlock({"a.ged"})));
    QCOMPARE(next.AwaitAnswer(), std::optional<quint32>(1));
  }

  void senderLeavingMidwayIsHarmless() {
    FakeWindow window;
    window.ModalMs = 200;
    TInstanceServer server(window.Callbacks());
    QVERIFY(server.Listen(UniqueName()));
    {
      Client partial;
      QVERIFY(partial.Connect(server.Path()));
      // Only the first 15 bytes are sent, and the client is destroyed at the brace, so this
      // request never reaches the window.
      partial.Send(HandOverRequest(CheckStartup::PackBlock({"a.ged"})).left(15));
    }
    // Gone while the window is still asking about its request.
    auto impatient = std::make_unique<Client>();
    QVERIFY(impatient->Connect(server.Path()));
    // Destroys the sender from inside the window's callback; the block already delivered must
    // still count exactly once, and the server must not touch the dead connection.
    window.DuringQuestion = [&] { impatient.reset(); };
    impatient->Send(HandOverRequest(CheckStartup::PackBlock({"b.ged"})));
    QVERIFY(QTest::qWaitFor([&] { return window.Blocks.size() == 1 && window.Depth == 0; }, 2000));
    window.DuringQuestion = nullptr;
    Client next;
    QVERIFY(next.Connect(server.Path()));
    next.Send(HandOverRequest(CheckStartup::PackBlock({"c.ged"})));
    QCOMPARE(next.AwaitAnswer(), std::optional<quint32>(1));
    QCOMPARE(window.Blocks, (QList<QByteArray>{CheckStartup::PackBlock({"b.ged"}),
                                               CheckStartup::PackBlock({"c.ged"})}));
  }

  void secondRequestWaitsForTheWindowsQuestion() {
    FakeWindow window;
    window.ModalMs = 400;
    TInstanceServer server(window.Callbacks());
    server.SetTimeouts({2000, 50});
    QVERIFY(server.Listen(UniqueName()));
    Client first, second;
    QVERIFY(first.Connect(server.Path()));
    QVERIFY(second.Connect(server.Path()));
    bool sent = false;
    // The second request arrives while the first question is still running. MaxDepth 1 shows it
    // was held back, and Working > 1 shows it received repeated keep-waiting notices.
    window.DuringQuestion = [&] {
      // std::exchange returns the old flag, so only the first callback sends.
      if (std::exchange(sent, true)) return;
      second.Send(HandOverRequest(CheckStartup::PackBlock({"second.ged"})));
    };
    first.Send(HandOverRequest(CheckStartup::PackBlock({"first.ged"})));
    QCOMPARE(first.AwaitAnswer(), std::optional<quint32>(1));
    QCOMPARE(second.AwaitAnswer(), std::optional<quint32>(1));
    QCOMPARE(window.MaxDepth, 1);
    QCOMPARE(window.Blocks, (QList<QByteArray>{CheckStartup::PackBlock({"first.ged"}),
                                               CheckStartup::PackBlock({"second.ged"})}));
    // The waiting sender heard that it should keep waiting.
    QVERIFY(second.Working > 1);
  }

  void departedSendersRequestStillHandled() {
    // It stopped waiting behind another copy's question, trusting that its
    // command line had arrived.
    FakeWindow window;
    window.ModalMs = 300;
    TInstanceServer server(window.Callbacks());
    server.SetTimeouts({2000, 50});
    QVERIFY(server.Listen(UniqueName()));
    Client first;
    auto gone = std::make_unique<Client>();
    QVERIFY(first.Connect(server.Path()));
    QVERIFY(gone->Connect(server.Path()));
    // The sender waits for a first reply (a keep-waiting notice), then disconnects; its request
    // must still reach the window after the first question ends.
    window.DuringQuestion = [&] {
      if (!gone) return;
      gone->Send(HandOverRequest(CheckStartup::PackBlock({"second.ged"})));
      QVERIFY(QTest::qWaitFor([&] { return gone->Socket.bytesAvailable() > 0; }, 2000));
      gone.reset();
    };
    first.Send(HandOverRequest(CheckStartup::PackBlock({"first.ged"})));
    QCOMPARE(first.AwaitAnswer(), std::optional<quint32>(1));
    QVERIFY(QTest::qWaitFor([&] { return window.Blocks.size() == 2 && window.Depth == 0; }, 2000));
    QCOMPARE(window.Blocks.last(), CheckStartup::PackBlock({"second.ged"}));
  }

  // A bound but unlistened socket file must not count as a live copy, and Listen must take over
  // its path.
  void staleSocketReplaced() {
    const QString name = UniqueName();
    const QString path = CheckStartup::ServerPath(name);
    QVERIFY(MakeStaleSocket(path));
    QVERIFY(QFile::exists(path));
    QVERIFY(!TInstanceServer::PeerAnswers(path));
    FakeWindow window;
    TInstanceServer server(window.Callbacks());
    QVERIFY(server.Listen(name));
    Client client;
    QVERIFY(client.Connect(path));
    client.Send(HandOverRequest(CheckStartup::PackBlock({})));
    QCOMPARE(client.AwaitAnswer(), std::optional<quint32>(1));
  }

  // A second server on a live name must fail to listen and leave the first one serving.
  void liveCopyNotTakenOver() {
    const QString name = UniqueName();
    FakeWindow firstWindow, secondWindow;
    TInstanceServer first(firstWindow.Callbacks());
    QVERIFY(first.Listen(name));
    TInstanceServer second(secondWindow.Callbacks());
    QVERIFY(!second.Listen(name));
    QVERIFY(!second.IsListening());
    Client client;
    QVERIFY(client.Connect(CheckStartup::ServerPath(name)));
    client.Send(HandOverRequest(CheckStartup::PackBlock({"a.ged"})));
    QCOMPARE(client.AwaitAnswer(), std::optional<quint32>(1));
    QCOMPARE(firstWindow.Blocks.size(), 1);
    QVERIFY(secondWindow.Blocks.isEmpty());
  }

  // The copy runs on its own thread because HandOver blocks this one.
  void senderResults_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("modalMs");
    QTest::addColumn<int>("result");
    QTest::newRow("taken") << 1 << 0 << int(CheckStartup::Result::Taken);
    QTest::newRow("refused") << 0 << 0 << int(CheckStartup::Result::Refused);
    // Longer than the sender's silence limit, but the copy keeps saying it works.
    QTest::newRow("taken after a long question") << 1 << 900 << int(CheckStartup::Result::Taken);
  }
  void senderResults() {
    QFETCH(int, answer);
    QFETCH(int, modalMs);
    QFETCH(int, result);
    const QString name = UniqueName();
    CopyOnThread running;
    QVERIFY(running.Start(name, answer, modalMs));
    const auto got = CheckStartup(name, {1000, 300}).HandOver({"I52", "a.ged"});
    QCOMPARE(int(got), result);
    const QByteArray block =
        CheckStartup::EncodeArguments({"I52", QDir::current().absoluteFilePath("a.ged")});
    QCOMPARE(running.Blocks(), QList<QByteArray>{block});
    QCOMPARE(running.Fronts(), answer == 1 ? 1 : 0);
  }

  void senderWithoutCopy() {
    // No socket exists for a fresh name, so the result is NoCopy.
    QCOMPARE(CheckStartup(UniqueName()).HandOver({"a.ged"}), CheckStartup::Result::NoCopy);
  }

  void senderLeavesAHungCopy() {
    // Accepts connections (the system does that) but never answers.
    const QString name = UniqueName();
    // A plain QLocalServer accepts but never reads or replies, so the sender must end with
    // NoAnswer.
    QLocalServer hung;
    QVERIFY(hung.listen(CheckStartup::ServerPath(name)));
    QCOMPARE(CheckStartup(name, {500, 300}).HandOver({"a.ged"}), CheckStartup::Result::NoAnswer);
  }

  void senderStopsWaitingOnAnEndlessQuestion() {
    // The running copy keeps saying it works, far past the sender's limit;
    // the command line is with it, and it acts on it when answered.
    const QString name = UniqueName();
    CopyOnThread running;
    QVERIFY(running.Start(name, 1, 2500));
    // Given a third limit, the sender returns Busy while the copy is still in its 2.5 s question.
    // The block is recorded only after the question ends, and no bring-to-front follows because
    // the sender has already gone.
    QCOMPARE(CheckStartup(name, {1000, 300, 600}).HandOver({"a.ged"}), CheckStartup::Result::Busy);
    QVERIFY(QTest::qWaitFor([&] { return running.Blocks().size() == 1; }, 6000));
    QCOMPARE(running.Fronts(), 0);
  }

  void hintsDisappearAfterTheirTime() {
    // Filtering tool-tip events, THintDuration gives 5000 ms to widgets without their own duration
    // and leaves an explicit 2000 ms as set.
    kx::startup::THintDuration hints(5000);
    qApp->installEventFilter(&hints);
    QWidget plain, own;
    plain.setToolTip("hint");
    own.setToolTip("hint");
    own.setToolTipDuration(2000);
    for (QWidget* widget : {&plain, &own}) {
      QHelpEvent event(QEvent::ToolTip, QPoint(1, 1), QPoint(1, 1));
      // sendEvent passes through application-wide event filters, so the filter sees each tool-tip
      // event before the widget does.
      QApplication::sendEvent(widget, &event);
    }
    qApp->removeEventFilter(&hints);
    QCOMPARE(plain.toolTipDuration(), 5000);
    QCOMPARE(own.toolTipDuration(), 2000);
  }
};

QTEST_MAIN(TestCheckStartup)
#include "tst_checkstartup.moc"
