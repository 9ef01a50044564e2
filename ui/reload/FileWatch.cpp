#include "ui/reload/FileWatch.h"

#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>

namespace kx::ui {

namespace {

FileStamp StampNow(const QString& path) {
  return StampOf(QFile::encodeName(path).toStdString());
}

} // namespace

FileWatch::FileWatch(QObject* parent) : QObject(parent) {
  watcher_ = new QFileSystemWatcher(this);
  settle_ = new QTimer(this);
  settle_->setSingleShot(true);
  settle_->setInterval(1000);
  connect(watcher_, &QFileSystemWatcher::fileChanged, this, &FileWatch::Touched);
  connect(watcher_, &QFileSystemWatcher::directoryChanged, this, &FileWatch::Touched);
  connect(settle_, &QTimer::timeout, this, &FileWatch::Settled);
}

void FileWatch::Watch(const QString& path, const FileStamp& baseline) {
  Stop();
  path_ = QFileInfo(path).absoluteFilePath();
  baseline_ = baseline;
  watcher_->addPath(QFileInfo(path_).absolutePath());
  if (QFileInfo::exists(path_)) watcher_->addPath(path_);
}

void FileWatch::Stop() {
  settle_->stop();
  if (const QStringList paths = watcher_->files() + watcher_->directories(); !paths.isEmpty())
    watcher_->removePaths(paths);
  path_.clear();
}

void FileWatch::Accept() {
  if (!path_.isEmpty()) baseline_ = StampNow(path_);
}

void FileWatch::SetSettleTime(int milliseconds) {
  settle_->setInterval(milliseconds);
}

// Every touch starts the wait again: a file written in many pieces is
// looked at only once the writer has been quiet for the whole wait.
void FileWatch::Touched() {
  if (path_.isEmpty()) return;
  if (!watcher_->files().contains(path_) && QFileInfo::exists(path_)) watcher_->addPath(path_);
  pending_ = StampNow(path_);
  settle_->start();
}

void FileWatch::Settled() {
  if (path_.isEmpty()) return;
  const FileStamp now = StampNow(path_);
  if (now != pending_) {
    // Still being written (or replaced): wait again.
    pending_ = now;
    settle_->start();
    return;
  }
  if (now.Exists && now != baseline_) emit changed();
}

} // namespace kx::ui
