/*
 * Finds the program's own files by trying two folders in turn: the program's folder first, then
 * its prefix's share folder.
 */
#include "ui/desktop/ShareFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace kx::ui {

QStringList ShareFolder::Folders() {
  const QString program = QCoreApplication::applicationDirPath();
  return {program, QDir::cleanPath(program + "/../share/kinvex")};
}

QString ShareFolder::Find(const QString& relative) {
  for (const QString& folder : Folders()) {
    const QFileInfo info(QDir(folder).filePath(relative));
    // The first folder that has the file wins.
    if (info.exists()) return info.absoluteFilePath();
  }
  return {};
}

} // namespace kx::ui
