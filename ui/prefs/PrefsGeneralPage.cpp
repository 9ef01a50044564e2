/*
 * Builds the "General" page: check boxes made through boxes_, three hover lines each with an
 * indented info box, an upper-case group, a combo box for reloading on change, and the editor
 * button. Load fills boxes_ first and then sets each info box's enabled state from its hover box.
 * It maps the stored reload word to a combo index and shows the stored editor. The editor is
 * picked through frontEnd_'s file dialog and kept in editor_, which Store writes with the rest.
 */
#include "ui/prefs/PrefsGeneralPage.h"

#include <algorithm>
#include <optional>

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "services/base/FrontEnd.h"
#include "services/base/Settings.h"

namespace kx::ui {

namespace {

constexpr char kEditor[] = "Editor";
constexpr char kReload[] = "ReloadOnChange";
// The stored words of "ReloadOnChange", in the order of the list.
constexpr const char* kReloadValues[] = {"ask", "always", "never"};
// These captions are in the same order as kReloadValues, so combo index k shows caption k and
// stores word k.
constexpr const char* kReloadCaptions[] = {"Ask first", "Always reload", "Never reload"};

// One hover line: the object name, caption and key of its hover check box, plus the object name
// and key of its indented info box.
struct HoverLine {
  const char* mouseOverName;
  const char* mouseOverCaption;
  const char* mouseOverKey;
  const char* infoBoxName;
  const char* infoBoxKey;
};

constexpr HoverLine kHovers[] = {
    {"cbSRMouseOver", "Show Additional Info when mousing over Results view", "SRMouseOver",
     "cbShowSRInfoBox", "SRInfoBox"},
    {"cbTreeMouseOver", "Show Additional Info when mousing over Trees", "TreeMouseOver",
     "cbShowTreeInfoBox", "TreeInfoBox"},
    {"cbLBXMouseOver", "Show Additional Info when mousing over Parents, Spouses and Children",
     "LBXMouseOver", "cbShowLBXInfoBox", "LBXInfoBox"},
};

// Returns the last path component for the button text. For example, "/opt/tools/edit" gives
// "edit". QFile::decodeName turns the bytes into a QString using the local 8-bit encoding.
QString NameOf(const std::string& path) {
  return QFileInfo(QFile::decodeName(QByteArray::fromStdString(path))).fileName();
}

} // namespace

PrefsGeneralPage::PrefsGeneralPage(FrontEnd& frontEnd, QWidget* parent)
    : PrefsPage(parent), frontEnd_(frontEnd) {
  setObjectName(QStringLiteral("tsGeneral"));
  auto* layout = new QVBoxLayout(this);

  QCheckBox* resultsTab =
      boxes_.Add(this, "cbResultsLastTab", "Show Results in last Tab", "ResultTab");
  layout->addWidget(resultsTab);
  // clicked fires on user clicks but not on setChecked from Load, so loading settings never emits
  // resultsTabClicked.
  connect(resultsTab, &QCheckBox::clicked, this, &PrefsGeneralPage::resultsTabClicked);
  layout->addWidget(boxes_.Add(this, "cbResetTags",
                               "When loading Tag Lists, Reset existing Tags first", "ResetTags"));
  layout->addWidget(boxes_.Add(this, "cbPromptSaveTag",
                               "Prompt to Save Tag Lists when exiting Kinvex", "PromptSaveTags"));
  layout->addWidget(
      boxes_.Add(this, "cbAutoSaveTags", "Save Tags between sessions", "AutoSaveTags"));
  layout->addWidget(boxes_.Add(this, "cbSpouseWatch",
                               "Report 'Watch' on Spouses when building Trees", "SpouseWatch"));

  // 3 is the entry count of both kHovers and hovers_. The two arrays are indexed together.
  for (int k = 0; k < 3; ++k) {
    const HoverLine& line = kHovers[k];
    Hover& hover = hovers_[k];
    hover.mouseOver =
        boxes_.Add(this, line.mouseOverName, line.mouseOverCaption, line.mouseOverKey);
    hover.infoBox = boxes_.Add(this, line.infoBoxName, "Show full Info Box", line.infoBoxKey);
    layout->addWidget(hover.mouseOver);
    auto* indented = new QHBoxLayout;
    indented->setContentsMargins(20, 0, 0, 0);
    indented->addWidget(hover.infoBox);
    layout->addLayout(indented);
    // k is captured by value and hovers_[k] is looked up at click time. The info box's state is
    // updated before listeners hear displayTouched.
    connect(hover.mouseOver, &QCheckBox::clicked, this, [this, k] {
      HoverChanged(hovers_[k]);
      emit displayTouched();
    });
    connect(hover.infoBox, &QCheckBox::clicked, this, &PrefsGeneralPage::displayTouched);
  }

  auto* upper = new QGroupBox(QStringLiteral("Upper Case Surnames in"), this);
  upper->setObjectName(QStringLiteral("gbUpperCase"));
  auto* upperLayout = new QHBoxLayout(upper);
  upperLayout->addWidget(boxes_.Add(upper, "cbUpperDsp", "Display", "UpperDsp"));
  upperLayout->addWidget(boxes_.Add(upper, "cbUpperRpt", "Reports", "UpperRpt"));
  upperLayout->addWidget(boxes_.Add(upper, "cbUpperExp", "Export", "UpperExp"));
  upperLayout->addStretch(1);
  layout->addWidget(upper);

  auto* reloadRow = new QHBoxLayout;
  auto* reloadLabel = new QLabel(QStringLiteral("When the open file changes on disk:"), this);
  reload_ = new QComboBox(this);
  reload_->setObjectName(QStringLiteral("cmbReloadOnChange"));
  for (const char* caption : kReloadCaptions)
    reload_->addItem(QString::fromLatin1(caption));
  reloadLabel->setBuddy(reload_);
  reloadRow->addWidget(reloadLabel);
  reloadRow->addWidget(reload_);
  reloadRow->addStretch(1);
  layout->addLayout(reloadRow);

  auto* editorRow = new QHBoxLayout;
  auto* editorLabel = new QLabel(QStringLiteral("GEDCOM Editor:"), this);
  editorButton_ = new QPushButton(this);
  editorButton_->setObjectName(QStringLiteral("btnPrefEditor"));
  editorLabel->setBuddy(editorButton_);
  auto* editorDefault = new QPushButton(QStringLiteral("Default"), this);
  editorDefault->setObjectName(QStringLiteral("btnPrefEditorDflt"));
  editorRow->addWidget(editorLabel);
  editorRow->addWidget(editorButton_);
  editorRow->addWidget(editorDefault);
  editorRow->addStretch(1);
  layout->addLayout(editorRow);
  layout->addStretch(1);
  connect(editorButton_, &QPushButton::clicked, this, &PrefsGeneralPage::ChooseEditor);
  // An empty editor_ means the default text editor. ShowEditor then shows "Default Text Editor"
  // and an empty tooltip.
  connect(editorDefault, &QPushButton::clicked, this, [this] {
    editor_.clear();
    ShowEditor();
  });
}

void PrefsGeneralPage::HoverChanged(const Hover& hover) {
  // Turning a hover box off both disables and unchecks its info box. So Store never writes an info
  // box as on while its hover box is off.
  const bool on = hover.mouseOver->isChecked();
  hover.infoBox->setEnabled(on);
  if (!on) hover.infoBox->setChecked(false);
}

// The program is only remembered here; it is checked to be there and to be
// a program, since the editor is started as one, never through a shell.
void PrefsGeneralPage::ChooseEditor() {
  // When the dialog gives back no path, nothing changes.
  const std::optional<std::string> chosen =
      frontEnd_.ChooseOpenFile("Choose the GEDCOM Editor", "Programs|*|All Files|*", "/usr/bin");
  if (!chosen) return;
  const QFileInfo info(QFile::decodeName(QByteArray::fromStdString(*chosen)));
  // isFile is false for directories and missing paths. Either failure shows a message and keeps
  // the previous editor_.
  if (!info.isFile() || !info.isExecutable()) {
    frontEnd_.Message("Program does not exist");
    return;
  }
  editor_ = *chosen;
  ShowEditor();
}

void PrefsGeneralPage::ShowEditor() {
  editorButton_->setText(editor_.empty() ? QStringLiteral("Default Text Editor") : NameOf(editor_));
  // The tooltip shows the full path behind the shortened button text.
  editorButton_->setToolTip(QFile::decodeName(QByteArray::fromStdString(editor_)));
}

void PrefsGeneralPage::Load(const Settings& settings) {
  boxes_.Load(settings);
  // This runs after boxes_.Load, so the enabled state follows the loaded hover values, not the
  // previous ones.
  for (const Hover& hover : hovers_)
    HoverChanged(hover);
  const std::string reload = settings.GetText(kReload);
  // Index 0 ("ask") stays when the stored word matches none of the three exactly. For example, an
  // empty value or "Always" with a capital falls back to "ask".
  reload_->setCurrentIndex(0);
  for (int k = 0; k < 3; ++k)
    if (reload == kReloadValues[k]) reload_->setCurrentIndex(k);
  editor_ = settings.GetSetting(kEditor);
  ShowEditor();
}

void PrefsGeneralPage::Store(Settings& settings) const {
  boxes_.Store(settings);
  // std::max guards against currentIndex returning -1, which would index before the array.
  settings.SetSetting(kReload, kReloadValues[std::max(reload_->currentIndex(), 0)]);
  // This writes editor_ as held, so a path picked and then reset with "Default" stores an empty
  // value.
  settings.SetSetting(kEditor, editor_);
}

} // namespace kx::ui
