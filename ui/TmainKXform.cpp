/*
 * Builds the main window's frame. The central area holds a bold, sunken status line at the top,
 * and the status bar carries a permanent progress bar that starts hidden. A single-shot timer
 * clears the status line three seconds after a message. The QtFrontEnd receives the window, the
 * status bar and the progress bar, and its statusLine signal drives ShowStatusLine. StartWith and
 * HandOverRequest do nothing yet; HandOverRequest always answers 0.
 */
#include "ui/TmainKXform.h"

#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

#include "ui/QtFrontEnd.h"

namespace kx::ui {

TmainKXform::TmainKXform(const StartOptions&, QWidget* parent) : QMainWindow(parent) {
  setObjectName("TmainKXform");
  setWindowTitle("Kinvex");
  resize(1000, 700);

  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  txtStatus_ = new QLabel(central);
  txtStatus_->setObjectName("txtStatus");
  txtStatus_->setFrameShape(QFrame::Panel);
  txtStatus_->setFrameShadow(QFrame::Sunken);
  // Without this, the label would not paint the Window colour that ShowStatusLine sets as its
  // background.
  txtStatus_->setAutoFillBackground(true);
  QFont bold = txtStatus_->font();
  bold.setBold(true);
  txtStatus_->setFont(bold);
  layout->addWidget(txtStatus_);
  layout->addStretch(1);
  setCentralWidget(central);

  auto* bar = new QStatusBar(this);
  bar->setObjectName("StatusBar1");
  setStatusBar(bar);
  progress_ = new QProgressBar(bar);
  progress_->setObjectName("ProgressBar1");
  progress_->setVisible(false);
  bar->addPermanentWidget(progress_);

  infomsgTimer_ = new QTimer(this);
  infomsgTimer_->setObjectName("infomsgTimer");
  infomsgTimer_->setSingleShot(true);
  infomsgTimer_->setInterval(3000);
  // Kind 'B' clears the text and restores the default colours.
  connect(infomsgTimer_, &QTimer::timeout, this, [this] { ShowStatusLine('B', QString()); });

  frontEnd_ = std::make_unique<QtFrontEnd>(this, bar, progress_);
  connect(frontEnd_.get(), &QtFrontEnd::statusLine, this, &TmainKXform::ShowStatusLine);
  bar->showMessage("Open a GEDCOM file.");
}

TmainKXform::~TmainKXform() = default;

void TmainKXform::StartWith(const QStringList&) {}

int TmainKXform::HandOverRequest(quint32, const QByteArray&) { return 0; }

void TmainKXform::BringToFront() {
  if (isMinimized()) showNormal();
  show();
  raise();
  activateWindow();
}

// Every line message disappears three seconds after the last one.
void TmainKXform::ShowStatusLine(char kind, const QString& text) {
  // Stopping the timer first means each new message restarts the three seconds, and one that does
  // not start the timer is not cleared by an earlier one.
  infomsgTimer_->stop();
  QPalette palette = txtStatus_->palette();
  QColor back = palette.color(QPalette::Button);
  QColor fore = palette.color(QPalette::WindowText);
  // For example, 'W' gives a yellow background, 'E' a red one and 'C' blue text; every other kind
  // uses the palette's Button and WindowText colours.
  switch (kind) {
  case 'W': back = Qt::yellow; break;
  case 'E': back = Qt::red; break;
  case 'C': fore = Qt::blue; break;
  default: break;
  }
  palette.setColor(QPalette::Window, back);
  palette.setColor(QPalette::WindowText, fore);
  txtStatus_->setPalette(palette);
  txtStatus_->setText(kind == 'B' ? QString() : text);
  // 'B' and any kind not listed here stay until the next message replaces them.
  if (kind == 'I' || kind == 'W' || kind == 'E' || kind == 'C') infomsgTimer_->start();
}

} // namespace kx::ui
