/*
 * Builds the Ahnentafel preferences page: three check boxes handled by PrefsCheckBoxes, and a grid
 * with a colour combo and a one-letter symbol edit for each of the four lines in kLines. Load and
 * Store map each line's controls to the settings keys in its kLines row. The colour is stored as
 * the combo index, which is the colour's place in kColors.
 */
#include "ui/prefs/PrefsAhnentafelPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "services/base/Settings.h"

namespace kx::ui {

namespace {

// One row per grandparent's line: its caption, the object names of its two controls and the
// settings keys those controls read and write.
struct LineKeys {
  const char* caption;
  const char* colorName;
  const char* colorKey;
  const char* symbolName;
  const char* symbolKey;
  const char* letter; // shown for an empty symbol
};

constexpr LineKeys kLines[] = {
    {"Paternal Grandfather's line", "cmbTafPGFColor", "RptTafPGFColor", "edTafPGFSymbol",
     "RptTafPGFSymbol", "A"},
    {"Paternal Grandmother's line", "cmbTafPGMColor", "RptTafPGMColor", "edTafPGMSymbol",
     "RptTafPGMSymbol", "B"},
    {"Maternal Grandfather's line", "cmbTafMGFColor", "RptTafMGFColor", "edTafMGFSymbol",
     "RptTafMGFSymbol", "C"},
    {"Maternal Grandmother's line", "cmbTafMGMColor", "RptTafMGMColor", "edTafMGMSymbol",
     "RptTafMGMSymbol", "D"},
};

// By index, as the Ahnentafel report reads them.
constexpr const char* kColors[] = {"Black", "Red", "Green", "Blue", "Pink"};

} // namespace

PrefsAhnentafelPage::PrefsAhnentafelPage(QWidget* parent) : PrefsPage(parent) {
  setObjectName(QStringLiteral("tsRptAhnentafel"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(
      boxes_.Add(this, "cbTafDetails", "Show Details for each person", "RptTafDetail"));
  layout->addWidget(boxes_.Add(this, "cbTafColor", "Print Line Colors", "RptTafColor"));
  layout->addWidget(boxes_.Add(this, "cbTafSymbol", "Print Line Symbols", "RptTafSymbol"));

  auto* group = new QGroupBox(QStringLiteral("Lines"), this);
  group->setObjectName(QStringLiteral("gbTafLines"));
  auto* grid = new QGridLayout(group);
  grid->addWidget(new QLabel(QStringLiteral("Color"), group), 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("Symbol"), group), 0, 2);
  // k indexes both kLines and lines_ and sets grid row k + 1, because row 0 holds the column
  // headers.
  for (int k = 0; k < 4; ++k) {
    const LineKeys& keys = kLines[k];
    auto* label = new QLabel(QString::fromLatin1(keys.caption), group);
    auto* color = new QComboBox(group);
    color->setObjectName(QString::fromLatin1(keys.colorName));
    for (const char* name : kColors)
      color->addItem(QString::fromLatin1(name));
    auto* symbol = new QLineEdit(group);
    symbol->setObjectName(QString::fromLatin1(keys.symbolName));
    symbol->setMaxLength(1);
    symbol->setMaximumWidth(40);
    // Typed letters show, and are kept, in upper case.
    connect(symbol, &QLineEdit::textEdited, symbol, [symbol](const QString& text) {
      // setText does not emit textEdited, so this rewrite does not trigger itself again.
      if (text != text.toUpper()) symbol->setText(text.toUpper());
    });
    // The label is tied to the colour combo, not the symbol edit.
    label->setBuddy(color);
    grid->addWidget(label, k + 1, 0);
    grid->addWidget(color, k + 1, 1);
    grid->addWidget(symbol, k + 1, 2);
    lines_[k] = {color, symbol};
  }
  grid->setColumnStretch(3, 1);
  layout->addWidget(group);
  layout->addStretch(1);
}

void PrefsAhnentafelPage::Load(const Settings& settings) {
  boxes_.Load(settings);
  for (int k = 0; k < 4; ++k) {
    const int color = settings.GetInt(kLines[k].colorKey, 0);
    // A stored index outside 0 to 4 falls back to 0; for example, 7 shows the first colour.
    lines_[k].color->setCurrentIndex(color >= 0 && color < 5 ? color : 0);
    QString symbol = QString::fromStdString(settings.GetSetting(kLines[k].symbolKey)).toUpper();
    // An empty stored symbol shows the line's default letter; an empty RptTafPGFSymbol, for
    // example, shows "A".
    if (symbol.isEmpty()) symbol = QString::fromLatin1(kLines[k].letter);
    lines_[k].symbol->setText(symbol);
  }
}

void PrefsAhnentafelPage::Store(Settings& settings) const {
  boxes_.Store(settings);
  for (int k = 0; k < 4; ++k) {
    settings.SetInt(kLines[k].colorKey, lines_[k].color->currentIndex());
    // The symbol is upper-cased again here, so the stored text is upper case whatever reached the
    // edit. A cleared edit stores an empty string, which Load shows as the default letter.
    settings.SetSetting(kLines[k].symbolKey, lines_[k].symbol->text().toUpper().toStdString());
  }
}

} // namespace kx::ui
