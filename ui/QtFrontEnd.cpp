/*
 * Carries out the core's front-end requests with Qt: message and input boxes, file dialogs, status
 * text, a progress bar, and running calls on the user-interface thread. Core text passes through
 * ToQString and FromQString, while chosen file names come back in file-system bytes. The status
 * bar and progress bar may be null and are then skipped; status kinds other than Status leave as
 * the statusLine signal.
 */
#include "ui/QtFrontEnd.h"

#include <algorithm>

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QProgressBar>
#include <QStatusBar>
#include <QThread>

#include "ui/QtText.h"

namespace kx::ui {
namespace {

// The bar always runs 0..kProgressSteps, because QProgressBar takes int while the core reports
// long long positions.
constexpr int kProgressSteps = 10000;

QString DialogText(std::string_view text) {
  QString s = ToQString(text);
  // Core texts may use CR LF line ends; the dialogs get plain LF.
  s.replace("\r\n", "\n");
  return s;
}

} // namespace

QtFrontEnd::QtFrontEnd(QWidget* window, QStatusBar* statusBar, QProgressBar* progress)
    : window_(window), statusBar_(statusBar), progress_(progress) {}

Answer QtFrontEnd::Message(std::string_view text, Buttons buttons) {
  QMessageBox box(window_);
  box.setWindowTitle("Kinvex");
  box.setText(DialogText(text));
  switch (buttons) {
  case Buttons::Ok:
    box.setIcon(QMessageBox::Information);
    box.setStandardButtons(QMessageBox::Ok);
    break;
  case Buttons::OkCancel:
    box.setIcon(QMessageBox::Warning);
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    break;
  case Buttons::YesNo:
    box.setIcon(QMessageBox::Question);
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    break;
  case Buttons::YesNoCancel:
    box.setIcon(QMessageBox::Question);
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    break;
  }
  switch (box.exec()) {
  case QMessageBox::Ok:
    return Answer::Ok;
  case QMessageBox::Yes:
    return Answer::Yes;
  case QMessageBox::No:
    return Answer::No;
  // Any other result, Cancel included, is reported as Cancel.
  default:
    return Answer::Cancel;
  }
}

void QtFrontEnd::ShowStatus(StatusKind kind, std::string_view text) {
  if (kind == StatusKind::Status) {
    if (statusBar_) statusBar_->showMessage(ToQString(text));
    return;
  }
  emit statusLine(kind, ToQString(text));
}

void QtFrontEnd::ProgressVisible(bool visible) {
  if (progress_) progress_->setVisible(visible);
}

void QtFrontEnd::ProgressRange(long long min, long long max) {
  progressMin_ = min;
  // A max below min is raised to min, so the span is never negative.
  progressMax_ = max > min ? max : min;
  if (progress_) progress_->setRange(0, kProgressSteps);
}

void QtFrontEnd::ProgressPosition(long long position) {
  if (!progress_) return;
  long long span = progressMax_ - progressMin_;
  // Example: range 0..5,000,000,000 and position 1,250,000,000 give step 2500; an empty span
  // leaves the bar at 0.
  long long step = span > 0 ? (position - progressMin_) * kProgressSteps / span : 0;
  // Positions outside the range are pinned to the ends of the bar.
  progress_->setValue(static_cast<int>(std::clamp<long long>(step, 0, kProgressSteps)));
}

void QtFrontEnd::ProcessPendingEvents() {
  QCoreApplication::processEvents();
}

std::optional<std::string> QtFrontEnd::InputBox(std::string_view caption, std::string_view prompt,
                                                std::string_view initial) {
  bool ok = false;
  QString answer = QInputDialog::getText(window_, ToQString(caption), DialogText(prompt),
                                         QLineEdit::Normal, ToQString(initial), &ok);
  // Cancelling the dialog gives nullopt rather than an empty string.
  if (!ok) return std::nullopt;
  return FromQString(answer);
}

QString QtFilter(std::string_view filter) {
  QStringList parts =
      QString::fromUtf8(filter.data(), static_cast<qsizetype>(filter.size())).split('|');
  QStringList entries;
  // Turns "Text|*.txt;*.log|All|*.*" into "Text (*.txt *.log);;All (*.*)"; an unpaired last part
  // is dropped.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
    entries << QString("%1 (%2)").arg(parts[i], QString(parts[i + 1]).replace(';', ' '));
  return entries.join(";;");
}

std::optional<std::string> QtFrontEnd::ChooseOpenFile(std::string_view caption,
                                                      std::string_view filter,
                                                      std::string_view folder) {
  QString file = QFileDialog::getOpenFileName(
      window_, ToQString(caption), QString::fromStdString(std::string(folder)), QtFilter(filter));
  // An empty name means the dialog was cancelled.
  if (file.isEmpty()) return std::nullopt;
  // encodeName gives the core the path in the file system's own bytes.
  return QFile::encodeName(file).toStdString();
}

std::optional<std::string> QtFrontEnd::ChooseSaveFile(std::string_view caption,
                                                      std::string_view filter,
                                                      std::string_view suggested) {
  // The core asks its own overwrite question, so Qt must not ask another.
  QString file = QFileDialog::getSaveFileName(
      window_, ToQString(caption), QString::fromStdString(std::string(suggested)), QtFilter(filter),
      nullptr, QFileDialog::DontConfirmOverwrite);
  if (file.isEmpty()) return std::nullopt;
  return QFile::encodeName(file).toStdString();
}

void QtFrontEnd::RunOnUiThread(std::function<void()> call, bool wait) {
  // On the object's own thread the call runs at once, since a blocking queued call there would
  // never be served.
  if (QThread::currentThread() == thread()) {
    call();
    return;
  }
  // With wait the caller blocks until the user-interface thread has run the call; otherwise it
  // returns at once.
  QMetaObject::invokeMethod(this, std::move(call),
                            wait ? Qt::BlockingQueuedConnection : Qt::QueuedConnection);
}

} // namespace kx::ui
