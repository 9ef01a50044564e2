/*
 * Shows the program's HTML help pages in a QTextBrowser window. Two tables map context numbers and
 * window object names to page files, and ShowContext turns a number into a page. ShowPage chooses
 * the window: the help child of the active modal dialog when the request comes from that dialog,
 * otherwise one program-wide window held in a QPointer that empties when WA_DeleteOnClose deletes
 * it. Open finds the file in Folder(), falling back to the start page and then to an inline
 * message, and AnchorClicked keeps local links inside the browser.
 */
#include "ui/widgets/HelpWindow.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include <utility>

#include "ui/desktop/ShareFolder.h"
#include "ui/desktop/ShellOpen.h"

namespace kx::ui {

namespace {

// Empty until SetFolder is called; while it is empty, Folder() asks ShareFolder.
QString& FolderOverride() {
  static QString folder;
  return folder;
}

// The one help window of the program (not one a dialog owns).
QPointer<HelpWindow>& ProgramHelp() {
  static QPointer<HelpWindow> window;
  return window;
}

// Maps a window's object name (key) to its page file; PageOfWindow searches the table in order and
// the first match wins.
struct Topic {
  const char* key;
  const char* page;
};

// clang-format off
constexpr std::pair<int, const char*> kContexts[] = {
    {30, "index.html"},          {110, "browser.html"},       {160, "find-people.html"},
    {170, "find-by-id.html"},    {200, "find-text.html"},
    {490, "prefs-startup.html"}, {550, "prefs-display.html"}, {570, "prefs-general.html"},
    {580, "prefs-reports.html"}, {590, "prefs-export.html"}};

constexpr Topic kWindows[] = {
    {"TmainKXform", "main-window.html"},     {"frmAltInd", "alternate-window.html"},
    {"TfrmTree2", "tree2.html"},             {"TfrmTextView", "text-viewer.html"},
    {"TfrmFind", "find-people.html"},        {"TfrmFindID", "find-by-id.html"},
    {"TfrmFindText", "find-text.html"},      {"TfrmFindBrowse", "browser.html"},
    {"TTextFindDialog", "find-in-text.html"}, {"TRelFinder", "relationship-finder.html"},
    {"TfrmSpouseSelect", "in-laws.html"},    {"TInfoForm", "statistics.html"},
    {"TPrefs", "preferences.html"},          {"TfrmColorCode", "color-codes.html"},
    {"AboutBox", "about.html"},              {"TfrmExport", "export.html"},
    {"frmHelp", "help.html"},                {"TfrmChart", "charts.html"}};
// clang-format on

} // namespace

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("frmHelp"));
  setWindowTitle(QStringLiteral("Kinvex Help"));
  setAttribute(Qt::WA_DeleteOnClose);
  auto* layout = new QVBoxLayout(this);
  auto* bar = new QHBoxLayout;
  auto button = [this, bar](const char* name, const char* caption) {
    auto* b = new QPushButton(QString::fromLatin1(caption), this);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    bar->addWidget(b);
    return b;
  };
  QPushButton* back = button("btnHelpBack", "< &Back");
  QPushButton* forward = button("btnHelpForward", "&Forward >");
  QPushButton* contents = button("btnHelpContents", "&Contents");
  bar->addStretch(1);
  layout->addLayout(bar);
  browser_ = new QTextBrowser(this);
  browser_->setObjectName(QStringLiteral("txtHelp"));
  // The browser does not follow links itself; anchorClicked goes to AnchorClicked, which decides
  // between this window and the desktop.
  browser_->setOpenLinks(false);
  layout->addWidget(browser_, 1);
  // Both start disabled and then follow the browser's history through the availability signals
  // below.
  back->setEnabled(false);
  forward->setEnabled(false);
  connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
  connect(forward, &QPushButton::clicked, browser_, &QTextBrowser::forward);
  connect(browser_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);
  connect(contents, &QPushButton::clicked, this, [this] { Open(StartPage()); });
  connect(browser_, &QTextBrowser::anchorClicked, this, &HelpWindow::AnchorClicked);
  connect(browser_, &QTextBrowser::sourceChanged, this,
          [this] { setWindowTitle("Kinvex Help - " + browser_->documentTitle()); });
  resize(760, 620);
}

// Linear search of kContexts: 550 gives prefs-display.html, and a number not in the table, such as
// 999, gives index.html.
QString HelpWindow::PageOfContext(int context) {
  for (const auto& [number, page] : kContexts)
    if (number == context) return QString::fromLatin1(page);
  return StartPage();
}

QString HelpWindow::PageOfWindow(const QString& objectName) {
  for (const Topic& t : kWindows)
    if (objectName == QLatin1String(t.key)) return QString::fromLatin1(t.page);
  return StartPage();
}

void HelpWindow::SetFolder(const QString& folder) {
  FolderOverride() = folder;
}

QString HelpWindow::Folder() {
  if (!FolderOverride().isEmpty()) return FolderOverride();
  return ShareFolder::Find(QStringLiteral("help"));
}

HelpWindow* HelpWindow::ShowContext(QWidget* owner, int context) {
  return ShowPage(owner, PageOfContext(context));
}

HelpWindow* HelpWindow::ShowPage(QWidget* owner, const QString& page) {
  // A modal dialog blocks every window but its own: the help it asks for
  // must be one of its own.
  QWidget* modal = QApplication::activeModalWidget();
  HelpWindow* window = nullptr;
  // The modal dialog is kept only when the owner is that dialog or shares its top-level window; a
  // null owner with a modal open falls back to the program help.
  if (modal && modal != owner && modal->window() != (owner ? owner->window() : nullptr))
    modal = nullptr;
  if (modal) {
    // At most one help child per dialog: a direct child found here is reused, so a repeated F1 in
    // the dialog raises the same window.
    window = modal->findChild<HelpWindow*>(QString(), Qt::FindDirectChildrenOnly);
    if (!window) {
      window = new HelpWindow(modal);
      // Its help goes with the dialog, which may only be hidden for reuse.
      if (auto* dialog = qobject_cast<QDialog*>(modal))
        connect(dialog, &QDialog::finished, window, &QWidget::close);
    }
  } else {
    window = ProgramHelp();
    if (!window) {
      // The first caller's top-level window becomes its parent; later calls reuse it whatever
      // their owner.
      QWidget* top = owner ? owner->window() : nullptr;
      window = new HelpWindow(top);
      ProgramHelp() = window;
    }
  }
  // A window kept above the others (a dialog, a viewer) keeps its help
  // above them too.
  const QWidget* asking = modal ? modal : owner ? owner->window() : nullptr;
  // The flag is only ever added here, and before show(), since changing window flags hides a
  // visible window.
  if (asking && asking->windowFlags().testFlag(Qt::WindowStaysOnTopHint) &&
      !window->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
    window->setWindowFlag(Qt::WindowStaysOnTopHint);
  window->Open(page);
  window->show();
  window->raise();
  window->activateWindow();
  return window;
}

void HelpWindow::Open(const QString& page) {
  const QString folder = Folder();
  QString file = QDir(folder).filePath(page);
  // Falls back first to the start page in the same folder; an empty folder goes straight to the
  // message below.
  if (folder.isEmpty() || !QFileInfo(file).isFile()) file = QDir(folder).filePath(StartPage());
  if (folder.isEmpty() || !QFileInfo(file).isFile()) {
    browser_->setHtml(QStringLiteral(
        "<h1>Kinvex Help</h1><p>The help pages were not found. They belong in the folder "
        "<tt>help</tt> beside the program, or in <tt>share/kinvex/help</tt> of the folder it "
        "was installed to.</p>"));
    // Resets the title that the sourceChanged handler may have set from an earlier page.
    setWindowTitle(QStringLiteral("Kinvex Help"));
    return;
  }
  browser_->setSource(QUrl::fromLocalFile(file));
}

QString HelpWindow::CurrentPage() const {
  // Only the file name of the local source, without its folder.
  return QFileInfo(browser_->source().toLocalFile()).fileName();
}

void HelpWindow::AnchorClicked(const QUrl& url) {
  // Relative links such as find-text.html are resolved against the current page's file URL, so
  // they stay in the help folder and enter the back history; any other scheme goes to
  // ShellOpen::OpenUrl.
  if (url.isRelative() || url.isLocalFile()) {
    browser_->setSource(browser_->source().resolved(url));
    return;
  }
  ShellOpen::OpenUrl(url);
}

} // namespace kx::ui
