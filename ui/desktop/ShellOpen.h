#pragma once
// ShellOpen: hands a document, a folder or an address to the program the
// desktop associates with it (QDesktopServices, or xdg-open started as a
// process; never a shell command line). Reports open their finished file
// this way; the attachment lists open their files, folders and web links
// this way.
//
// Whether the desktop could open something is known only later where it is
// reached through xdg-open (its exit status is the one sign of "no method
// available"): the calls never wait for it, and a caller that must know
// gives a function that learns it, with a context object whose destruction
// cancels the news (a window closed meanwhile).
//
// The opener is one replaceable function for the whole program, so that
// tests record what would be opened instead of starting a program.
// User-interface thread only.

#include <QUrl>

#include <functional>
#include <string>
#include <string_view>

class QObject;

namespace kx {
class FrontEnd;
}

namespace kx::ui {

class ShellOpen {
public:
  // Whether the desktop took the address.
  using Opener = std::function<bool(const QUrl&)>;
  // Learns whether the desktop opened the address.
  using Done = std::function<void(bool opened)>;

  // target: a local path in file-system bytes, or an address with its
  // scheme ("http:", "https:", "ftp:", "mailto:", "file:"). Returns "OK"
  // when the target went to the desktop, or the failure text: "File Not
  // Found: " + CR LF + target for a path that does not exist (nothing is
  // started then), "No known application for this file: " + CR LF +
  // target when the desktop refused at once. With showErrors the failure
  // is also shown in a message box on frontEnd; a refusal the desktop
  // reports later only while context (when given) still exists.
  static std::string Open(std::string_view target, bool showErrors = false,
                          FrontEnd* frontEnd = nullptr, QObject* context = nullptr);
  // Open for a target that is always a local path, even one that starts
  // like an address.
  static std::string OpenFile(std::string_view path, bool showErrors = false,
                              FrontEnd* frontEnd = nullptr, QObject* context = nullptr);
  // Hands url to the opener as it is, with no check and no message; false
  // when the desktop refused it at once.
  static bool OpenUrl(const QUrl& url);
  // The same, and done learns whether the desktop opened it: at once, or
  // when xdg-open has finished. done is dropped when context (if given) is
  // destroyed before that.
  static void OpenUrl(const QUrl& url, QObject* context, Done done);

  // Replaces the opener; returns the one it replaced. An empty function
  // restores the desktop's.
  static Opener SetOpener(Opener opener);

private:
  static std::string Hand(const QUrl& url, std::string_view target, bool showErrors,
                          FrontEnd* frontEnd, QObject* context);
};

} // namespace kx::ui
