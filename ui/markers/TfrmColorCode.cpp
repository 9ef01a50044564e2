/*
 * Runs a modal dialog that edits one colour code: its name, its bold flag and an optional
 * background and foreground colour, with a live sample. The constructor builds the widgets and
 * then loads either the stored code at index n or the reset values for n. Show copies a set of
 * values into the controls and into back_ and fore_, and UpdateSample repaints the sample and the
 * two button swatches from them. The colour buttons pick through the replaceable ChooseColor. OK
 * gathers Values and passes them, with the table and the settings, to ApplyDialogValues before
 * accepting.
 */
#include "ui/markers/TfrmColorCode.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/widgets/NamedButtons.h"
#include "ui/widgets/QtText.h"

namespace kx::ui {
namespace {

QColor ToQColor(const Rgb& rgb) {
  // QColor's three-argument constructor leaves alpha at 255, so the result is always opaque.
  return QColor(rgb.Red, rgb.Green, rgb.Blue);
}

Rgb ToRgb(const QColor& color) {
  // The narrowing casts lose nothing because QColor's red, green and blue accessors return 0..255.
  return {static_cast<std::uint8_t>(color.red()), static_cast<std::uint8_t>(color.green()),
          static_cast<std::uint8_t>(color.blue())};
}

// The button's icon becomes a 14x14 solid square, so each colour button itself shows the colour it
// currently stands for.
void Swatch(QPushButton& button, const QColor& color) {
  QPixmap pixmap(14, 14);
  pixmap.fill(color);
  button.setIcon(QIcon(pixmap));
}

} // namespace

TfrmColorCode::TfrmColorCode(std::vector<JColorCode>& codes, int n, Settings& settings,
                             QWidget* parent)
    : QDialog(parent), codes_(codes), n_(n), settings_(settings) {
  setObjectName(QStringLiteral("TfrmColorCode"));
  setWindowTitle(QStringLiteral("Kinvex Color Code"));
  // QColorDialog::getColor returns an invalid QColor on cancel; mapping that to nullopt lets
  // callers tell a cancel apart from a real pick. Because the member is public, a replacement set
  // after construction takes effect on the next click.
  ChooseColor = [this](const QColor& initial, const QString& title) -> std::optional<QColor> {
    const QColor color = QColorDialog::getColor(initial, this, title);
    if (!color.isValid()) return std::nullopt;
    return color;
  };
  // Build must come before Show, because Show writes into edtName_, cbxBold_ and the sample that
  // Build creates.
  Build();
  // An index outside the table, negative or at least codes_.size() (for example n = 6 with six
  // codes), loads the reset values instead of reading past the vector.
  if (n_ >= 0 && n_ < static_cast<int>(codes_.size()))
    Show(DialogValuesOf(codes_[static_cast<std::size_t>(n_)]));
  else
    Show(ResetDialogValues(n_));
}

bool TfrmColorCode::Run(QWidget* parent, std::vector<JColorCode>& codes, int n,
                        Settings& settings) {
  // exec blocks until the dialog closes; only Confirm's accept() yields Accepted, so Cancel and
  // the window's close button both give false.
  TfrmColorCode dialog(codes, n, settings, parent);
  return dialog.exec() == QDialog::Accepted;
}

void TfrmColorCode::Build() {
  auto* layout = new QVBoxLayout(this);
  auto* title = new QLabel(QStringLiteral("Select Colors and a Name for this Color Code"), this);
  title->setObjectName(QStringLiteral("Label1"));
  layout->addWidget(title);

  auto* form = new QFormLayout;
  edtName_ = new QLineEdit(this);
  edtName_->setObjectName(QStringLiteral("edtName"));
  form->addRow(QStringLiteral("Name: "), edtName_);
  layout->addLayout(form);
  cbxBold_ = new QCheckBox(QStringLiteral("&Bold"), this);
  cbxBold_->setObjectName(QStringLiteral("cbxBold"));
  layout->addWidget(cbxBold_);

  auto* colours = new QHBoxLayout;
  pnlBtnBack_ = new QPushButton(QStringLiteral("Bac&kground"), this);
  pnlBtnBack_->setObjectName(QStringLiteral("pnlBtnBack"));
  pnlBtnFore_ = new QPushButton(QStringLiteral("&Foreground"), this);
  pnlBtnFore_->setObjectName(QStringLiteral("pnlBtnFore"));
  colours->addWidget(pnlBtnBack_);
  colours->addWidget(pnlBtnFore_);
  layout->addLayout(colours);

  pnlSample_ = new QLabel(QStringLiteral("Sample"), this);
  pnlSample_->setObjectName(QStringLiteral("pnlSample"));
  pnlSample_->setAlignment(Qt::AlignCenter);
  pnlSample_->setAutoFillBackground(true);
  pnlSample_->setFrameShape(QFrame::Panel);
  pnlSample_->setFrameShadow(QFrame::Sunken);
  pnlSample_->setMinimumHeight(40);
  layout->addWidget(pnlSample_);

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* ok = AddDefaultButton(buttons, "btnOK", "OK", QDialogButtonBox::AcceptRole);
  QPushButton* cancel = AddButton(buttons, "btnCancel", "Cancel", QDialogButtonBox::RejectRole);
  QPushButton* reset = AddButton(buttons, "btnReset", "&Reset", QDialogButtonBox::ResetRole);
  layout->addWidget(buttons);

  connect(ok, &QPushButton::clicked, this, &TfrmColorCode::Confirm);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  // Reset only refills the controls. Nothing reaches the table or the settings until OK.
  connect(reset, &QPushButton::clicked, this, [this] { Show(ResetDialogValues(n_)); });
  connect(pnlBtnBack_, &QPushButton::clicked, this, &TfrmColorCode::PickBack);
  connect(pnlBtnFore_, &QPushButton::clicked, this, &TfrmColorCode::PickFore);
  // Toggling bold repaints the sample; edits to the name do not touch it.
  connect(cbxBold_, &QCheckBox::toggled, this, &TfrmColorCode::UpdateSample);
}

QColor TfrmColorCode::ButtonFace() const {
  // The palette is read on every call, so "DEFAULT" follows a palette change made while the dialog
  // is open.
  return palette().color(QPalette::Button);
}

QColor TfrmColorCode::WindowText() const {
  return palette().color(QPalette::WindowText);
}

void TfrmColorCode::Show(const ColorCodeDialogValues& values) {
  edtName_->setText(ToQString(values.Name));
  cbxBold_->setChecked(values.Bold);
  // A nullopt in back_ or fore_ means "DEFAULT"; UpdateSample substitutes the palette colour for
  // it.
  back_ = values.Back;
  fore_ = values.Font;
  UpdateSample();
}

void TfrmColorCode::UpdateSample() {
  const QColor back = back_ ? ToQColor(*back_) : ButtonFace();
  const QColor fore = fore_ ? ToQColor(*fore_) : WindowText();
  // The label's palette is copied and only Window and WindowText change. Window is painted because
  // Build turned on auto-fill for the sample.
  QPalette palette = pnlSample_->palette();
  palette.setColor(QPalette::Window, back);
  palette.setColor(QPalette::WindowText, fore);
  pnlSample_->setPalette(palette);
  QFont font = pnlSample_->font();
  font.setBold(cbxBold_->isChecked());
  pnlSample_->setFont(font);
  Swatch(*pnlBtnBack_, back);
  Swatch(*pnlBtnFore_, fore);
}

// The control's own colour chosen again means "DEFAULT", so that the code
// follows the user's colour scheme.
void TfrmColorCode::PickBack() {
  const QColor initial = back_ ? ToQColor(*back_) : ButtonFace();
  // A cancelled chooser skips the block, leaving back_ and the sample as they were.
  if (const std::optional<QColor> color = ChooseColor(initial, QStringLiteral("Background"))) {
    // rgb() compares the opaque 0xAARRGGBB values. Picking exactly the button face stores nullopt;
    // any other pick, even one step off, stores that Rgb.
    back_ = color->rgb() == ButtonFace().rgb() ? std::nullopt : std::optional(ToRgb(*color));
    UpdateSample();
  }
}

void TfrmColorCode::PickFore() {
  const QColor initial = fore_ ? ToQColor(*fore_) : WindowText();
  if (const std::optional<QColor> color = ChooseColor(initial, QStringLiteral("Foreground"))) {
    // Same rule as the background: exactly the window-text colour becomes nullopt, anything else
    // is stored.
    fore_ = color->rgb() == WindowText().rgb() ? std::nullopt : std::optional(ToRgb(*color));
    UpdateSample();
  }
}

ColorCodeDialogValues TfrmColorCode::Values() const {
  // The values are read at call time; back_ and fore_ are the only ones not held in a widget.
  return {FromQString(edtName_->text()), cbxBold_->isChecked(), back_, fore_};
}

void TfrmColorCode::Confirm() {
  // The values are written before accept(), so the table already holds them when Run's exec
  // returns.
  ApplyDialogValues(codes_, n_, Values(), settings_);
  accept();
}

} // namespace kx::ui
