/*
 * Builds the "Check the Data" dialog from the rule table that CheckRules() returns: each rule gets
 * a switch and, when it has a threshold unit, a spin box, both filed under the rule's enum value.
 * SetOptions copies a CheckOptions into those widgets and Options reads them back into a new one.
 * Ask joins the two to the settings around one modal run, loading before the dialog shows and
 * saving only after it is accepted.
 */
#include "ui/tools/TfrmCheckData.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "services/base/Settings.h"
#include "ui/widgets/NamedButtons.h"

namespace kx::ui {

namespace {

// The group boxes appear in this order, and a rule whose group is not listed here gets no switch.
constexpr std::array<std::pair<CheckGroup, const char*>, 5> kGroups{{
    {CheckGroup::Order, "Impossible order"},
    {CheckGroup::Age, "Unlikely ages"},
    {CheckGroup::Structure, "Families and links"},
    {CheckGroup::Dates, "Dates"},
    {CheckGroup::Duplicates, "Likely duplicates"},
}};

// Takes the length from the view, since a string_view need not end in a null character.
QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

TfrmCheckData::TfrmCheckData(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TfrmCheckData"));
  setWindowTitle(QStringLiteral("Check the Data"));
  auto* layout = new QVBoxLayout(this);
  auto* columns = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  auto* right = new QVBoxLayout;
  columns->addLayout(left);
  columns->addLayout(right);
  layout->addLayout(columns);
  // The Order and Age boxes end up in the left column and the other groups in the right one.
  for (const auto& [group, title] : kGroups) {
    auto* box = new QGroupBox(QString::fromLatin1(title), this);
    auto* grid = new QGridLayout(box);
    int row = 0;
    for (const CheckRuleInfo& info : CheckRules()) {
      if (info.Group != group) continue;
      // The rule's enum value indexes switches_ and thresholds_, so SetOptions and Options find
      // the widgets again without looking up names.
      const std::size_t i = static_cast<std::size_t>(info.Rule);
      auto* on = new QCheckBox(Text(info.Caption), box);
      on->setObjectName(QStringLiteral("cb") + Text(info.Key));
      switches_[i] = on;
      grid->addWidget(on, row, 0);
      if (info.Unit != ThresholdUnit::None) {
        auto* label = new QLabel(Text(info.ThresholdCaption), box);
        auto* value = new QSpinBox(box);
        value->setObjectName(QStringLiteral("edt") + Text(info.Key));
        // A threshold in days may reach 3650; any other unit is capped at 200.
        value->setRange(0, info.Unit == ThresholdUnit::Days ? 3650 : 200);
        value->setMaximumWidth(80);
        label->setBuddy(value);
        thresholds_[i] = value;
        grid->addWidget(label, row, 1);
        grid->addWidget(value, row, 2);
        // A threshold box can be edited only while its rule is switched on.
        connect(on, &QCheckBox::toggled, value, &QWidget::setEnabled);
      }
      ++row;
    }
    // The Soundex switch takes the row after the last duplicate rule.
    if (group == CheckGroup::Duplicates) {
      soundex_ = new QCheckBox(QStringLiteral("Compare surnames by &Soundex"), box);
      soundex_->setObjectName(QStringLiteral("cbChkSoundex"));
      grid->addWidget(soundex_, row++, 0);
    }
    if (group == CheckGroup::Dates) {
      auto* label = new QLabel(QStringLiteral("\"About\" dates reach (years)"), box);
      aboutYears_ = new QSpinBox(box);
      aboutYears_->setObjectName(QStringLiteral("edtChkAboutYears"));
      aboutYears_->setRange(0, 100);
      aboutYears_->setMaximumWidth(80);
      label->setBuddy(aboutYears_);
      // The label takes the first column and the box the third, so it lines up with the threshold
      // boxes above it.
      grid->addWidget(label, row, 0);
      grid->addWidget(aboutYears_, row++, 2);
    }
    (group == CheckGroup::Order || group == CheckGroup::Age ? left : right)->addWidget(box);
  }
  right->addStretch();
  auto* box = new QDialogButtonBox(this);
  auto* all = AddButton(box, "btnAllRules", "&All Rules", QDialogButtonBox::ResetRole);
  // Checking each switch also enables its threshold box, through the toggled connection made in
  // the loop.
  connect(all, &QPushButton::clicked, this, [this] {
    for (QCheckBox* on : switches_)
      on->setChecked(true);
  });
  AddDefaultButton(box, "btnOK", "Check", QDialogButtonBox::AcceptRole);
  AddButton(box, "btnCancel", "Cancel", QDialogButtonBox::RejectRole);
  connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(box);
}

void TfrmCheckData::SetOptions(const CheckOptions& options) {
  for (const CheckRuleInfo& info : CheckRules()) {
    const std::size_t i = static_cast<std::size_t>(info.Rule);
    // Relies on the constructor having made a switch for every rule in the table.
    switches_[i]->setChecked(options.On(info.Rule));
    if (thresholds_[i]) {
      thresholds_[i]->setValue(options.Threshold(info.Rule));
      // setChecked emits toggled only when the state changes, so without this a rule that stays
      // off would keep its box enabled.
      thresholds_[i]->setEnabled(options.On(info.Rule));
    }
  }
  aboutYears_->setValue(options.AboutYears);
  soundex_->setChecked(options.DuplicateSoundex);
}

CheckOptions TfrmCheckData::Options() const {
  CheckOptions options;
  for (const CheckRuleInfo& info : CheckRules()) {
    const std::size_t i = static_cast<std::size_t>(info.Rule);
    options.SetOn(info.Rule, switches_[i]->isChecked());
    // Rules without a threshold box keep the threshold of a default CheckOptions.
    if (thresholds_[i]) options.SetThreshold(info.Rule, thresholds_[i]->value());
  }
  options.AboutYears = aboutYears_->value();
  options.DuplicateSoundex = soundex_->isChecked();
  return options;
}

bool TfrmCheckData::Ask(Settings& settings) {
  CheckOptions options;
  options.Load(settings);
  SetOptions(options);
  // On cancel the settings are left exactly as they were.
  if (exec() != QDialog::Accepted) return false;
  Options().Save(settings);
  return true;
}

} // namespace kx::ui
