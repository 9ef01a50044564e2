/*
 * Implements the front end the core talks to with Qt widgets: message boxes, input and file
 * dialogs, and the status and progress bars of one window. Messages too tall for the screen switch
 * to a scrolled dialog, and each question lifts an active override cursor while it waits. Core
 * strings are converted through ToQString and FromQString, and file names go back through
 * QFile::encodeName. RunOnUiThread and PostToUiThread run calls from other threads on this
 * object's thread.
 */
#include "ui/widgets/QtFrontEnd.h"

#include <algorithm>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QStyle>
#include <QThread>
#include <QVBoxLayout>

#include "ui/widgets/QtText.h"

namespace kx::ui {
namespace {

// The progress bar always runs over 0 to 10000, since it takes int while the core's range is long
// long; ProgressPosition scales into it.
constexpr int kProgressSteps = 10000;

QString DialogText(std::string_view text) {
  QString s = ToQString(text);
  // CRLF pairs become plain newlines before the text is shown.
  s.replace("\r\n", "\n");
  return s;
}

QMessageBox::StandardButtons StandardButtons(Buttons buttons) {
  switch (buttons) {
  case Buttons::Ok:
    return QMessageBox::Ok;
  case Buttons::OkCancel:
    return QMessageBox::Ok | QMessageBox::Cancel;
  case Buttons::YesNo:
    return QMessageBox::Yes | QMessageBox::No;
  case Buttons::YesNoCancel:
    return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
  }
  return QMessageBox::Ok;
}

QMessageBox::Icon IconOf(Buttons buttons) {
  switch (buttons) {
  case Buttons::Ok:
    return QMessageBox::Information;
  case Buttons::OkCancel:
    return QMessageBox::Warning;
  default:
    return QMessageBox::Question;
  }
}

Answer AnswerOf(int button) {
  switch (button) {
  case QMessageBox::Ok:
    return Answer::Ok;
  case QMessageBox::Yes:
    return Answer::Yes;
  case QMessageBox::No:
    return Answer::No;
  default:
    return Answer::Cancel;
  }
}

QRect ScreenArea(const QWidget* window) {
  const QScreen* screen = window ? window->screen() : QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

// Whether a message box with this text would be taller than the screen
// (a long relationship answer, a list of looping people): its text is
// measured as the box wraps it, with room for the title and the buttons.
bool TallerThan(const QString& text, const QRect& area, const QFont& font) {
  const QFontMetrics metrics(font);
  // Example: on a 1920 by 1040 area the wrap width is 600; with a 16-pixel line the text must stay
  // within 1040 minus 128, or 912 pixels, to use a plain box.
  const int wrapWidth = std::min(area.width() / 2, 600);
  const int textHeight =
      metrics.boundingRect(QRect(0, 0, wrapWidth, 1 << 24), Qt::TextWordWrap, text).height();
  return textHeight + 8 * metrics.height() > area.height();
}

// The same message with its text in a scrolled area, so that the buttons
// stay on the screen.
Answer ScrolledMessage(QWidget* window, const QString& text, Buttons buttons, const QRect& area) {
  QDialog dialog(window);
  dialog.setObjectName(QStringLiteral("dlgLongMessage"));
  dialog.setWindowTitle(QStringLiteral("Kinvex"));
  auto* layout = new QVBoxLayout(&dialog);
  auto* row = new QHBoxLayout;
  auto* icon = new QLabel(&dialog);
  const int side = dialog.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &dialog);
  // Same choice as IconOf: information for OK, warning for OK and Cancel, question otherwise.
  const QStyle::StandardPixmap picture = buttons == Buttons::Ok ? QStyle::SP_MessageBoxInformation
                                         : buttons == Buttons::OkCancel
                                             ? QStyle::SP_MessageBoxWarning
                                             : QStyle::SP_MessageBoxQuestion;
  icon->setPixmap(dialog.style()->standardIcon(picture, nullptr, &dialog).pixmap(side, side));
  row->addWidget(icon, 0, Qt::AlignTop);
  auto* scroll = new QScrollArea(&dialog);
  scroll->setObjectName(QStringLiteral("scrMessage"));
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  // Created without a parent; setWidget below makes the scroll area its owner.
  auto* label = new QLabel(text);
  label->setObjectName(QStringLiteral("lblMessage"));
  // Plain text, so characters such as < in names are shown rather than read as markup.
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  scroll->setWidget(label);
  row->addWidget(scroll, 1);
  layout->addLayout(row, 1);
  auto* box = new QDialogButtonBox(&dialog);
  box->setObjectName(QStringLiteral("btnsMessage"));
  int clicked = QMessageBox::Cancel;
  const QMessageBox::StandardButtons wanted = StandardButtons(buttons);
  // Buttons are added in a fixed order, and the cast relies on the two Qt button enums sharing
  // values. Each button records its own value in clicked and closes the dialog as accepted.
  for (QMessageBox::StandardButton b :
       {QMessageBox::Ok, QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel}) {
    if (!(wanted & b)) continue;
    QPushButton* button = box->addButton(static_cast<QDialogButtonBox::StandardButton>(b));
    QObject::connect(button, &QPushButton::clicked, &dialog, [&dialog, &clicked, b] {
      clicked = b;
      dialog.done(QDialog::Accepted);
    });
  }
  layout->addWidget(box);
  // Width is half the area but at least 600, capped at 90%: a 1920 area gives 960, an 800 area
  // 600, and a 600 area 540. Height is 80% of the area.
  const int width = std::min(area.width() * 9 / 10, std::max(area.width() / 2, 600));
  const int height = area.height() * 8 / 10;
  // Qt centres it on its window and keeps it on the screen.
  dialog.resize(width, height);
  // Closed by its frame: Cancel, or OK where that is the only answer.
  if (dialog.exec() != QDialog::Accepted && buttons == Buttons::Ok) clicked = QMessageBox::Ok;
  return AnswerOf(clicked);
}

// While a command shows the hourglass, a question it asks shows the arrow.
class ArrowWhileAsking {
public:
  // Only when a command has set an override cursor: an arrow is then pushed on top of it and
  // popped on destruction, leaving the command's cursor as it was.
  ArrowWhileAsking() : lifted_(QApplication::overrideCursor() != nullptr) {
    if (lifted_) QApplication::setOverrideCursor(Qt::ArrowCursor);
  }
  ~ArrowWhileAsking() {
    if (lifted_) QApplication::restoreOverrideCursor();
  }
  ArrowWhileAsking(const ArrowWhileAsking&) = delete;
  ArrowWhileAsking& operator=(const ArrowWhileAsking&) = delete;

private:
  bool lifted_;
};

} // namespace

QtFrontEnd::QtFrontEnd(QWidget* window, QStatusBar* statusBar, QProgressBar* progress)
    : window_(window), statusBar_(statusBar), progress_(progress) {}

Answer QtFrontEnd::Message(std::string_view text, Buttons buttons) {
  const ArrowWhileAsking arrow;
  const QString shown = DialogText(text);
  const QRect area = ScreenArea(window_);
  // The text is measured with the window's font, or with the application font when there is no
  // window.
  if (TallerThan(shown, area, window_ ? window_->font() : QApplication::font()))
    return ScrolledMessage(window_, shown, buttons, area);
  QMessageBox box(window_);
  box.setWindowTitle("Kinvex");
  box.setText(shown);
  box.setIcon(IconOf(buttons));
  box.setStandardButtons(StandardButtons(buttons));
  return AnswerOf(box.exec());
}

void QtFrontEnd::ShowStatus(StatusKind kind, std::string_view text) {
  ShowStatusText(kind, ToQString(text));
}

void QtFrontEnd::ShowStatusText(StatusKind kind, const QString& text) {
  // Status text goes to the status bar, or nowhere if there is none; other kinds are emitted as
  // statusLine for a connected listener.
  if (kind == StatusKind::Status) {
    if (statusBar_) statusBar_->showMessage(text);
    return;
  }
  emit statusLine(kind, text);
}

void QtFrontEnd::ProgressVisible(bool visible) {
  if (progress_) progress_->setVisible(visible);
}

void QtFrontEnd::ProgressRange(long long min, long long max) {
  progressMin_ = min;
  // A max not above min collapses the span to zero, and every position then shows 0.
  progressMax_ = max > min ? max : min;
  if (progress_) progress_->setRange(0, kProgressSteps);
}

void QtFrontEnd::ProgressPosition(long long position) {
  if (!progress_) return;
  long long span = progressMax_ - progressMin_;
  // Example: range 0 to 200 and position 50 give 50 * 10000 / 200 = 2500, a quarter; positions
  // outside the range are clamped.
  long long step = span > 0 ? (position - progressMin_) * kProgressSteps / span : 0;
  progress_->setValue(static_cast<int>(std::clamp<long long>(step, 0, kProgressSteps)));
}

void QtFrontEnd::ProcessPendingEvents() {
  QCoreApplication::processEvents();
}

std::optional<std::string> QtFrontEnd::InputBox(std::string_view caption, std::string_view prompt,
                                                std::string_view initial) {
  const ArrowWhileAsking arrow;
  bool ok = false;
  QString answer = QInputDialog::getText(window_, ToQString(caption), DialogText(prompt),
                                         QLineEdit::Normal, ToQString(initial), &ok);
  // Cancel gives no value; an accepted empty field gives an empty string.
  if (!ok) return std::nullopt;
  return FromQString(answer);
}

// Turns a pipe-separated list of description and pattern pairs into Qt's form:
// "Text|*.txt;*.log|All|*.*" becomes "Text (*.txt *.log);;All (*.*)". A trailing part without a
// partner is dropped.
QString QtFilter(std::string_view filter) {
  QStringList parts =
      QString::fromUtf8(filter.data(), static_cast<qsizetype>(filter.size())).split('|');
  QStringList entries;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
    entries << QString("%1 (%2)").arg(parts[i], QString(parts[i + 1]).replace(';', ' '));
  return entries.join(";;");
}

std::optional<std::string> QtFrontEnd::ChooseOpenFile(std::string_view caption,
                                                      std::string_view filter,
                                                      std::string_view folder) {
  const ArrowWhileAsking arrow;
  QString file = QFileDialog::getOpenFileName(
      window_, ToQString(caption), QString::fromStdString(std::string(folder)), QtFilter(filter));
  if (file.isEmpty()) return std::nullopt;
  // Returned in the local 8-bit file-name encoding, which QFile::decodeName reads back.
  return QFile::encodeName(file).toStdString();
}

std::optional<std::string> QtFrontEnd::ChooseSaveFile(std::string_view caption,
                                                      std::string_view filter,
                                                      std::string_view suggested) {
  const ArrowWhileAsking arrow;
  QFileDialog dialog(window_, ToQString(caption));
  dialog.setObjectName(QStringLiteral("SaveDialog1"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // The core asks its own overwrite question, so Qt must not ask another.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  const QStringList filters = QtFilter(filter).split(QStringLiteral(";;"), Qt::SkipEmptyParts);
  dialog.setNameFilters(filters);
  const SaveChoice choice = SaveChoiceFor(
      filter,
      QFile::decodeName(QByteArray(suggested.data(), static_cast<qsizetype>(suggested.size()))));
  // The indices line up because QtFilter and SaveChoiceFor walk the same pairs; an index outside
  // the list selects nothing.
  if (choice.Filter >= 0 && choice.Filter < filters.size())
    dialog.selectNameFilter(filters[choice.Filter]);
  // Added to a typed name that has no suffix.
  dialog.setDefaultSuffix(choice.Suffix);
  if (!choice.Folder.isEmpty()) dialog.setDirectory(choice.Folder);
  if (!choice.Name.isEmpty()) dialog.selectFile(choice.Name);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  const QString file = dialog.selectedFiles().first();
  if (file.isEmpty()) return std::nullopt;
  return QFile::encodeName(file).toStdString();
}

// Example: filter "Text|*.txt|Table|*.csv" with suggested out/data.csv. The Text pair first sets
// Filter 0 and Suffix txt; then the Table pair matches csv, sets Filter 1 and Suffix csv, and the
// loop stops. A suggested folder sets only Folder, and a name without a dot keeps the first type.
SaveChoice SaveChoiceFor(std::string_view filter, const QString& suggested) {
  SaveChoice choice;
  const QFileInfo info(suggested);
  if (!suggested.isEmpty() && info.isDir()) {
    choice.Folder = suggested;
  } else if (!suggested.isEmpty()) {
    choice.Folder = info.path();
    choice.Name = info.fileName();
  }
  const QString extension = choice.Name.contains('.') ? info.suffix() : QString();
  const QStringList parts =
      QString::fromUtf8(filter.data(), static_cast<qsizetype>(filter.size())).split('|');
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    const QString pattern = parts[i + 1].split(';').first().trimmed();
    const QString suffix = pattern.startsWith(QStringLiteral("*.")) ? pattern.mid(2) : QString();
    // A catch-all *.* pattern is never the default type; a pattern without *. yields an empty
    // suffix but can still be chosen.
    if (suffix == QStringLiteral("*")) continue;
    // The first type is the default unless the suggested name has another.
    const bool matches =
        !extension.isEmpty() && suffix.compare(extension, Qt::CaseInsensitive) == 0;
    if (choice.Filter < 0 || matches) {
      choice.Filter = static_cast<int>(i / 2);
      choice.Suffix = suffix;
    }
    if (matches) break;
  }
  return choice;
}

void QtFrontEnd::RunOnUiThread(std::function<void()> call, bool wait) {
  // On this object's thread the call runs at once, which also keeps wait from blocking the UI
  // thread on itself.
  if (QThread::currentThread() == thread()) {
    call();
    return;
  }
  // From another thread the call is queued to this object's thread; with wait, the caller blocks
  // until it has finished.
  QMetaObject::invokeMethod(this, std::move(call),
                            wait ? Qt::BlockingQueuedConnection : Qt::QueuedConnection);
}

void QtFrontEnd::PostToUiThread(std::function<void()> call) {
  // Always queued, even from the UI thread, so the call runs only after the current event is done.
  QMetaObject::invokeMethod(this, std::move(call), Qt::QueuedConnection);
}

} // namespace kx::ui
