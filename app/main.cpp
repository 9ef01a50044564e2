#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QSessionManager>

#include <cstdio>

#include "lib/src/CheckStartup.h"
#include "lib/src/THintDuration.h"
#include "lib/src/TInstanceServer.h"
#include "lib/src/TStartLine.h"
#include "lib/src/TTerminateSignal.h"
#include "ui/main/TmainKXform.h"

int main(int argc, char** argv) {
  using namespace kx;
  QApplication app(argc, argv);
  const auto line = startup::TStartLine::Parse(QCoreApplication::arguments().mid(1));
  if (!startup::CheckStartup::IsValidName(line.Instance)) {
    std::fprintf(stderr, "kinvex: --instance takes letters, digits, '.', '_' and '-'\n");
    return 2;
  }

  // A copy already running on this display takes the command line: this one
  // ends unseen. One that has it but is still asking its user about it (past
  // the hand-over's time limit) will open the file once answered; a window of
  // this copy beside that question would only show the file twice. One that
  // does not answer at all is hung: a window is what the user started.
  using Result = startup::CheckStartup::Result;
  switch (startup::CheckStartup(line.Instance).HandOver(line.Args)) {
  case Result::Taken:
    return 0;
  case Result::Busy:
    std::fprintf(stderr, "kinvex: the running copy has the command line and is still busy with "
                         "it (perhaps waiting for an answer); this copy ends.\n");
    return 0;
  case Result::NoAnswer:
    std::fprintf(stderr, "kinvex: the running copy does not answer; this copy runs on its own.\n");
    break;
  case Result::NoCopy:
  case Result::Refused:
    break;
  }

  QApplication::setApplicationName("Kinvex");
  // The launcher's name, so that the desktop shows the program's icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("kinvex"));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/desktop/icons/kinvex-64.png")));

  ui::StartOptions options;
  options.SettingsFile = QFile::encodeName(line.SettingsFile).toStdString();
  ui::TmainKXform window(options);
  window.show();

  // When a first copy holds the name (it let this one run beside it), there is
  // nothing to listen for.
  startup::TInstanceServer server({
      [&window](quint32 tag, const QByteArray& block) {
        return window.HandOverRequest(tag, block);
      },
      [&window] { window.BringToFront(); },
  });
  server.Listen(line.Instance);

  startup::THintDuration hints(5000);
  app.installEventFilter(&hints);

#if QT_CONFIG(sessionmanager)
  // The session is ending: exit as when the window is closed. Where the
  // session lets us ask, a cancelled exit (the save-tags question) keeps it.
  QObject::connect(&app, &QGuiApplication::commitDataRequest, &window,
                   [&window](QSessionManager& manager) {
                     const bool mayAsk = manager.allowsInteraction();
                     const bool closed = window.close();
                     if (!mayAsk) return;
                     if (!closed) manager.cancel();
                     manager.release();
                   });
#endif

  // Asked to end from outside (kill, logout): exit as from the menu.
  startup::TTerminateSignal terminate;
  QObject::connect(&terminate, &startup::TTerminateSignal::terminateRequested, &window,
                   [&window] { window.close(); });

  window.StartWith(line.Args);
  return QApplication::exec();
}
