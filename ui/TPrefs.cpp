/*
 * Preferences dialog whose outer tabs and nested report tabs are found by a property each page
 * carries, not by tab index. A page code is the outer tab's number, or kReportPageBase plus the
 * sub number for a report page; ShowPage and ShownPage convert both ways, and the last shown code
 * is kept in the settings. Every page in all_ loads from the settings on construction and stores
 * into them only when OK finds no page refusing.
 */
#include "ui/TPrefs.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QVariant>

#include "services/base/FrontEnd.h"
#include "services/base/Settings.h"
#include "ui/NamedButtons.h"
#include "ui/PrefsRegisterPage.h"

namespace kx::ui {

namespace {

constexpr char kLastTab[] = "PrefsLastTab";
constexpr int kReportPageBase = 20;
const char* const kMainProperty = "prefsMain";
const char* const kSubProperty = "prefsSub";

int PropertyOf(const QWidget* widget, const char* name) {
  // A missing widget or property gives -1, which matches no page.
  const QVariant value = widget ? widget->property(name) : QVariant();
  return value.isValid() ? value.toInt() : -1;
}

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

  auto* reports = new QWidget(pages_);
  reports->setObjectName(QStringLiteral("tsReports"));
  // The outer Reports tab holds its own tab widget for the report pages.
  reports->setProperty(kMainProperty, Reports);
  auto* reportsLayout = new QVBoxLayout(reports);
  reportPages_ = new QTabWidget(reports);
  reportPages_->setObjectName(QStringLiteral("pgcReports"));
  reportsLayout->addWidget(reportPages_);
  pages_->addTab(reports, QStringLiteral("Reports"));
  AddReportPage(new PrefsRegisterPage(reportPages_), Register, QStringLiteral("Register"));

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* ok = AddDefaultButton(buttons, "btnOK", "OK", QDialogButtonBox::AcceptRole);
  QPushButton* cancel = AddButton(buttons, "btnCancel", "Cancel", QDialogButtonBox::RejectRole);
  QPushButton* help = AddButton(buttons, "btnHelp", "Help", QDialogButtonBox::HelpRole);
  connect(ok, &QPushButton::clicked, this, &TPrefs::Ok);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(help, &QPushButton::clicked, this,
          [this] { frontEnd_.Message("This feature is not yet available."); });
  layout->addWidget(buttons);

  // Loading waits until every page has been added to all_.
  for (const Page& p : all_)
    p.page->Load(settings_);
}

void TPrefs::AddReportPage(PrefsPage* page, int sub, const QString& caption) {
  page->setProperty(kSubProperty, sub);
  reportPages_->addTab(page, caption);
  all_.push_back({page, Reports, sub});
}

void TPrefs::SetRegisterOnly(bool registerOnly) {
  registerOnly_ = registerOnly;
  // In register-only mode just the Reports tab and its Register page stay visible, and Register is
  // brought up.
  for (int k = 0; k < pages_->count(); ++k)
    pages_->setTabVisible(k,
                          !registerOnly || PropertyOf(pages_->widget(k), kMainProperty) == Reports);
  for (int k = 0; k < reportPages_->count(); ++k)
    reportPages_->setTabVisible(
        k, !registerOnly || PropertyOf(reportPages_->widget(k), kSubProperty) == Register);
  if (registerOnly) ShowPage(kReportPageBase + Register);
}

bool TPrefs::Run() {
  // Register-only mode keeps the Register page rather than the one last saved.
  if (!registerOnly_) ShowPage(settings_.GetInt(kLastTab, 0));
  exec();
  // confirmed_ is set only by Ok, so Cancel or closing the window returns false.
  return confirmed_;
}

int TPrefs::ShownPage() const {
  const int main = PropertyOf(pages_->currentWidget(), kMainProperty);
  if (main != Reports) return main;
  // Example: the Register page gives kReportPageBase + Register.
  return kReportPageBase + PropertyOf(reportPages_->currentWidget(), kSubProperty);
}

// A page that is not there (yet) leaves the first one shown.
void TPrefs::ShowPage(int code) {
  const int main = code >= kReportPageBase ? Reports : code;
  if (const int tab = TabOf(*pages_, kMainProperty, main); tab >= 0) pages_->setCurrentIndex(tab);
  if (code >= kReportPageBase)
    if (const int tab = TabOf(*reportPages_, kSubProperty, code - kReportPageBase); tab >= 0)
      reportPages_->setCurrentIndex(tab);
}

void TPrefs::Ok() {
  for (const Page& p : all_) {
    // The first page that refuses stops the save: its text is shown, its page is brought up and
    // the dialog stays open.
    const std::string refusal = p.page->Refusal();
    if (refusal.empty()) continue;
    frontEnd_.Message(refusal);
    // A page without a sub number is an outer page and is shown by its main code.
    ShowPage(p.sub < 0 ? p.main : kReportPageBase + p.sub);
    return;
  }
  for (const Page& p : all_)
    p.page->Store(settings_);
  // Saved after storing, so the next Run reopens this page.
  settings_.SetInt(kLastTab, ShownPage());
  confirmed_ = true;
  accept();
}

} // namespace kx::ui
