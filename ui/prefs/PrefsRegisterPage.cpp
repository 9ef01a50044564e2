/*
 * Builds the "Register" sub-page: a generations field, a two-column grid of check boxes built from
 * kBoxes, and a button group of three source-printing choices. The page keeps its own list of
 * (check box, key) pairs and loops over it in Load and Store. On Store, a generations text that is
 * not a number becomes kAllGenerations (9999). The checked button's id is stored as the sources
 * value.
 */
#include "ui/prefs/PrefsRegisterPage.h"

#include <algorithm>

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "services/base/Settings.h"

namespace kx::ui {

namespace {

constexpr char kGenerations[] = "RptRegGen";
constexpr char kSources[] = "RptRegPrtSrc";
// What "Number of Generations" holds when its text is not a number.
constexpr int kAllGenerations = 9999;

struct BoxLine {
  const char* name;
  const char* caption;
  const char* key;
};

// In the order of the page, left column first.
constexpr BoxLine kBoxes[] = {
    {"cbRptRegShowPrefs", "Show preferences before printing", "RptRegShowPrefs"},
    {"cbRptRegNotes", "Print Notes for individuals", "RptRegNotes"},
    {"cbRptRegNoIssueNotes", "Print Notes for children with No Issue", "RptRegNoIssueNotes"},
    {"cbRptRegBullet", "Use Bullets to separate Notes", "RptRegBullet"},
    {"cbRptRegBurial", "Print Burial information", "RptRegBurial"},
    {"cbRptRegExtraDtl", "Print Extra Details", "RptRegDetail"},
    {"cbRptRegCustomStart", "Use Custom Start Number", "RptRegCustomStart"},
    {"cbRptRegOmitTagBr", "Omit Tagged Branches", "RptRegOmitTagBranch"},
    {"cbRptRegPrtID", "Print ID Numbers", "RptRegPrtID"},
    {"cbRptRegLineage", "Print Lineage", "RptRegLineage"},
    {"cbRptRegSmallCaps", "Print Surnames in \"Small Caps\"", "RptRegSmallCaps"},
    {"cbRptRegIndexMarried", "Index women by married name", "RptRegIndexMarried"},
    {"cbRptRegConsecFtN", "Combine multiple consecutive sources into one reference",
     "RptRegConsecFtN"},
};
// The first seven kBoxes entries fill column 0, rows 0 to 6. The remaining six fill column 1 from
// row 0. So entry 7, "Omit Tagged Branches", sits beside entry 0, and entry 12 is at row 5.
constexpr int kLeftColumn = 7;

} // namespace

PrefsRegisterPage::PrefsRegisterPage(QWidget* parent) : PrefsPage(parent) {
  setObjectName(QStringLiteral("tsRptRegister"));
  auto* layout = new QVBoxLayout(this);

  auto* top = new QHBoxLayout;
  auto* label = new QLabel(QStringLiteral("Number of Generations"), this);
  generations_ = new QLineEdit(this);
  generations_->setObjectName(QStringLiteral("edRptRegGen"));
  generations_->setMaximumWidth(80);
  label->setBuddy(generations_);
  top->addWidget(label);
  top->addWidget(generations_);
  top->addStretch(1);
  layout->addLayout(top);

  auto* grid = new QGridLayout;
  int row = 0;
  for (const BoxLine& line : kBoxes) {
    auto* box = new QCheckBox(QString::fromUtf8(line.caption), this);
    box->setObjectName(QString::fromLatin1(line.name));
    // The key points at a string literal in kBoxes, which lives for the whole program.
    boxes_.push_back({box, line.key});
    const int index = static_cast<int>(boxes_.size()) - 1;
    if (index < kLeftColumn)
      grid->addWidget(box, row++, 0);
    else
      grid->addWidget(box, index - kLeftColumn, 1);
  }
  layout->addLayout(grid);

  auto* group = new QGroupBox(QStringLiteral("Print Sources"), this);
  group->setObjectName(QStringLiteral("rgRptRegSrc"));
  auto* groupLayout = new QVBoxLayout(group);
  // A QButtonGroup is exclusive by default. Each button's id 0, 1 or 2 is the value stored under
  // kSources: footnotes, endnotes, no sources.
  sources_ = new QButtonGroup(this);
  const char* const items[] = {"As Footnotes", "As Endnotes", "Do not print"};
  for (int k = 0; k < 3; ++k) {
    auto* button = new QRadioButton(QString::fromLatin1(items[k]), group);
    // The buttons are named rbRptRegSrc0 to rbRptRegSrc2, matching their ids.
    button->setObjectName(QStringLiteral("rbRptRegSrc%1").arg(k));
    sources_->addButton(button, k);
    groupLayout->addWidget(button);
  }
  layout->addWidget(group);
  layout->addStretch(1);
}

void PrefsRegisterPage::Load(const Settings& settings) {
  // An absent value shows 9999, the same value Store writes for a non-numeric text.
  generations_->setText(QString::number(settings.GetInt(kGenerations, kAllGenerations)));
  for (const Box& b : boxes_)
    b.box->setChecked(settings.GetBool(b.key));
  // As the register report reads it: another number prints footnotes, a
  // text that is no number prints none.
  int mode = settings.GetInt(kSources, 2);
  // For example, a stored 5 or -1 becomes 0 and checks "As Footnotes". Only 0 to 2 reach button(),
  // and each has a button.
  if (mode < 0 || mode > 2) mode = 0;
  sources_->button(mode)->setChecked(true);
}

void PrefsRegisterPage::Store(Settings& settings) const {
  bool number = false;
  const int generations = generations_->text().trimmed().toInt(&number);
  // Trimmed text such as " 4 " stores 4. Empty or non-numeric text stores 9999.
  settings.SetInt(kGenerations, number ? generations : kAllGenerations);
  for (const Box& b : boxes_)
    settings.SetBool(b.key, b.box->isChecked());
  // checkedId is -1 when no button is checked, and std::max turns that into 0 (footnotes).
  settings.SetInt(kSources, std::max(sources_->checkedId(), 0));
}

} // namespace kx::ui
