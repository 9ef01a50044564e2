#pragma once
// ShareFolder: where the program's own read-only files are (the help
// pages, the language files, the default exclusion list). A build keeps
// them beside the program; an installed program in the share folder of its
// prefix ("/usr/bin/kinvex" reads "/usr/share/kinvex/"), found relative to
// the program so that any prefix works. Reads only the file system.

#include <QString>
#include <QStringList>

namespace kx::ui {

class ShareFolder {
public:
  // The folders searched, in order: the program's folder, then
  // "../share/kinvex" from it.
  static QStringList Folders();
  // The first existing relative (a file or a folder) in Folders(), as an
  // absolute path; empty when none has it.
  static QString Find(const QString& relative);
};

} // namespace kx::ui
