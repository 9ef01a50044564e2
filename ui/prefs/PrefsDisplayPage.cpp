/*
 * Builds the "Display" page: a column selector in a group box, and below it a row with the tree
 * depth field and the dates check box. Load takes the captions of the ResultColumn entries that
 * PersonColumns gives for the stored display columns, minus the Tag column, and hands them to the
 * selector. Store writes "Tag" first and then the selector's captions. Refusal stops OK while no
 * column is shown. Each time the page is shown, the selector's first column is marked again.
 */
#include "ui/prefs/PrefsDisplayPage.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "search/find/ResultColumns.h"
#include "services/base/Settings.h"
#include "ui/prefs/PrefsColumnSelector.h"

namespace kx::ui {

namespace {

// Settings keys for the tree depth and the dates check box.
constexpr char kMaxTree[] = "MaxTreeDepth";
constexpr char kDatesOnTrees[] = "DisDatesOnTrees";
// What the depth holds when its text is not a number.
constexpr int kNoLimit = 9999;

} // namespace

PrefsDisplayPage::PrefsDisplayPage(QWidget* parent) : PrefsPage(parent) {
  setObjectName(QStringLiteral("tsDisplay"));
  auto* layout = new QVBoxLayout(this);
  auto* group = new QGroupBox(QStringLiteral("Results View Columns"), this);
  group->setObjectName(QStringLiteral("gbColumns"));
  auto* groupLayout = new QVBoxLayout(group);
  columns_ = new PrefsColumnSelector(group);
  groupLayout->addWidget(columns_);
  // Stretch factor 1 gives the column group all spare height, so the tree row stays at its natural
  // size at the bottom.
  layout->addWidget(group, 1);

  auto* treeRow = new QHBoxLayout;
  auto* label = new QLabel(QStringLiteral("Ma&x Tree Depth"), this);
  maxTree_ = new QLineEdit(this);
  maxTree_->setObjectName(QStringLiteral("edtMaxTree"));
  maxTree_->setMaximumWidth(80);
  label->setBuddy(maxTree_);
  datesOnTrees_ = new QCheckBox(QStringLiteral("Show Dates on Trees"), this);
  datesOnTrees_->setObjectName(QStringLiteral("cbDatesOnTrees"));
  treeRow->addWidget(label);
  treeRow->addWidget(maxTree_);
  treeRow->addSpacing(20);
  treeRow->addWidget(datesOnTrees_);
  treeRow->addStretch(1);
  layout->addLayout(treeRow);
  // Only column changes are forwarded as displayTouched. Edits to the depth or the check box send
  // no signal.
  connect(columns_, &PrefsColumnSelector::changed, this, &PrefsDisplayPage::displayTouched);
}

void PrefsDisplayPage::showEvent(QShowEvent* event) {
  PrefsPage::showEvent(event);
  // The base handler runs first. The marking is then redone on every showing, not only the first,
  // so earlier marks never carry over.
  columns_->MarkFirst();
}

void PrefsDisplayPage::Load(const Settings& settings) {
  QStringList shown;
  // Tag is kept out of the selector because Store always puts it first. So it can be neither
  // removed nor moved.
  for (const ResultColumn& column : PersonColumns(settings.DisplayColumns))
    if (column.Field != ColumnField::Tag) shown << QString::fromStdString(column.Caption);
  columns_->SetSelected(shown);
  // When no depth is stored, the field shows 9999.
  maxTree_->setText(QString::number(settings.GetInt(kMaxTree, kNoLimit)));
  datesOnTrees_->setChecked(settings.GetBool(kDatesOnTrees));
}

std::string PrefsDisplayPage::Refusal() const {
  if (columns_->Selected().isEmpty()) return "You must select at least one Display column.";
  return {};
}

void PrefsDisplayPage::Store(Settings& settings) const {
  // Tag leads every stored list, whatever the user chose.
  std::vector<std::string> columns{"Tag"};
  for (const QString& column : columns_->Selected())
    columns.push_back(column.toStdString());
  settings.DisplayColumns = std::move(columns);
  bool number = false;
  // The text is trimmed before parsing, so " 12 " stores 12. Empty or non-numeric text such as
  // "abc" fails toInt and stores kNoLimit (9999).
  const int depth = maxTree_->text().trimmed().toInt(&number);
  settings.SetInt(kMaxTree, number ? depth : kNoLimit);
  settings.SetBool(kDatesOnTrees, datesOnTrees_->isChecked());
}

} // namespace kx::ui
