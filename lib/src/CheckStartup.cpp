#include "lib/src/CheckStartup.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLocalSocket>

#include <algorithm>

#include <sys/stat.h>
#include <unistd.h>

#include "lib/src/THandOverFrame.h"

namespace kx::startup {

namespace {

// Owned by us and closed to everybody else: nobody else can put a socket
// there for us to talk to, or talk to ours.
bool IsPrivateFolder(const QByteArray& path, bool followLink) {
  struct stat info {};
  const int rc = followLink ? ::stat(path.constData(), &info) : ::lstat(path.constData(), &info);
  return rc == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::getuid() &&
         (info.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

// The longest single wait: `limitMs`, cut at what is left before `deadline`.
int WaitMs(int limitMs, const QDeadlineTimer& deadline) {
  if (deadline.isForever()) return limitMs;
  return int(std::clamp<qint64>(deadline.remainingTime(), 0, limitMs));
}

// The X display without what makes no difference: the "unix" host and
// screen 0. Empty when it does not look like [host]:number[.screen].
QString NormalX11Display(const QString& display) {
  const qsizetype colon = display.lastIndexOf(':');
  if (colon < 0) return {};
  QString host = display.left(colon);
  if (host == "unix") host.clear();
  QString number = display.mid(colon + 1);
  QString screen;
  if (const qsizetype dot = number.indexOf('.'); dot >= 0) {
    screen = number.mid(dot + 1);
    number.truncate(dot);
  }
  if (number.isEmpty()) return {};
  QString tag = (host.isEmpty() ? QString() : host + '-') + 'x' + number;
  if (!screen.isEmpty() && screen != "0") tag += '.' + screen;
  return tag;
}

// `readable` when it is a short plain word, else `prefix` and a hash of `raw`.
QString SessionPart(const QString& readable, char prefix, const QByteArray& raw) {
  constexpr qsizetype kLongest = 24; // keeps the socket's path within the system's limit
  if (!readable.isEmpty() && readable.size() <= kLongest && CheckStartup::IsValidName(readable))
    return readable;
  const QByteArray hash = QCryptographicHash::hash(raw, QCryptographicHash::Sha256).toHex();
  return QLatin1Char(prefix) + QString::fromLatin1(hash.left(8));
}

} // namespace

CheckStartup::CheckStartup(QString name) : name_(std::move(name)) {}

CheckStartup::CheckStartup(QString name, Timeouts timeouts)
    : name_(std::move(name)), timeouts_(timeouts) {}

CheckStartup::Result CheckStartup::HandOver(const QStringList& args) const {
  const QString path = ServerPath(name_);
  if (path.isEmpty()) return Result::NoCopy;
  const QByteArray block = EncodeArguments(WithAbsoluteFile(args, QDir::currentPath()));
  if (block.size() > qsizetype(THandOverFrame::kMaxBlock)) return Result::Refused;

  const QDeadlineTimer deadline(timeouts_.TotalMs);
  QLocalSocket socket;
  socket.connectToServer(path);
  if (!socket.waitForConnected(WaitMs(timeouts_.ConnectMs, deadline))) return Result::NoCopy;

  const Reply reply =
      Ask(socket, THandOverFrame::EncodeRequest(THandOverFrame::kCopyData, kHandOverTag, block),
          deadline);
  if (!reply.Answer)
    return reply.Working && deadline.hasExpired() ? Result::Busy : Result::NoAnswer;
  if (*reply.Answer != 1) return Result::Refused;
  // The command line is taken whatever becomes of this one.
  Ask(socket, THandOverFrame::EncodeRequest(THandOverFrame::kBringToFront, 0, {}), deadline);
  socket.disconnectFromServer();
  return Result::Taken;
}

CheckStartup::Reply CheckStartup::Ask(QLocalSocket& socket, const QByteArray& request,
                                      const QDeadlineTimer& deadline) const {
  Reply result;
  socket.write(request);
  while (socket.bytesToWrite() > 0) {
    if (!socket.waitForBytesWritten(WaitMs(timeouts_.SilenceMs, deadline))) return result;
  }
  QByteArray reply;
  // Checked on every reply too: a copy that only ever says it works must not
  // keep this one waiting.
  while (!deadline.hasExpired()) {
    while (reply.size() < THandOverFrame::kReplySize) {
      if (socket.bytesAvailable() == 0 &&
          !socket.waitForReadyRead(WaitMs(timeouts_.SilenceMs, deadline)))
        return result;
      reply += socket.read(THandOverFrame::kReplySize - reply.size());
    }
    const auto decoded = THandOverFrame::DecodeReply(reply.constData());
    if (decoded.Kind == THandOverFrame::kAnswer) {
      result.Answer = decoded.Value;
      return result;
    }
    if (decoded.Kind != THandOverFrame::kWorking) return result;
    result.Working = true;
    reply.clear();
  }
  return result;
}

QByteArray CheckStartup::PackBlock(const QList<QByteArray>& args) {
  QByteArray block;
  for (const QByteArray& arg : args) {
    block.append(arg);
    block.append('\0');
  }
  block.append('\0');
  return block;
}

std::optional<QList<QByteArray>> CheckStartup::UnpackBlock(const QByteArray& block) {
  // The last zero ends the block; before it, every name ends with its own zero.
  if (block.isEmpty() || block.back() != '\0') return std::nullopt;
  const qsizetype end = block.size() - 1;
  if (end > 0 && block.at(end - 1) != '\0') return std::nullopt;
  QList<QByteArray> args;
  qsizetype start = 0;
  while (start < end) {
    const qsizetype zero = block.indexOf('\0', start);
    args.append(block.mid(start, zero - start));
    start = zero + 1;
  }
  return args;
}

QByteArray CheckStartup::EncodeArguments(const QStringList& args) {
  QList<QByteArray> names;
  names.reserve(args.size());
  for (const QString& arg : args)
    names.append(QFile::encodeName(arg));
  return PackBlock(names);
}

std::optional<QStringList> CheckStartup::DecodeArguments(const QByteArray& block) {
  const auto names = UnpackBlock(block);
  if (!names) return std::nullopt;
  QStringList args;
  args.reserve(names->size());
  for (const QByteArray& name : *names)
    args.append(QFile::decodeName(name));
  return args;
}

QStringList CheckStartup::WithAbsoluteFile(const QStringList& args, const QString& folder) {
  if (args.size() != 1 && args.size() != 2) return args;
  QStringList out = args;
  QString& file = out.last();
  if (!file.isEmpty() && QDir::isRelativePath(file))
    file = QDir::cleanPath(QDir(folder).absoluteFilePath(file));
  return out;
}

bool CheckStartup::IsValidName(const QString& name) {
  if (name.isEmpty() || name.size() > 64 || name.startsWith('.')) return false;
  for (const QChar c : name) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '.' || c == '_' || c == '-';
    if (!plain) return false;
  }
  return true;
}

QString CheckStartup::SessionTag(const QByteArray& x11Display, const QByteArray& waylandDisplay) {
  // Both when both are given: a copy started with another DISPLAY inside a
  // Wayland session may well show on that other display.
  QStringList parts;
  if (!waylandDisplay.isEmpty())
    parts << SessionPart(QFile::decodeName(waylandDisplay), 'w', waylandDisplay);
  if (!x11Display.isEmpty())
    parts << SessionPart(NormalX11Display(QFile::decodeName(x11Display)), 'x', x11Display);
  return parts.join('.');
}

QString CheckStartup::SessionTag() {
  return SessionTag(qgetenv("DISPLAY"), qgetenv("WAYLAND_DISPLAY"));
}

QString CheckStartup::ServerPath(const QString& name) {
  return ServerPath(name, SessionTag());
}

QString CheckStartup::ServerPath(const QString& name, const QString& sessionTag) {
  if (!IsValidName(name)) return {};
  if (!sessionTag.isEmpty() && !IsValidName(sessionTag)) return {};
  const QString folder = RuntimeFolder();
  if (folder.isEmpty()) return {};
  return folder + '/' + name + (sessionTag.isEmpty() ? QString() : '.' + sessionTag);
}

QString CheckStartup::RuntimeFolder() {
  const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
  if (!runtime.isEmpty() && IsPrivateFolder(runtime, true)) return QFile::decodeName(runtime);
  // Any user can create names in the temporary folder: take a folder of our
  // own, and use it only if it really is ours (not made by someone else first).
  const QByteArray own =
      QFile::encodeName(QDir::tempPath()) + "/kinvex-" + QByteArray::number(::getuid());
  ::mkdir(own.constData(), 0700);
  if (IsPrivateFolder(own, false)) return QFile::decodeName(own);
  return {};
}

} // namespace kx::startup
