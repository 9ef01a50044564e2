#pragma once
// FileWatch: tells when one file has changed on disk and then stayed the
// same for a while, so that a file still being written is never read half
// way. Editors often save by writing a new file and renaming it over the
// old one, which ends a watch on the file itself: the folder is watched
// too, and the file is watched again whenever it is back.
//
// The change is measured against a baseline stamp (the file as it was
// read); Accept makes the file as it is now the baseline, so that the same
// change is not reported twice.
//
// A QObject of the user-interface thread; the owner deletes it.

#include <QObject>
#include <QString>

#include "services/base/FileStamp.h"

class QFileSystemWatcher;
class QTimer;

namespace kx::ui {

class FileWatch : public QObject {
  Q_OBJECT
public:
  explicit FileWatch(QObject* parent = nullptr);

  // Watches path against baseline; replaces any earlier watch.
  void Watch(const QString& path, const FileStamp& baseline);
  void Stop();
  const QString& Path() const { return path_; }
  // The file as it is now becomes the baseline.
  void Accept();
  // How long the file must stay unchanged before it is reported (ms).
  void SetSettleTime(int milliseconds);

signals:
  // The file exists, differs from the baseline and has settled.
  void changed();

private:
  void Touched();
  void Settled();

  QFileSystemWatcher* watcher_ = nullptr;
  QTimer* settle_ = nullptr;
  QString path_;
  FileStamp baseline_;
  FileStamp pending_; // the stamp the settle timer waits to see again
};

} // namespace kx::ui
