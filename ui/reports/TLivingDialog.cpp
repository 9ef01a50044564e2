/*
 * Builds a modal dialog of three radio buttons and a year spin box, preset from the living-people
 * settings, and writes them back only when it closes with OK. A button's index is cast to and from
 * LivingChoice, so the buttons must follow the enum's order: index 0 include, 1 private, 2 leave
 * out.
 */
#include "ui/reports/TLivingDialog.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "services/base/Settings.h"
#include "services/privacy/LivingChoice.h"

namespace kx::ui {

TLivingDialog::TLivingDialog(Settings& settings, QWidget* parent)
    : QDialog(parent), settings_(settings) {
  setObjectName(QStringLiteral("TLivingDialog"));
  setWindowTitle(QStringLiteral("Kinvex"));
  auto* layout = new QVBoxLayout(this);
  auto* group = new QGroupBox(QStringLiteral("Living people in reports and exports"), this);
  group->setObjectName(QStringLiteral("rgLiving"));
  auto* groupLayout = new QVBoxLayout(group);
  // Same order in both arrays and in LivingChoice: button i stands for LivingChoice(i).
  const char* const names[] = {"rbLivingInclude", "rbLivingPrivate", "rbLivingExclude"};
  const QString captions[] = {
      QStringLiteral("&Include them as they are"),
      QStringLiteral("&Private: first names replaced by \"Living\"; dates, places and notes "
                     "left out"),
      QStringLiteral("&Leave them out, with the links that would reveal them")};
  for (int i = 0; i < 3; ++i) {
    choices_[i] = new QRadioButton(captions[i], group);
    choices_[i]->setObjectName(QString::fromLatin1(names[i]));
    groupLayout->addWidget(choices_[i]);
  }
  layout->addWidget(group);

  auto* rule = new QHBoxLayout;
  rule->addWidget(
      new QLabel(QStringLiteral("Probably living: no death or burial, and born less than"), this));
  years_ = new QSpinBox(this);
  years_->setObjectName(QStringLiteral("edtLivingYears"));
  // A stored year count outside 1 to 200 is clamped by the spin box when it is preset below.
  years_->setRange(1, 200);
  rule->addWidget(years_);
  rule->addWidget(new QLabel(QStringLiteral("years ago"), this));
  rule->addStretch();
  layout->addLayout(rule);
  layout->addWidget(new QLabel(
      QStringLiteral("The screen shows everyone; this is about what leaves the program."), this));

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);

  // The stored choice cast to an index picks the button to check, which relies on the enum values
  // being 0 to 2.
  choices_[static_cast<int>(LivingChoiceSetting(settings_))]->setChecked(true);
  years_->setValue(LivingThresholdsSetting(settings_).years);
}

bool TLivingDialog::Run() {
  if (exec() != QDialog::Accepted) return false;
  // Take runs only on OK; Cancel or closing leaves the settings untouched.
  Take();
  return true;
}

void TLivingDialog::Take() {
  for (int i = 0; i < 3; ++i)
    if (choices_[i]->isChecked()) SetLivingChoiceSetting(settings_, static_cast<LivingChoice>(i));
  settings_.SetInt("LivingYears", years_->value());
}

} // namespace kx::ui
