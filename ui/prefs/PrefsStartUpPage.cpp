/*
 * Builds the "Start Up" page: a column of check boxes, each bound through boxes_ to a settings
 * key, and six radio buttons whose ids are their positions in kActions. Load and Store pass the
 * boxes to boxes_ and the chosen button to "InitAction". The last-person and last-tree boxes
 * follow the last-file box through LastFileChanged.
 */
#include "ui/prefs/PrefsStartUpPage.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include "services/base/Settings.h"

namespace kx::ui {

namespace {

constexpr char kInitAction[] = "InitAction";
constexpr const char* kActions[] = {"Show Find Panel",      "Find Roots",      "Name List",
                                    "Surname Distribution", "View Statistics", "Do Nothing"};
// The index of "Do Nothing" in kActions, also used when the stored action is out of range or no
// button is checked.
constexpr int kDoNothing = 5;

} // namespace

PrefsStartUpPage::PrefsStartUpPage(QWidget* parent) : PrefsPage(parent) {
  setObjectName(QStringLiteral("tsStartUp"));
  auto* layout = new QHBoxLayout(this);

  auto* left = new QVBoxLayout;
  left->addWidget(boxes_.Add(this, "cbShowSplash", "Show Splash Screen", "ShowSplash"));
  left->addWidget(boxes_.Add(this, "cbUSA", "Default to USA/Canada", "USA"));
  lastFile_ = boxes_.Add(this, "cbUseLastFile", "ReOpen Last Used File", "UseLastFile");
  left->addWidget(lastFile_);
  // The two that depend on the last file sit indented under it.
  auto* dependent = new QVBoxLayout;
  dependent->setContentsMargins(20, 0, 0, 0);
  lastPerson_ = boxes_.Add(this, "cbLastPerson", "Start with Last Person", "UseLastPerson");
  lastTree_ = boxes_.Add(this, "cbUseLastTree", "Reload Last Tree", "UseLastTree");
  dependent->addWidget(lastPerson_);
  dependent->addWidget(lastTree_);
  left->addLayout(dependent);
  left->addWidget(boxes_.Add(this, "cbCONCspace", "CONC as Space", "CONCSpace"));
  left->addWidget(boxes_.Add(this, "cbCONTspace", "Concatenate CONT tags", "CONTSpace"));
  left->addWidget(boxes_.Add(this, "cbLinkAdopFam", "Link Adoptees to Adoptive family", "AdopFam"));
  left->addWidget(
      boxes_.Add(this, "cbNaturalParents", "Set Adoptive parents as if Natural", "AdopPar"));
  left->addWidget(boxes_.Add(this, "cbAllowMultInst", "Allow Multiple Instances", "AllowMultInst"));
  left->addWidget(boxes_.Add(this, "cbAssocGED", "Associate Kinvex with .GED files", "AssocGED"));
  left->addStretch(1);
  layout->addLayout(left, 1);

  auto* group = new QGroupBox(QStringLiteral("Initial Action"), this);
  group->setObjectName(QStringLiteral("rgStartupAction"));
  auto* groupLayout = new QVBoxLayout(group);
  action_ = new QButtonGroup(this);
  int index = 0;
  for (const char* caption : kActions) {
    auto* button = new QRadioButton(QString::fromLatin1(caption), group);
    button->setObjectName(QStringLiteral("rbStartupAction%1").arg(index));
    // The id is the kActions index, so checkedId and button(id) map straight to the stored
    // "InitAction" value.
    action_->addButton(button, index++);
    groupLayout->addWidget(button);
  }
  groupLayout->addStretch(1);
  layout->addWidget(group, 0, Qt::AlignTop);

  // Load calls LastFileChanged itself too, because toggled fires only when the state actually
  // changes, so a loaded value equal to the current one would leave the dependents as they were.
  connect(lastFile_, &QCheckBox::toggled, this, &PrefsStartUpPage::LastFileChanged);
}

void PrefsStartUpPage::LastFileChanged() {
  const bool on = lastFile_->isChecked();
  for (QCheckBox* box : {lastPerson_, lastTree_}) {
    box->setEnabled(on);
    // Unticking the last file clears both dependents, so Store writes them as off; ticking it
    // again enables them but leaves them unticked.
    if (!on) box->setChecked(false);
  }
}

void PrefsStartUpPage::Load(const Settings& settings) {
  boxes_.Load(settings);
  LastFileChanged();
  int action = settings.GetInt(kInitAction);
  // A stored 7 or -1 becomes 5, so button(action) finds a button.
  if (action < 0 || action > kDoNothing) action = kDoNothing;
  action_->button(action)->setChecked(true);
}

void PrefsStartUpPage::Store(Settings& settings) const {
  boxes_.Store(settings);
  settings.SetInt(kInitAction, action_->checkedId() < 0 ? kDoNothing : action_->checkedId());
}

} // namespace kx::ui
