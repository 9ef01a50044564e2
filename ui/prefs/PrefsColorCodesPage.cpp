/*
 * Shows colour codes 1 to kColorCodeCount - 1 as buttons in two columns; a click runs
 * TfrmColorCode on the page's codes_ and the scratch settings. Load rebuilds codes_ from the given
 * settings and clears the edited flags. Store copies only the edited codes' keys from the scratch
 * settings into the given settings and, when SetLiveCodes gave a table, into that table too.
 */
#include "ui/prefs/PrefsColorCodesPage.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <string>

#include "markers/ColorCodes.h"
#include "services/base/Settings.h"
#include "ui/markers/TfrmColorCode.h"
#include "ui/widgets/QtText.h"

namespace kx::ui {

namespace {

// Each code's setting name is one of these keys followed by its number, for example
// "ColorCodeFG3".
constexpr const char* kCodeKeys[] = {"ColorCodeNM", "ColorCodeFG", "ColorCodeBG", "ColorCodeBold"};

QColor ToQColor(const Rgb& rgb) {
  return QColor(rgb.Red, rgb.Green, rgb.Blue);
}

} // namespace

PrefsColorCodesPage::PrefsColorCodesPage(FrontEnd& frontEnd, QWidget* parent)
    : PrefsPage(parent), scratch_(std::make_unique<Settings>(frontEnd, std::filesystem::path())),
      codes_(MakeColorCodes()) {
  setObjectName(QStringLiteral("tsColorCodes"));
  auto* layout = new QVBoxLayout(this);
  auto* label =
      new QLabel(QStringLiteral("Click a Color Code to change its name and colors"), this);
  layout->addWidget(label);
  auto* grid = new QGridLayout;
  // Code 0 gets no button. Code n goes to grid row (n - 1) / 2, column (n - 1) % 2: code 1 at
  // (0,0), 2 at (0,1), 3 at (1,0). buttons_ and edited_ hold 7 slots, so kColorCodeCount must not
  // exceed 7.
  for (int n = 1; n < kColorCodeCount; ++n) {
    auto* button = new QPushButton(this);
    button->setObjectName(QStringLiteral("pnlClrBtn%1").arg(n));
    button->setAutoDefault(false);
    button->setMinimumSize(160, 40);
    buttons_[static_cast<std::size_t>(n)] = button;
    grid->addWidget(button, (n - 1) / 2, (n - 1) % 2);
    connect(button, &QPushButton::clicked, this, [this, n] { Edit(n); });
  }
  layout->addLayout(grid);
  layout->addStretch(1);
}

PrefsColorCodesPage::~PrefsColorCodesPage() = default;

void PrefsColorCodesPage::Load(const Settings& settings) {
  // The table is reset to the defaults before each code is loaded over it.
  codes_ = MakeColorCodes();
  for (int n = 1; n < kColorCodeCount; ++n) {
    LoadColorCode(codes_, n, settings);
    ShowCode(n);
  }
  // The flags are cleared after loading, so a reload drops any edits not yet stored.
  edited_.fill(false);
}

void PrefsColorCodesPage::Edit(int n) {
  // When the dialog returns false, the flag and the button stay as they were.
  if (!TfrmColorCode::Run(this, codes_, n, *scratch_)) return;
  edited_[static_cast<std::size_t>(n)] = true;
  ShowCode(n);
}

// The code as every view draws it: its own colours, or the button's.
void PrefsColorCodesPage::ShowCode(int n) {
  QPushButton* button = buttons_[static_cast<std::size_t>(n)];
  const JColorCode& code = codes_[static_cast<std::size_t>(n)];
  const ColorCodeStyle style = StyleOfCode(n, codes_);
  button->setText(ToQString(code.Name.str()));
  QPalette palette = this->palette();
  if (style.Back) palette.setColor(QPalette::Button, ToQColor(*style.Back));
  if (style.Font) palette.setColor(QPalette::ButtonText, ToQColor(*style.Font));
  button->setPalette(palette);
  QFont font = this->font();
  font.setBold(style.Bold);
  button->setFont(font);
}

bool PrefsColorCodesPage::Edited() const {
  // Slot 0 is never set, so only codes 1 and up can make this true.
  return std::any_of(edited_.begin(), edited_.end(), [](bool edited) { return edited; });
}

void PrefsColorCodesPage::Store(Settings& settings) const {
  for (int n = 1; n < kColorCodeCount; ++n) {
    // Codes that were not edited are skipped entirely, so their settings stay unchanged.
    if (!edited_[static_cast<std::size_t>(n)]) continue;
    for (const char* key : kCodeKeys) {
      const std::string name = key + std::to_string(n);
      // The value comes from the scratch settings the dialog wrote into, not from codes_.
      settings.SetSetting(name, scratch_->GetSetting(name));
    }
    // The live table is updated only at indices it actually has.
    if (live_ && n < static_cast<int>(live_->size()))
      (*live_)[static_cast<std::size_t>(n)] = codes_[static_cast<std::size_t>(n)];
  }
}

} // namespace kx::ui
