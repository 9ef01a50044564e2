#include "lib/src/TInstanceServer.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QTimer>

#include "lib/src/CheckStartup.h"
#include "lib/src/THandOverFrame.h"

namespace kx::startup {

namespace {
// Only this user's own copies can connect; these bound what a faulty one costs.
constexpr std::size_t kMaxConnections = 16;
constexpr std::size_t kMaxQueued = 8;
} // namespace

TInstanceServer::TInstanceServer(Callbacks callbacks, QObject* parent)
    : QObject(parent), callbacks_(std::move(callbacks)), server_(new QLocalServer(this)),
      keepAlive_(new QTimer(this)) {
  connect(server_, &QLocalServer::newConnection, this, &TInstanceServer::Accept);
  keepAlive_->setInterval(timeouts_.KeepAliveMs);
  connect(keepAlive_, &QTimer::timeout, this, &TInstanceServer::SendStillWorking);
}

TInstanceServer::~TInstanceServer() {
  // The sockets die with the server below and say so on their way out; this
  // object must not hear it any more.
  for (const auto& entry : connections_)
    entry.first->disconnect(this);
  delete server_;
}

void TInstanceServer::SetTimeouts(Timeouts timeouts) {
  timeouts_ = timeouts;
  keepAlive_->setInterval(timeouts_.KeepAliveMs);
}

bool TInstanceServer::Listen(const QString& name) {
  const QString path = CheckStartup::ServerPath(name);
  if (path.isEmpty() || server_->isListening()) return false;
  // Two copies starting together must not both find the socket stale and then
  // remove each other's fresh one.
  QLockFile lock(path + ".lock");
  if (!lock.tryLock(2000)) return false;
  // No socket options: with them listen() replaces whatever socket is there,
  // a live copy's included. The folder is private to this user instead.
  if (server_->listen(path)) return true;
  if (server_->serverError() != QAbstractSocket::AddressInUseError) return false;
  if (PeerAnswers(path)) return false;
  QLocalServer::removeServer(path);
  return server_->listen(path);
}

bool TInstanceServer::IsListening() const {
  return server_->isListening();
}

QString TInstanceServer::Path() const {
  return server_->isListening() ? server_->fullServerName() : QString();
}

bool TInstanceServer::PeerAnswers(const QString& path, int timeoutMs) {
  QLocalSocket probe;
  probe.connectToServer(path);
  if (probe.waitForConnected(timeoutMs)) {
    probe.abort();
    return true;
  }
  const auto error = probe.error();
  return error != QLocalSocket::ConnectionRefusedError &&
         error != QLocalSocket::ServerNotFoundError;
}

void TInstanceServer::Accept() {
  while (QLocalSocket* socket = server_->nextPendingConnection()) {
    if (connections_.size() >= kMaxConnections) {
      socket->abort();
      socket->deleteLater();
      continue;
    }
    // Never buffer more than one whole request ahead.
    socket->setReadBufferSize(THandOverFrame::kHeaderSize + THandOverFrame::kMaxBlock);
    auto* deadline = new QTimer(socket);
    deadline->setSingleShot(true);
    deadline->setInterval(timeouts_.ReadMs);
    connections_[socket] = Connection{deadline, State::Reading};
    connect(deadline, &QTimer::timeout, this, [this, socket] { Expire(socket); });
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] { ReadFrom(socket); });
    connect(socket, &QLocalSocket::disconnected, this, [this, socket] { Forget(socket); });
    deadline->start();
    ReadFrom(socket);
  }
}

void TInstanceServer::ReadFrom(QLocalSocket* socket) {
  const auto found = connections_.find(socket);
  if (found == connections_.end() || found->second.Now != State::Reading) return;
  if (socket->bytesAvailable() < THandOverFrame::kHeaderSize) return;
  char head[THandOverFrame::kHeaderSize];
  socket->peek(head, sizeof head);
  const auto header = THandOverFrame::DecodeHeader(head);
  if (!THandOverFrame::IsAcceptable(header)) {
    Reject(socket);
    return;
  }
  if (socket->bytesAvailable() < THandOverFrame::kHeaderSize + qint64(header.Length)) return;
  socket->skip(THandOverFrame::kHeaderSize);
  Request request{socket, header.Kind, header.Tag, socket->read(header.Length)};
  if (queue_.size() >= kMaxQueued) {
    Reject(socket);
    return;
  }
  found->second.Now = State::Waiting;
  found->second.Deadline->stop();
  queue_.push_back(std::move(request));
  socket->write(THandOverFrame::EncodeReply(THandOverFrame::kWorking, 0));
  UpdateKeepAlive();
  // Not from inside the socket's own signal: a callback's modal dialog runs
  // the event loop, which may delete this very socket when its sender leaves.
  QMetaObject::invokeMethod(this, &TInstanceServer::Drain, Qt::QueuedConnection);
}

void TInstanceServer::Drain() {
  // Re-entered from a modal dialog inside a callback: the outer loop takes
  // what is queued meanwhile.
  if (busy_) return;
  busy_ = true;
  UpdateKeepAlive();
  const QPointer<TInstanceServer> alive(this);
  while (!queue_.empty()) {
    const Request request = std::move(queue_.front());
    queue_.pop_front();
    // A sender that has gone meanwhile still handed over its whole command
    // line: it stopped waiting (CheckStartup gives up on a long question)
    // trusting that this copy has it. Only the answer has nobody to go to.
    const quint32 answer = Dispatch(request);
    if (!alive) return;
    QLocalSocket* socket = request.Socket.data();
    const auto found = socket ? connections_.find(socket) : connections_.end();
    if (found == connections_.end()) continue; // the sender has gone
    Answer(socket, answer);
    found->second.Now = State::Reading;
    found->second.Deadline->start();
    // The sender's next request may already be here; its readyRead came and
    // went while this one was handled.
    QMetaObject::invokeMethod(
        this,
        [this, next = QPointer<QLocalSocket>(socket)] {
          if (next) ReadFrom(next);
        },
        Qt::QueuedConnection);
  }
  busy_ = false;
  UpdateKeepAlive();
}

quint32 TInstanceServer::Dispatch(const Request& request) {
  if (request.Kind == THandOverFrame::kBringToFront) {
    if (callbacks_.BringToFront) callbacks_.BringToFront();
    return 1;
  }
  if (request.Tag == CheckStartup::kHandOverTag && !CheckStartup::UnpackBlock(request.Block))
    return 0;
  if (!callbacks_.HandOver) return 0;
  return static_cast<quint32>(callbacks_.HandOver(request.Tag, request.Block));
}

void TInstanceServer::Answer(QLocalSocket* socket, quint32 value) {
  socket->write(THandOverFrame::EncodeReply(THandOverFrame::kAnswer, value));
  socket->flush();
}

void TInstanceServer::Reject(QLocalSocket* socket) {
  const auto found = connections_.find(socket);
  if (found == connections_.end()) return;
  found->second.Now = State::Closing;
  found->second.Deadline->stop();
  Answer(socket, 0);
  // May report the disconnection, and so forget the socket, right away.
  socket->disconnectFromServer();
}

void TInstanceServer::Expire(QLocalSocket* socket) {
  const auto found = connections_.find(socket);
  if (found == connections_.end() || found->second.Now != State::Reading) return;
  if (socket->bytesAvailable() > 0) {
    Reject(socket); // a request begun and never finished
    return;
  }
  found->second.Now = State::Closing;
  socket->disconnectFromServer();
}

void TInstanceServer::Forget(QLocalSocket* socket) {
  if (connections_.erase(socket) == 0) return;
  socket->deleteLater();
}

void TInstanceServer::SendStillWorking() {
  for (const auto& [socket, connection] : connections_) {
    if (connection.Now == State::Waiting)
      socket->write(THandOverFrame::EncodeReply(THandOverFrame::kWorking, 0));
  }
}

void TInstanceServer::UpdateKeepAlive() {
  const bool needed = busy_ || !queue_.empty();
  if (needed && !keepAlive_->isActive())
    keepAlive_->start();
  else if (!needed)
    keepAlive_->stop();
}

} // namespace kx::startup
