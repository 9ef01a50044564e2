#include "ui/desktop/ShellOpen.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>

#include <memory>
#include <utility>

#include "browse/viewer/AttachmentLinks.h"
#include "search/match/TextRoutines.h"
#include "services/base/FrontEnd.h"

namespace kx::ui {

namespace {

ShellOpen::Opener& CurrentOpener() {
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
  std::string text = ShellErrorText(code, std::string(target));
  if (showErrors && frontEnd) frontEnd->Message(text);
  return text;
}

// done, unless context was given and is gone.
ShellOpen::Done Guarded(QObject* context, ShellOpen::Done done) {
  if (!done || !context) return done;
  return [guard = QPointer<QObject>(context), done = std::move(done)](bool opened) {
    if (guard) done(opened);
  };
}

// Where the desktop is reached through xdg-open, QDesktopServices starts it
// detached and so says yes even when it finds no program ("no method
// available", exit status 3). It runs here as a process of ours, watched
// without waiting: a desktop's opener ends at once; a plain one may run
// until the program it started ends, and is then left running.
bool OpenWithXdgOpen(const QUrl& url, const ShellOpen::Done& done) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS) && !defined(Q_OS_ANDROID)
  const QString program = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
  if (program.isEmpty()) return false;
  auto* process = new QProcess(QCoreApplication::instance());
  process->setStandardOutputFile(QProcess::nullDevice());
  process->setStandardErrorFile(QProcess::nullDevice());
  auto finish = [process, done](bool opened) {
    process->deleteLater();
    if (done) done(opened);
  };
  QObject::connect(process, &QProcess::finished, process,
                   [finish](int code, QProcess::ExitStatus status) {
                     finish(status == QProcess::NormalExit && code == 0);
                   });
  QObject::connect(process, &QProcess::errorOccurred, process,
                   [finish, url](QProcess::ProcessError error) {
                     if (error == QProcess::FailedToStart) finish(QDesktopServices::openUrl(url));
                   });
  process->start(program, {url.isLocalFile() ? url.toLocalFile() : url.toString()});
  return true;
#else
  static_cast<void>(url);
  static_cast<void>(done);
  return false;
#endif
}

} // namespace

// The answer that comes at once (a replaced opener, QDesktopServices) is
// the result; one that comes after this call returned can only be shown.
std::string ShellOpen::Hand(const QUrl& url, std::string_view target, bool showErrors,
                            FrontEnd* frontEnd, QObject* context) {
  struct Answer {
    bool returned = false;
    bool refused = false;
  };
  auto answer = std::make_shared<Answer>();
  const bool tellLater = showErrors && frontEnd && context;
  OpenUrl(url, context,
          [answer, tellLater, frontEnd,
           text = ShellErrorText(kNoApplication, std::string(target))](bool opened) {
            if (!answer->returned)
              answer->refused = !opened;
            else if (!opened && tellLater)
              frontEnd->Message(text);
          });
  answer->returned = true;
  return answer->refused ? Failure(kNoApplication, target, showErrors, frontEnd) : "OK";
}

std::string ShellOpen::Open(std::string_view target, bool showErrors, FrontEnd* frontEnd,
                            QObject* context) {
  if (!IsAddress(target)) return OpenFile(target, showErrors, frontEnd, context);
  const QUrl url(QString::fromUtf8(target.data(), static_cast<qsizetype>(target.size())));
  return Hand(url, target, showErrors, frontEnd, context);
}

std::string ShellOpen::OpenFile(std::string_view path, bool showErrors, FrontEnd* frontEnd,
                                QObject* context) {
  const QString name =
      QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size())));
  if (name.isEmpty() || !QFileInfo::exists(name))
    return Failure(kFileNotFound, path, showErrors, frontEnd);
  const QUrl url = QUrl::fromLocalFile(QFileInfo(name).absoluteFilePath());
  return Hand(url, path, showErrors, frontEnd, context);
}

bool ShellOpen::OpenUrl(const QUrl& url) {
  return Hand(url, {}, false, nullptr, nullptr) == "OK";
}

void ShellOpen::OpenUrl(const QUrl& url, QObject* context, Done done) {
  done = Guarded(context, std::move(done));
  if (const Opener& opener = CurrentOpener()) {
    const bool opened = opener(url);
    if (done) done(opened);
    return;
  }
  if (OpenWithXdgOpen(url, done)) return;
  const bool opened = QDesktopServices::openUrl(url);
  if (done) done(opened);
}

ShellOpen::Opener ShellOpen::SetOpener(Opener opener) {
  return std::exchange(CurrentOpener(), std::move(opener));
}

} // namespace kx::ui
