/*
 * Ties a FileWatch, a ReloadBar and a retry timer together: a settled change on disk is accepted,
 * reloaded or shown in the bar, as "ReloadOnChange" says, and the bar's buttons call Reload or
 * Ignore. A reload blocked by a modal dialog or a busy window is retried every half second until
 * it can run.
 */
#include "ui/reload/FileReload.h"

#include <QApplication>
#include <QBoxLayout>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include "gedcom/session/FileSession.h"
#include "services/base/Settings.h"
#include "ui/reload/FileWatch.h"
#include "ui/reload/ReloadBar.h"
#include "ui/reload/ReopenState.h"

namespace kx::ui {

FileReload::FileReload(QWidget& leftPane, FileSession& session, TreeViews& trees,
                       Settings& settings, std::function<bool(const QString&)> open,
                       std::function<bool()> busy, QObject* parent)
    : QObject(parent), session_(session), trees_(trees), settings_(settings),
      open_(std::move(open)), busy_(std::move(busy)) {
  watch_ = new FileWatch(this);
  bar_ = new ReloadBar(&leftPane);
  // Index 1 puts the bar after the first item of the pane's layout; if that layout is not a box
  // layout, the bar is not inserted into any layout.
  if (auto* layout = qobject_cast<QBoxLayout*>(leftPane.layout())) layout->insertWidget(1, bar_);
  retry_ = new QTimer(this);
  retry_->setSingleShot(true);
  retry_->setInterval(500);
  connect(watch_, &FileWatch::changed, this, &FileReload::ChangedOnDisk);
  connect(bar_, &ReloadBar::reloadClicked, this, &FileReload::Reload);
  connect(bar_, &ReloadBar::ignoreClicked, this, &FileReload::Ignore);
  connect(retry_, &QTimer::timeout, this, [this] {
    if (reloadPending_) Reload();
  });
}

void FileReload::FileChanged() {
  bar_->hide();
  reloadPending_ = false;
  retry_->stop();
  // The baseline is the session's stamp from loading, not the file as it is now, so a change made
  // after the load is still reported.
  if (session_.FileOpen())
    watch_->Watch(QFile::decodeName(QByteArray::fromStdString(session_.FileName())),
                  session_.LoadedStamp());
  else
    watch_->Stop();
}

void FileReload::ChangedOnDisk() {
  if (!session_.FileOpen()) return;
  const std::string mode = settings_.GetText("ReloadOnChange");
  if (mode == "never") {
    watch_->Accept();
  } else if (mode == "always") {
    Reload();
  } else {
    bar_->show();
  }
}

bool FileReload::CanActNow() const {
  return !QApplication::activeModalWidget() && !busy_();
}

void FileReload::Ignore() {
  // The bar comes again only with the next change.
  watch_->Accept();
}

void FileReload::Reload() {
  if (!session_.FileOpen()) return;
  if (!CanActNow()) {
    reloadPending_ = true;
    retry_->start();
    return;
  }
  reloadPending_ = false;
  bar_->hide();
  const std::string name = session_.FileName();
  // Captured as IDs before open_ runs, so it can be applied to whatever model the open produces.
  const ReopenState state = ReopenState::Capture(session_, trees_);
  // The tags come back with the rest: the close need not ask to save them.
  const bool tagsChanged = session_.Markers().TagListChanged();
  session_.Markers().SetTagListChanged(false);
  const bool opened = open_(QFile::decodeName(QByteArray::fromStdString(name)));
  // Restores only when the same file is open again; if another file ended up open, nothing is
  // restored or re-flagged.
  if (opened && session_.FileOpen() && session_.FileName() == name) {
    state.Restore(session_, trees_);
  } else if (session_.FileOpen() && session_.FileName() == name) {
    // The close was cancelled: the file stays as it was.
    session_.Markers().SetTagListChanged(tagsChanged);
    watch_->Accept();
  }
}

} // namespace kx::ui
