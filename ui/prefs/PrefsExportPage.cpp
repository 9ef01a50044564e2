/*
 * Builds the "Export" page: check boxes made through boxes_, a radio pair for the file extension,
 * a radio pair for the delimiter with a text field for the other delimiter, and a combo box for
 * living people. Load and Store hand the check boxes to boxes_. They map each radio pair to
 * boolean keys, and cast the combo index to and from LivingChoice. DelimiterChanged enables the
 * other-delimiter text only while "&Other" is checked. It is driven by other_'s toggled signal and
 * called once more at the end of Load.
 */
#include "ui/prefs/PrefsExportPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "services/base/Settings.h"
#include "services/privacy/LivingChoice.h"

namespace kx::ui {

namespace {

// The object name is read as Latin-1 and the caption as UTF-8. The button is parented directly to
// the given widget.
QRadioButton* Radio(QWidget* parent, const char* name, const char* caption) {
  auto* button = new QRadioButton(QString::fromUtf8(caption), parent);
  button->setObjectName(QString::fromLatin1(name));
  return button;
}

} // namespace

PrefsExportPage::PrefsExportPage(QWidget* parent) : PrefsPage(parent) {
  setObjectName(QStringLiteral("tsExport"));
  auto* layout = new QVBoxLayout(this);
  // The last argument is the settings key that boxes_ loads and stores for this check box.
  layout->addWidget(boxes_.Add(this, "cbExportSplitNotes",
                               "Write User Comments as Notes to Split GEDCOM files",
                               "ExpSpltNotes"));
  layout->addWidget(boxes_.Add(this, "cbExportSplitSour",
                               "Write a common Source for each person on a Split GEDCOM file",
                               "ExpSpltSour"));

  auto* row = new QHBoxLayout;
  auto* extension = new QGroupBox(QStringLiteral("Export File Extension"), this);
  extension->setObjectName(QStringLiteral("gbExportExt"));
  auto* extensionLayout = new QVBoxLayout(extension);
  // Each radio pair shares a parent group box. Qt's auto-exclusivity works per parent widget, so
  // checking .XLS unchecks only .CSV and leaves the delimiter buttons alone.
  xls_ = Radio(extension, "rbExportExtXLS", ".XLS");
  csv_ = Radio(extension, "rbExportExtCSV", ".CSV");
  extensionLayout->addWidget(xls_);
  extensionLayout->addWidget(csv_);
  row->addWidget(extension);

  auto* delimiter = new QGroupBox(QStringLiteral("Delimiter"), this);
  delimiter->setObjectName(QStringLiteral("gbExportDelim"));
  auto* delimiterLayout = new QVBoxLayout(delimiter);
  tab_ = Radio(delimiter, "rbExportDelimTab", "&Tab");
  other_ = Radio(delimiter, "rbExportDelimOther", "&Other");
  otherText_ = new QLineEdit(delimiter);
  otherText_->setObjectName(QStringLiteral("edExportDelimOther"));
  otherText_->setMaximumWidth(60);
  delimiterLayout->addWidget(tab_);
  auto* otherRow = new QHBoxLayout;
  otherRow->addWidget(other_);
  otherRow->addWidget(otherText_);
  otherRow->addStretch(1);
  delimiterLayout->addLayout(otherRow);
  row->addWidget(delimiter);
  row->addStretch(1);
  layout->addLayout(row);

  layout->addWidget(
      boxes_.Add(this, "cbExportOpen", "Automatically open Exported CSV file", "ExpOpen"));

  auto* livingRow = new QHBoxLayout;
  living_ = new QComboBox(this);
  living_->setObjectName(QStringLiteral("cmbLivingInOutput"));
  // In the order of LivingChoice's values.
  living_->addItems({QStringLiteral("Include as they are"),
                     QStringLiteral("Private: first names \"Living\", no dates, places or notes"),
                     QStringLiteral("Leave out entirely")});
  auto* livingLabel = new QLabel(QStringLiteral("&Living people in reports and exports:"), this);
  livingLabel->setBuddy(living_);
  livingRow->addWidget(livingLabel);
  livingRow->addWidget(living_);
  livingRow->addStretch(1);
  layout->addLayout(livingRow);
  layout->addStretch(1);
  // toggled fires on both check and uncheck. Choosing Tab unchecks other_, so this one connection
  // also disables the text field.
  connect(other_, &QRadioButton::toggled, this, &PrefsExportPage::DelimiterChanged);
}

void PrefsExportPage::DelimiterChanged() {
  otherText_->setEnabled(other_->isChecked());
}

void PrefsExportPage::Load(const Settings& settings) {
  boxes_.Load(settings);
  (settings.GetBool("ExpExtXLS") ? xls_ : csv_)->setChecked(true);
  (settings.GetBool("ExpDelimOther") ? other_ : tab_)->setChecked(true);
  otherText_->setText(QString::fromStdString(settings.GetSetting("ExpDelimOtherVal")));
  // setChecked emits no toggled when other_'s state is unchanged, so the enabled state is synced
  // here explicitly.
  DelimiterChanged();
  // The stored choice becomes the combo index: 0 is the first caption, and so on.
  living_->setCurrentIndex(static_cast<int>(LivingChoiceSetting(settings)));
}

std::string PrefsExportPage::Refusal() const {
  // Trimming makes a delimiter of spaces count as blank. With Tab chosen, the text is not checked
  // at all.
  if (other_->isChecked() && otherText_->text().trimmed().isEmpty())
    return "Export Delimiter cannot be blank";
  return {};
}

void PrefsExportPage::Store(Settings& settings) const {
  boxes_.Store(settings);
  settings.SetBool("ExpExtXLS", xls_->isChecked());
  // Both extension keys are written, each matching its own button, so exactly one of the pair is
  // true.
  settings.SetBool("ExpExtCSV", csv_->isChecked());
  settings.SetBool("ExpDelimTab", tab_->isChecked());
  settings.SetBool("ExpDelimOther", other_->isChecked());
  // The text is stored untrimmed even while Tab is chosen, so the last typed delimiter comes back
  // on the next Load.
  settings.SetSetting("ExpDelimOtherVal", otherText_->text().toStdString());
  SetLivingChoiceSetting(settings, static_cast<LivingChoice>(living_->currentIndex()));
}

} // namespace kx::ui
