#pragma once
// The single-instance check run before the main window exists: find a copy of
// the program that already runs for this user and hand it the command line.
//
// A running copy listens on a local socket named after the window class
// "KinvexGEDCOMReader" (or a test's own name) in a folder only this user can
// enter, so copies of other users are never found. The hand-over is the data
// block below with the tag kHandOverTag, framed as in THandOverFrame; when the
// running copy answers 1 it is also asked to come to the front.
//
// Everything here is synchronous and meant for the start, before the event
// loop runs; no call waits longer than the timeouts without hearing from the
// running copy.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

class QLocalSocket;

namespace kx::startup {

class CheckStartup {
public:
  static constexpr quint32 kHandOverTag = 0xABCDEF12;
  static constexpr const char* kDefaultName = "KinvexGEDCOMReader";

  struct Timeouts {
    int ConnectMs = 1000;
    // Longest silence from the running copy while it handles the request. It
    // reports at least once a second that it is still working (for example
    // while its user answers a question), so this bounds a hung copy only.
    int SilenceMs = 5000;
  };

  enum class Result {
    NoCopy,   // nothing listens under the name
    Taken,    // answered 1: this copy should end
    Refused,  // answered something else (or the command line is too long to send)
    NoAnswer, // connected, but the running copy went silent or closed
  };

  explicit CheckStartup(QString name = kDefaultName);
  CheckStartup(QString name, Timeouts timeouts);

  // Hands the command line (without the program name) to a running copy. The
  // file argument, when relative, is made absolute against the current folder
  // first, since the running copy works in another one.
  Result HandOver(const QStringList& args) const;

  // The data block: every argument followed by a zero byte, then one more zero
  // byte. Arguments must not contain zero bytes.
  static QByteArray PackBlock(const QList<QByteArray>& args);
  // The arguments of a block read strictly within its length; nullopt when the
  // block does not end as PackBlock ends it. Unlike a walk that stops at the
  // first empty name, this gives back an empty argument too.
  static std::optional<QList<QByteArray>> UnpackBlock(const QByteArray& block);
  // The same with file-name encoding of the arguments.
  static QByteArray EncodeArguments(const QStringList& args);
  static std::optional<QStringList> DecodeArguments(const QByteArray& block);

  // A file, or a person ID then a file: the file made absolute against
  // `folder`. Other command lines come back as given.
  static QStringList WithAbsoluteFile(const QStringList& args, const QString& folder);

  // Names are plain words (letters, digits, '.', '_', '-'), so that they stay
  // inside the runtime folder.
  static bool IsValidName(const QString& name);
  // The socket for `name` in RuntimeFolder(); empty when there is no folder
  // or the name is not valid.
  static QString ServerPath(const QString& name);
  // $XDG_RUNTIME_DIR when it is this user's private folder, else a private
  // "kinvex-<uid>" folder in the temporary folder (made on first use); empty
  // when neither is private to this user.
  static QString RuntimeFolder();

private:
  // Sends one request and waits for its answer.
  std::optional<quint32> Ask(QLocalSocket& socket, const QByteArray& request) const;

  QString name_;
  Timeouts timeouts_;
};

} // namespace kx::startup
