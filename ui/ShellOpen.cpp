#include "ui/ShellOpen.h"

#include <QByteArray>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>

#include <utility>

#include "services/base/FrontEnd.h"

namespace kx::ui {

namespace {

ShellOpen::Opener& CurrentOpener() {
  static ShellOpen::Opener opener;
  return opener;
}

bool IsAddress(std::string_view target) {
  for (std::string_view scheme : {"http:", "https:", "ftp:", "mailto:", "file:"})
    if (target.size() >= scheme.size() &&
        QByteArray(target.data(), static_cast<qsizetype>(scheme.size()))
                .compare(QByteArray(scheme.data(), static_cast<qsizetype>(scheme.size())),
                         Qt::CaseInsensitive) == 0)
      return true;
  return false;
}

} // namespace

std::string ShellOpen::Open(std::string_view target, bool showErrors, FrontEnd* frontEnd) {
  const std::string lineTarget = "\r\n" + std::string(target);
  std::string result = "OK";
  QUrl url;
  if (IsAddress(target)) {
    url = QUrl(QString::fromUtf8(target.data(), static_cast<qsizetype>(target.size())));
  } else {
    const QString path =
        QFile::decodeName(QByteArray(target.data(), static_cast<qsizetype>(target.size())));
    if (path.isEmpty() || !QFileInfo::exists(path))
      result = "File Not Found: " + lineTarget;
    else
      url = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
  }
  if (result == "OK") {
    const Opener& opener = CurrentOpener();
    const bool opened = opener ? opener(url) : QDesktopServices::openUrl(url);
    if (!opened) result = "No known application for this file: " + lineTarget;
  }
  if (result != "OK" && showErrors && frontEnd) frontEnd->Message(result);
  return result;
}

ShellOpen::Opener ShellOpen::SetOpener(Opener opener) {
  return std::exchange(CurrentOpener(), std::move(opener));
}

} // namespace kx::ui
