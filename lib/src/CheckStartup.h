#pragma once
// The single-instance check run before the main window exists: find a copy of
// the program that already runs for this user and hand it the command line.
//
// A running copy listens on a local socket named after the window class
// "KinvexGEDCOMReader" (or a test's own name) and the display it shows on,
// in a folder only this user can enter. So copies of other users are never
// found, and neither is a copy on another X display or Wayland session (a
// second login, a test's virtual display): it would take the command line
// and ask its questions where this user cannot see them. The hand-over is
// the data block below with the tag kHandOverTag, framed as in
// THandOverFrame; when the running copy answers 1 it is also asked to come
// to the front.
//
// Everything here is synchronous and meant for the start, before the event
// loop runs; a hand-over never takes longer than Timeouts::TotalMs, whatever
// the other end does.

#include <QByteArray>
#include <QDeadlineTimer>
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
    // Longest hand-over in all, connecting included. A running copy whose user
    // leaves its question unanswered keeps reporting that it works; the
    // command line is then in its hands, and this copy stops waiting.
    int TotalMs = 30000;
  };

  enum class Result {
    NoCopy,   // nothing listens under the name
    Taken,    // answered 1: this copy should end
    Refused,  // answered something else (or the command line is too long to send)
    NoAnswer, // connected, but the running copy went silent or closed: it is hung or gone
    Busy,     // the running copy has the whole command line and was still at work on it
              // (a question waiting for its user) when TotalMs ran out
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
  // The display session as a plain word: the Wayland display and the X
  // display, as far as given, joined by '.'; empty when neither is. ":0",
  // ":0.0" and "unix:0" are one display ("x0"); a value that does not make a
  // short plain word is shown by a hash of it ("w" or "x" and 8 hex digits).
  static QString SessionTag(const QByteArray& x11Display, const QByteArray& waylandDisplay);
  // The same from DISPLAY and WAYLAND_DISPLAY.
  static QString SessionTag();
  // The socket for `name` and this display session (`name` + "." + tag, or
  // `name` alone without a tag) in RuntimeFolder(); empty when there is no
  // folder or the name is not valid.
  static QString ServerPath(const QString& name);
  static QString ServerPath(const QString& name, const QString& sessionTag);
  // $XDG_RUNTIME_DIR when it is this user's private folder, else a private
  // "kinvex-<uid>" folder in the temporary folder (made on first use); empty
  // when neither is private to this user.
  static QString RuntimeFolder();

private:
  struct Reply {
    std::optional<quint32> Answer; // none: silence, a closed connection or the deadline
    bool Working = false;          // the running copy said it works on the request
  };
  // Sends one request and waits for its answer, at most until `deadline`.
  Reply Ask(QLocalSocket& socket, const QByteArray& request, const QDeadlineTimer& deadline) const;

  QString name_;
  Timeouts timeouts_;
};

} // namespace kx::startup
