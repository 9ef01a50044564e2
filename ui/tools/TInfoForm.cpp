/*
 * Builds the modal statistics dialog: a bold heading, then the core's detail text in a framed
 * fixed-pitch label, with chart pictures added beside it in the same horizontal row.
 * ShowStatistics returns false when no file is open or the counts cannot be made. Otherwise it
 * formats the text with the locale's number marks and the file name decoded from file-system
 * bytes, adds the pictures and runs the dialog. Copy takes the stored detail text, not the
 * label's, through the core's clipboard form.
 */
#include "ui/tools/TInfoForm.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include "gedcom/session/FileSession.h"
#include "services/stats/StatsDetailText.h"
#include "services/stats/StatsSeries.h"
#include "ui/charts/StatsPictures.h"
#include "ui/widgets/NamedButtons.h"
#include "ui/widgets/QtText.h"

namespace kx::ui {
namespace {

// The window shows plain line breaks; the clipboard keeps the CR LF.
QString ShownText(const std::string& text) {
  QString shown = ToQString(text);
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return shown;
}

// Maps one locale character to one byte of the file's encoding. A single character that converts
// to one byte is kept, unless that byte is a '?' the character did not itself spell. A character
// that fails to convert becomes a blank if it is whitespace, and usual otherwise; so does text
// that is not exactly one character.
char OneByte(const QString& text, char usual) {
  if (text.size() != 1) return usual;
  const std::string bytes = FromQString(text);
  if (bytes.size() == 1 && (bytes[0] != '?' || text == QStringLiteral("?"))) return bytes[0];
  return text.at(0).isSpace() ? ' ' : usual;
}

// The open file's name, its folder left in: the core drops it. A path is
// file-system bytes, the detail text is in the file's encoding.
std::string FileNameText(const std::string& path) {
  return FromQString(QFile::decodeName(QByteArray::fromStdString(path)));
}

} // namespace

NumberFormat UserNumberFormat() {
  const QLocale locale;
  NumberFormat format;
  format.Decimal = OneByte(locale.decimalPoint(), '.');
  // The usual thousands mark is the opposite of the decimal point: a ',' decimal gets '.', any
  // other decimal gets ','.
  format.Thousands = OneByte(locale.groupSeparator(), format.Decimal == ',' ? '.' : ',');
  // Equal marks would make figures unreadable; a locale whose two marks both come out as ',' ends
  // with ',' decimal and '.' thousands.
  if (format.Thousands == format.Decimal) format.Thousands = format.Decimal == ',' ? '.' : ',';
  return format;
}

TInfoForm::TInfoForm(std::string detailText, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      detailText_(std::move(detailText)) {
  setObjectName(QStringLiteral("TInfoForm"));
  setWindowTitle(QStringLiteral("Kinvex"));

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(16, 12, 16, 12);

  auto* heading = new QLabel(QStringLiteral("Statistics"), this);
  heading->setObjectName(QStringLiteral("txtHeading"));
  QFont headingFont = heading->font();
  headingFont.setBold(true);
  headingFont.setPointSizeF(headingFont.pointSizeF() * 1.5);
  heading->setFont(headingFont);
  column->addWidget(heading);

  // The labels are padded with blanks to line up the figures, which only a
  // fixed-pitch font does.
  auto* detail = new QLabel(ShownText(detailText_), this);
  detail->setObjectName(QStringLiteral("txtDetail"));
  detail->setTextFormat(Qt::PlainText);
  detail->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  detail->setTextInteractionFlags(Qt::TextSelectableByMouse);
  detail->setFrameShape(QFrame::StyledPanel);
  detail->setFrameShadow(QFrame::Sunken);
  detail->setMargin(8);
  detail->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // body_ holds the text at stretch 0 so that AddPictures can add the pictures after it at stretch
  // 1, taking any spare width.
  body_ = new QHBoxLayout;
  body_->addWidget(detail, 0);
  column->addLayout(body_);

  auto* buttons = new QDialogButtonBox(this);
  AddDefaultButton(buttons, "btnOK", "&OK", QDialogButtonBox::AcceptRole);
  QPushButton* copy = AddButton(buttons, "btnCopy", "&Copy", QDialogButtonBox::ActionRole);
  // Not auto-default, so Enter keeps reaching OK and does not trigger Copy.
  copy->setAutoDefault(false);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(copy, &QPushButton::clicked, this, &TInfoForm::btnCopyClick);
  column->addWidget(buttons);

  // The dialog keeps the size its contents ask for, which takes in pictures added after
  // construction.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void TInfoForm::AddPictures(const StatsSeries& series, FrontEnd& frontEnd,
                            const std::string& gedcomPath) {
  body_->addWidget(new StatsPictures(series, frontEnd, gedcomPath, this), 1);
}

void TInfoForm::btnCopyClick() {
  QGuiApplication::clipboard()->setText(ToQString(InfoFormClipboardText(detailText_)));
}

bool ShowStatistics(QWidget* parent, FileSession& session, int treeCount, int tree2Count,
                    const std::vector<JTreeInfo>* tree1) {
  // The ready flag outlives a close; the figures it vouches for do not.
  if (!session.FileOpen()) return false;
  Statistics& statistics = session.Stats();
  if (!statistics.CountForCommand(session.GetModel(), treeCount, tree2Count)) return false;
  TInfoForm form(
      InfoFormDetailText(statistics.Stats, FileNameText(session.FileName()), UserNumberFormat()),
      parent);
  form.AddPictures(StatsSeries::Count(session.GetModel(), tree1), session.Browse().GetFrontEnd(),
                   session.FileName());
  // The form is on the stack, so it is destroyed when exec returns.
  form.exec();
  return true;
}

} // namespace kx::ui
