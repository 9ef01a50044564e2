#include "lib/src/CheckStartup.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>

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

} // namespace

CheckStartup::CheckStartup(QString name) : name_(std::move(name)) {}

CheckStartup::CheckStartup(QString name, Timeouts timeouts)
    : name_(std::move(name)), timeouts_(timeouts) {}

CheckStartup::Result CheckStartup::HandOver(const QStringList& args) const {
  const QString path = ServerPath(name_);
  if (path.isEmpty()) return Result::NoCopy;
  const QByteArray block = EncodeArguments(WithAbsoluteFile(args, QDir::currentPath()));
  if (block.size() > qsizetype(THandOverFrame::kMaxBlock)) return Result::Refused;

  QLocalSocket socket;
  socket.connectToServer(path);
  if (!socket.waitForConnected(timeouts_.ConnectMs)) return Result::NoCopy;

  const auto answer =
      Ask(socket, THandOverFrame::EncodeRequest(THandOverFrame::kCopyData, kHandOverTag, block));
  if (!answer) return Result::NoAnswer;
  if (*answer != 1) return Result::Refused;
  // The command line is taken whatever becomes of this one.
  Ask(socket, THandOverFrame::EncodeRequest(THandOverFrame::kBringToFront, 0, {}));
  socket.disconnectFromServer();
  return Result::Taken;
}

std::optional<quint32> CheckStartup::Ask(QLocalSocket& socket, const QByteArray& request) const {
  socket.write(request);
  while (socket.bytesToWrite() > 0) {
    if (!socket.waitForBytesWritten(timeouts_.SilenceMs)) return std::nullopt;
  }
  QByteArray reply;
  for (;;) {
    while (reply.size() < THandOverFrame::kReplySize) {
      if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(timeouts_.SilenceMs))
        return std::nullopt;
      reply += socket.read(THandOverFrame::kReplySize - reply.size());
    }
    const auto decoded = THandOverFrame::DecodeReply(reply.constData());
    if (decoded.Kind == THandOverFrame::kAnswer) return decoded.Value;
    if (decoded.Kind != THandOverFrame::kWorking) return std::nullopt;
    reply.clear();
  }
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

QString CheckStartup::ServerPath(const QString& name) {
  if (!IsValidName(name)) return {};
  const QString folder = RuntimeFolder();
  return folder.isEmpty() ? QString() : folder + '/' + name;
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
