/*
 * Opens paths and addresses through one shared, replaceable opener that defaults to
 * QDesktopServices::openUrl. Targets starting with a known scheme are taken as addresses, the rest
 * as local paths that must exist first. Failures become the texts of ShellErrorText and, when
 * asked, a message on the front end.
 */
#include "ui/ShellOpen.h"

#include <QByteArray>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>

#include <utility>

#include "browse/viewer/AttachmentLinks.h"
#include "search/match/TextRoutines.h"
#include "services/base/FrontEnd.h"

namespace kx::ui {

namespace {

ShellOpen::Opener& CurrentOpener() {
  // Empty until SetOpener is given a function; while empty, the desktop opener is used.
  static ShellOpen::Opener opener;
  return opener;
}

bool IsAddress(std::string_view target) {
  for (std::string_view scheme : {"http:", "https:", "ftp:", "mailto:", "file:"})
    if (SameText(target.substr(0, scheme.size()), scheme)) return true;
  return false;
}

// Windows' shell failure codes, whose texts the program has always shown:
// 2 a missing file, 31 no program for it.
constexpr int kFileNotFound = 2, kNoApplication = 31;

// The failure's text for target, also shown on frontEnd when asked.
std::string Failure(int code, std::string_view target, bool showErrors, FrontEnd* frontEnd) {
  const std::string text = ShellErrorText(code, std::string(target));
  if (showErrors && frontEnd) frontEnd->Message(text);
  return text;
}

} // namespace

std::string ShellOpen::Open(std::string_view target, bool showErrors, FrontEnd* frontEnd) {
  if (!IsAddress(target)) return OpenFile(target, showErrors, frontEnd);
  const QUrl url(QString::fromUtf8(target.data(), static_cast<qsizetype>(target.size())));
  return OpenUrl(url) ? "OK" : Failure(kNoApplication, target, showErrors, frontEnd);
}

std::string ShellOpen::OpenFile(std::string_view path, bool showErrors, FrontEnd* frontEnd) {
  const QString name =
      QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size())));
  // A missing file is reported without handing anything to the opener.
  if (name.isEmpty() || !QFileInfo::exists(name))
    return Failure(kFileNotFound, path, showErrors, frontEnd);
  const QUrl url = QUrl::fromLocalFile(QFileInfo(name).absoluteFilePath());
  return OpenUrl(url) ? "OK" : Failure(kNoApplication, path, showErrors, frontEnd);
}

bool ShellOpen::OpenUrl(const QUrl& url) {
  const Opener& opener = CurrentOpener();
  return opener ? opener(url) : QDesktopServices::openUrl(url);
}

ShellOpen::Opener ShellOpen::SetOpener(Opener opener) {
  // Returns the previous opener so a test can put it back.
  return std::exchange(CurrentOpener(), std::move(opener));
}

} // namespace kx::ui
