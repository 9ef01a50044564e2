/*
 * Builds the preferences dialog as two levels of tabs: main pages in pages_, and report sub-pages
 * in reportPages_ inside the "Reports" tab. Each page carries a Qt property with its MainPage or
 * ReportPage value and is listed in all_ in creation order. Tab lookups go by that property, not
 * by tab index, so hidden tabs do not shift them. The constructor loads every page; Ok checks the
 * pages in all_ order, stores them and records the shown page, and ShowPage and ShownPage convert
 * between tabs and the "PrefsLastTab" code.
 */
#include "ui/prefs/TPrefs.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QVariant>

#include "services/base/FrontEnd.h"
#include "services/base/Settings.h"
#include "ui/prefs/PrefsAhnentafelPage.h"
#include "ui/prefs/PrefsColorCodesPage.h"
#include "ui/prefs/PrefsDisplayPage.h"
#include "ui/prefs/PrefsExportPage.h"
#include "ui/prefs/PrefsFamilyGroupPage.h"
#include "ui/prefs/PrefsGeneralPage.h"
#include "ui/prefs/PrefsNameListPage.h"
#include "ui/prefs/PrefsNoOptionsPage.h"
#include "ui/prefs/PrefsRegisterPage.h"
#include "ui/prefs/PrefsStartUpPage.h"
#include "ui/widgets/NamedButtons.h"

namespace kx::ui {

namespace {

constexpr char kLastTab[] = "PrefsLastTab";
constexpr char kAssociate[] = "AssocGED";
// Codes of 20 and above name a "Reports" sub-page: the Register sub-page (4) is stored as 24.
constexpr int kReportPageBase = 20;
const char* const kMainProperty = "prefsMain";
const char* const kSubProperty = "prefsSub";

int PropertyOf(const QWidget* widget, const char* name) {
  const QVariant value = widget ? widget->property(name) : QVariant();
  // A null widget, or one without the property, gives -1, which matches no MainPage or ReportPage
  // value.
  return value.isValid() ? value.toInt() : -1;
}

// Returns the first tab whose page carries the value, or -1 when none does, which callers treat as
// leaving the current tab.
int TabOf(const QTabWidget& tabs, const char* property, int value) {
  for (int k = 0; k < tabs.count(); ++k)
    if (PropertyOf(tabs.widget(k), property) == value) return k;
  return -1;
}

} // namespace

TPrefs::TPrefs(Settings& settings, FrontEnd& frontEnd, QWidget* parent)
    : QDialog(parent), settings_(settings), frontEnd_(frontEnd) {
  setObjectName(QStringLiteral("TPrefs"));
  setWindowTitle(QStringLiteral("Kinvex Preferences"));
  auto* layout = new QVBoxLayout(this);
  pages_ = new QTabWidget(this);
  pages_->setObjectName(QStringLiteral("pgcPrefs"));
  layout->addWidget(pages_);

  AddMainPage(new PrefsStartUpPage(pages_), StartUp, QStringLiteral("Start Up"));
  auto* general = new PrefsGeneralPage(frontEnd_, pages_);
  AddMainPage(general, General, QStringLiteral("General"));
  connect(general, &PrefsGeneralPage::resultsTabClicked, this, [this] { resultsTab_ = true; });
  connect(general, &PrefsGeneralPage::displayTouched, this, [this] { display_ = true; });

  auto* reports = new QWidget(pages_);
  reports->setObjectName(QStringLiteral("tsReports"));
  // The "Reports" container is a plain widget, not a PrefsPage: it carries the main property for
  // lookups but is not in all_, so it is never loaded, checked or stored.
  reports->setProperty(kMainProperty, Reports);
  auto* reportsLayout = new QVBoxLayout(reports);
  reportPages_ = new QTabWidget(reports);
  reportPages_->setObjectName(QStringLiteral("pgcReports"));
  reportsLayout->addWidget(reportPages_);
  pages_->addTab(reports, QStringLiteral("Reports"));
  AddReportPage(new PrefsNoOptionsPage(QStringLiteral("tsRptIndividual"), reportPages_), Individual,
                QStringLiteral("Individual"));
  AddReportPage(new PrefsFamilyGroupPage(reportPages_), FamilyGroup,
                QStringLiteral("Family Group"));
  AddReportPage(new PrefsNoOptionsPage(QStringLiteral("tsRptDescendant"), reportPages_), Descendant,
                QStringLiteral("Descendant"));
  AddReportPage(new PrefsAhnentafelPage(reportPages_), Ahnentafel, QStringLiteral("Ahnentafel"));
  AddReportPage(new PrefsRegisterPage(reportPages_), Register, QStringLiteral("Register"));
  AddReportPage(new PrefsNameListPage(reportPages_), NameList, QStringLiteral("Name List"));

  // In the order "OK" checks them: the delimiter before the columns.
  AddMainPage(new PrefsExportPage(pages_), Export, QStringLiteral("Export"));
  auto* display = new PrefsDisplayPage(pages_);
  AddMainPage(display, Display, QStringLiteral("Display"));
  connect(display, &PrefsDisplayPage::displayTouched, this, [this] { display_ = true; });
  colorCodes_ = new PrefsColorCodesPage(frontEnd_, pages_);
  AddMainPage(colorCodes_, ColorCodes, QStringLiteral("Color Codes"));

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* ok = AddDefaultButton(buttons, "btnOK", "OK", QDialogButtonBox::AcceptRole);
  QPushButton* cancel = AddButton(buttons, "btnCancel", "Cancel", QDialogButtonBox::RejectRole);
  QPushButton* help = AddButton(buttons, "btnHelp", "Help", QDialogButtonBox::HelpRole);
  connect(ok, &QPushButton::clicked, this, &TPrefs::Ok);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(help, &QPushButton::clicked, this, &TPrefs::Help);
  layout->addWidget(buttons);

  for (const Page& p : all_)
    p.page->Load(settings_);
  // Loading clicks nothing; only the user's changes count.
  resultsTab_ = display_ = false;
}

void TPrefs::AddMainPage(PrefsPage* page, int main, const QString& caption) {
  page->setProperty(kMainProperty, main);
  pages_->addTab(page, caption);
  // sub -1 marks a main page; Ok uses it to choose the code of the page to show on a refusal.
  all_.push_back({page, main, -1});
}

void TPrefs::AddReportPage(PrefsPage* page, int sub, const QString& caption) {
  page->setProperty(kSubProperty, sub);
  reportPages_->addTab(page, caption);
  all_.push_back({page, Reports, sub});
}

void TPrefs::SetRegisterOnly(bool registerOnly) {
  registerOnly_ = registerOnly;
  for (int k = 0; k < pages_->count(); ++k)
    pages_->setTabVisible(k,
                          !registerOnly || PropertyOf(pages_->widget(k), kMainProperty) == Reports);
  for (int k = 0; k < reportPages_->count(); ++k)
    reportPages_->setTabVisible(
        k, !registerOnly || PropertyOf(reportPages_->widget(k), kSubProperty) == Register);
  if (registerOnly) ShowPage(kReportPageBase + Register);
}

void TPrefs::SetColorCodes(std::vector<JColorCode>* codes) {
  colorCodes_->SetLiveCodes(codes);
}

bool TPrefs::ColorCodesChanged() const {
  // Gated on confirmed_, so edits made in a dialog that was cancelled count as no change.
  return confirmed_ && colorCodes_->Edited();
}

bool TPrefs::Run() {
  // In register-only mode SetRegisterOnly has already chosen the page, so the remembered one is
  // not restored.
  if (!registerOnly_) ShowPage(settings_.GetInt(kLastTab, 0));
  exec();
  return confirmed_;
}

int TPrefs::ShownPage() const {
  const int main = PropertyOf(pages_->currentWidget(), kMainProperty);
  if (main != Reports) return main;
  // With the "Reports" tab and its Ahnentafel sub-page current, this gives 20 + 3 = 23.
  return kReportPageBase + PropertyOf(reportPages_->currentWidget(), kSubProperty);
}

int TPrefs::HelpContext() const {
  switch (PropertyOf(pages_->currentWidget(), kMainProperty)) {
  case StartUp:
    return 490;
  case General:
    return 570;
  case Reports:
    return 580;
  case Export:
    return 590;
  case Display:
    return 550;
  // "Color Codes" has no case, so it gives 0 like an unknown page.
  default:
    return 0;
  }
}

// A page that is not there leaves the first one shown.
void TPrefs::ShowPage(int code) {
  // Example: 24 selects the "Reports" tab and then its Register sub-tab; 3 selects Export and
  // leaves the sub-tabs alone.
  const int main = code >= kReportPageBase ? Reports : code;
  if (const int tab = TabOf(*pages_, kMainProperty, main); tab >= 0) pages_->setCurrentIndex(tab);
  if (code >= kReportPageBase)
    if (const int tab = TabOf(*reportPages_, kSubProperty, code - kReportPageBase); tab >= 0)
      reportPages_->setCurrentIndex(tab);
}

void TPrefs::Help() {
  if (OnHelp)
    OnHelp(HelpContext());
  else
    frontEnd_.Message("This feature is not yet available.");
}

void TPrefs::Ok() {
  // Hidden pages are neither checked nor written before the register report.
  auto inUse = [this](const Page& p) { return !registerOnly_ || p.sub == Register; };
  for (const Page& p : all_) {
    if (!inUse(p)) continue;
    // The first page in all_ order that refuses wins, and nothing is stored until every page in
    // use agrees.
    const std::string refusal = p.page->Refusal();
    if (refusal.empty()) continue;
    frontEnd_.Message(refusal);
    // Main pages are shown by their main value and sub-pages by 20 + sub, the same codes ShownPage
    // produces.
    ShowPage(p.sub < 0 ? p.main : kReportPageBase + p.sub);
    return;
  }
  // Read before the pages store, so the comparison below sees whether the "Start Up" page changed
  // "AssocGED".
  const bool associated = settings_.GetBool(kAssociate);
  for (const Page& p : all_)
    if (inUse(p)) p.page->Store(settings_);
  settings_.SetInt(kLastTab, ShownPage());
  // Set before accept, so Run and ColorCodesChanged see the confirmation; "Cancel" never reaches
  // this line.
  confirmed_ = true;
  if (const bool associate = settings_.GetBool(kAssociate); associate != associated && OnAssociate)
    OnAssociate(associate);
  accept();
}

} // namespace kx::ui
