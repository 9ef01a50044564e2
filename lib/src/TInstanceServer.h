#pragma once
// The receiving end of the single-instance hand-over: the running copy
// listens under its name and hands each request to the window's callbacks,
// sending back what they return (framing in THandOverFrame).
//
// Requests are handled one at a time in arrival order. The hand-over callback
// may run a modal dialog; a request that arrives meanwhile waits in the queue
// (its sender hears "still working" every KeepAliveMs) and is handed over when
// the callback returns, so the callbacks are never re-entered; also when its
// sender has stopped waiting and gone, since the request arrived whole. A hand-over
// block with the hand-over tag that does not unpack, an unknown kind, a block
// longer than THandOverFrame::kMaxBlock and a request not complete within
// ReadMs are answered 0 without reaching the callbacks, and the connection is
// closed.
//
// Lives on one thread; the callbacks run on it.

#include <QObject>
#include <QPointer>
#include <QString>

#include <deque>
#include <functional>
#include <map>

class QLocalServer;
class QLocalSocket;
class QTimer;

namespace kx::startup {

class TInstanceServer : public QObject {
  Q_OBJECT
public:
  struct Callbacks {
    // Returns the answer: 1 taken, 0 the sender runs as a second copy.
    std::function<int(quint32 tag, const QByteArray& block)> HandOver;
    std::function<void()> BringToFront;
  };
  struct Timeouts {
    int ReadMs = 5000;      // for a request to arrive whole once begun or after the last answer
    int KeepAliveMs = 1000; // between "still working" replies while a request waits
  };

  explicit TInstanceServer(Callbacks callbacks, QObject* parent = nullptr);
  ~TInstanceServer() override;

  void SetTimeouts(Timeouts timeouts);

  // Listens under `name` (CheckStartup::ServerPath). A socket left behind by
  // a copy that ended without removing it is removed first; one on which a
  // copy still answers is left alone and false is returned. Also false when
  // the name is not valid or no private folder exists.
  bool Listen(const QString& name);
  bool IsListening() const;
  // The socket's full path; empty when not listening.
  QString Path() const;

  // True when something accepts connections at `path` (or cannot be ruled
  // out within `timeoutMs`); false only when nothing listens there.
  static bool PeerAnswers(const QString& path, int timeoutMs = 1000);

private:
  enum class State { Reading, Waiting, Closing };
  struct Connection {
    QTimer* Deadline = nullptr; // owned by the socket
    State Now = State::Reading;
  };
  struct Request {
    QPointer<QLocalSocket> Socket;
    quint32 Kind = 0;
    quint32 Tag = 0;
    QByteArray Block;
  };

  void Accept();
  void ReadFrom(QLocalSocket* socket);
  void Drain();
  quint32 Dispatch(const Request& request);
  void Answer(QLocalSocket* socket, quint32 value);
  void Reject(QLocalSocket* socket);
  void Expire(QLocalSocket* socket);
  void Forget(QLocalSocket* socket);
  void SendStillWorking();
  void UpdateKeepAlive();

  Callbacks callbacks_;
  Timeouts timeouts_;
  QLocalServer* server_;
  QTimer* keepAlive_;
  std::map<QLocalSocket*, Connection> connections_;
  std::deque<Request> queue_;
  bool busy_ = false;
};

} // namespace kx::startup
