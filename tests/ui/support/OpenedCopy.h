#pragma once
// A file opened by a FileSession the way the main window opens it, from a
// copy in a temporary folder, so that nothing (marker files, settings, the
// log) is written beside the project's fixture. The text conversion
// follows the file while it is open.

#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include "gedcom/session/FileSession.h"
#include "services/base/DebugLog.h"
#include "services/base/Settings.h"
#include "ui/widgets/QtFrontEnd.h"
#include "ui/widgets/QtText.h"

namespace kx::test {

// The Qt front end without a window: message boxes without a parent, no
// status bar or progress bar.
struct HeadlessQtFrontEnd : kx::ui::QtFrontEnd {
  HeadlessQtFrontEnd() : QtFrontEnd(nullptr, nullptr, nullptr) {}
};

template <class FrontEndT> struct OpenedCopy {
  explicit OpenedCopy(const QString& source) {
    const QString path = dir.filePath(QFileInfo(source).fileName());
    if (!QFile::copy(source, path)) qFatal("no fixture %s", qPrintable(source));
    if (!session.OpenGedcomFile(path.toStdString())) qFatal("%s did not open", qPrintable(path));
    kx::ui::SetFileEncodingFor(path.toStdString());
  }
  ~OpenedCopy() { kx::ui::SetFileEncoding(kx::ui::FileEncoding::Windows1252); }

  QTemporaryDir dir;
  FrontEndT frontEnd;
  kx::DebugLog log{dir.filePath("Kinvex.log").toStdString()};
  kx::Settings settings{frontEnd, dir.filePath("Kinvex.ini").toStdString(), log};
  kx::FileSession session{frontEnd, settings, log};
};

} // namespace kx::test
