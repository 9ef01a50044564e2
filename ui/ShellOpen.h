#pragma once
// ShellOpen: hands a document, a folder or an address to the program the
// desktop associates with it (QDesktopServices; never a shell command
// line). Reports open their finished file this way, silently; the
// attachment lists open their files, folders and web links this way.
//
// The opener is one replaceable function for the whole program, so that
// tests record what would be opened instead of starting a program.
// User-interface thread only.

#include <QUrl>

#include <functional>
#include <string>
#include <string_view>

namespace kx {
class FrontEnd;
}

namespace kx::ui {

class ShellOpen {
public:
  // Whether the desktop took the address.
  using Opener = std::function<bool(const QUrl&)>;

  // target: a local path in file-system bytes, or an address with its
  // scheme ("http:", "https:", "ftp:", "mailto:", "file:"). Returns "OK",
  // or the failure text: "File Not Found: " + CR LF + target for a path
  // that does not exist (nothing is started then), "No known application
  // for this file: " + CR LF + target when the desktop refused. With
  // showErrors the failure is also shown in a message box on frontEnd.
  static std::string Open(std::string_view target, bool showErrors = false,
                          FrontEnd* frontEnd = nullptr);
  // Open for a target that is always a local path, even one that starts
  // like an address.
  static std::string OpenFile(std::string_view path, bool showErrors = false,
                              FrontEnd* frontEnd = nullptr);
  // Hands url to the opener as it is, with no check and no message;
  // whether the desktop took it.
  static bool OpenUrl(const QUrl& url);

  // Replaces the opener; returns the one it replaced. An empty function
  // restores QDesktopServices::openUrl.
  static Opener SetOpener(Opener opener);
};

} // namespace kx::ui
