/*
 * Implements the attachment pop-up menu and the open action for an attachment link. Build creates
 * five actions, each guarded so it does nothing until attachment_ has been set by Popup or Open.
 * Popup also enables items by link kind and note count. Handlers resolve the link against the
 * GEDCOM file's folder, or the folder an opened GEDZIP archive unpacks to, using FileTest, which
 * extracts archive members on demand. Files and URLs go to ShellOpen, the editor to StartProgram,
 * and failures become front-end messages built by ShellErrorText.
 */
#include "ui/panel/AttachmentMenu.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMimeDatabase>
#include <QProcess>
#include <QUrl>

#include <filesystem>

#include "browse/BrowseSession.h"
#include "browse/viewer/AttachmentLinks.h"
#include "gedcom/session/FileSession.h"
#include "model/JAttachInfo.h"
#include "services/base/Settings.h"
#include "ui/desktop/ExternalPrograms.h"
#include "ui/desktop/ShellOpen.h"
#include "ui/widgets/BusyCursor.h"
#include "ui/widgets/QtText.h"

namespace kx::ui {

namespace {

bool IsFile(const std::string& path) {
  std::error_code error;
  // The error_code overload turns an unreadable or missing path into false rather than an
  // exception.
  return std::filesystem::is_regular_file(path, error);
}

QString PathText(const std::string& path) {
  // decodeName maps the local 8-bit file-name encoding to a QString, so non-ASCII names reach Qt
  // as the file system spells them.
  return QFile::decodeName(QByteArray::fromStdString(path));
}

// Windows' shell failure codes, for the messages the program has always
// given: 2 a missing file, 3 a missing folder, 31 no program for it.
constexpr int kFileNotFound = 2, kPathNotFound = 3, kNoApplication = 31;

} // namespace

// The checks run cheapest first. A path that is not a regular file gives false, so a missing file
// is never flagged. Next come the executable bit or a .desktop suffix, then a leading "#!", then
// the MIME type.
bool AttachmentMenu::RunsWhenOpened(const QString& path) {
  const QFileInfo info(path);
  if (!info.isFile()) return false;
  if (info.isExecutable() || info.suffix().compare("desktop", Qt::CaseInsensitive) == 0)
    return true;
  QFile file(path);
  // If open fails, the && skips the read and falls through to the type check.
  if (file.open(QIODevice::ReadOnly) && file.read(2) == "#!") return true;
  const QMimeType type = QMimeDatabase().mimeTypeForFile(info);
  // inherits also matches subtypes, so a type derived from any listed one counts as runnable.
  for (const char* kind :
       {"application/x-executable", "application/x-sharedlib", "application/x-shellscript",
        "application/x-desktop", "application/x-ms-dos-executable", "application/x-msi",
        "application/x-ms-shortcut", "application/x-bat", "application/x-perl", "text/x-python",
        "application/x-java-archive", "application/vnd.microsoft.portable-executable"})
    if (type.inherits(QLatin1String(kind))) return true;
  return false;
}

AttachmentMenu::AttachmentMenu(FileSession& session, QWidget& window)
    : QObject(&window), session_(session) {
  setObjectName(QStringLiteral("AttachmentMenu"));
  StartProgram = [](const QString& program, const QStringList& arguments) {
    // startDetached starts the program directly with the argument list and does not wait for it.
    return QProcess::startDetached(program, arguments);
  };
  menu_ = new QMenu(&window);
  Build();
}

void AttachmentMenu::Build() {
  menu_->setObjectName(QStringLiteral("pmuAttach"));
  // The handler is captured by value into the slot, and the attachment_ check makes a stray
  // trigger with no attachment recorded a no-op.
  auto add = [this](const char* name, const char* caption, auto handler) {
    QAction* item = menu_->addAction(QString::fromLatin1(caption));
    item->setObjectName(QString::fromLatin1(name));
    connect(item, &QAction::triggered, this, [this, handler] {
      if (attachment_) handler();
    });
    return item;
  };
  add("pmiAttOpen", "&Open", [this] { Open(*attachment_); });
  add("pmiAttInfo", "File &Info",
      [this] { session_.Browse().GetFrontEnd().Message(AttachmentInfoText(*attachment_)); });
  add("pmiAttNotes", "&View Note(s)", [this] {
    // With no OnViewNotes set, the item does nothing.
    if (OnViewNotes) OnViewNotes(AttachmentNotesText(*attachment_, session_.GetModel()));
  });
  add("pmiAttNotepad", "Open with &Notepad", [this] { OpenWithEditor(); });
  add("pmiAttExplore", "E&xplore Folder", [this] { ExploreFolder(); });
}

void AttachmentMenu::Popup(JAttachInfo& attachment, const QPoint& globalPos) {
  attachment_ = &attachment;
  // Web links disable the editor and folder items because they have no local file. Notes are
  // enabled only when NotesCount is above zero; Open and File Info stay enabled.
  const bool web = IsWebLink(attachment);
  for (QAction* item : menu_->actions()) {
    const QString name = item->objectName();
    if (name == "pmiAttNotepad" || name == "pmiAttExplore") item->setEnabled(!web);
    if (name == "pmiAttNotes") item->setEnabled(attachment.NotesCount() > 0);
  }
  // popup returns at once; attachment_ keeps pointing at this attachment after the menu closes.
  menu_->popup(globalPos);
}

// A GEDZIP archive's links lead into the folder it is unpacked to, and each
// file is extracted there when a rule first asks for it.
std::string AttachmentMenu::GedcomFolder() const {
  if (GedzipArchive* archive = session_.Archive()) return archive->Folder().string();
  // Without an archive the folder is the GEDCOM file's parent, e.g. "/data/tree.ged" gives
  // "/data"; a bare file name gives an empty folder.
  return std::filesystem::path(session_.FileName()).parent_path().string();
}

FileExists AttachmentMenu::FileTest() const {
  GedzipArchive* archive = session_.Archive();
  // With no archive this is just the regular-file test. With one, Materialize is tried first so a
  // member is extracted before use, and IsFile covers paths outside the archive.
  if (!archive) return IsFile;
  return [archive](const std::string& path) { return archive->Materialize(path) || IsFile(path); };
}

void AttachmentMenu::Fail(int code, const std::string& target) {
  // The code chooses the message text; target is the path or program named in it.
  session_.Browse().GetFrontEnd().Message(ShellErrorText(code, target));
}

void AttachmentMenu::OpenFile(const std::string& path) {
  // The link comes from the file, which anybody may have written: opening
  // a program, a script or a launcher could run it.
  if (RunsWhenOpened(PathText(path)) &&
      session_.Browse().GetFrontEnd().Message(
          "This attachment is a program, a script or a desktop launcher:\r\n" + path +
              "\r\n\r\nOpening it may run it. Open it anyway?",
          Buttons::YesNo) != Answer::Yes)
    return;
  ShellOpen::OpenFile(path, true, &session_.Browse().GetFrontEnd(), this);
}

void AttachmentMenu::Open(JAttachInfo& attachment) {
  // Set here as well because a double click reaches Open without going through Popup.
  attachment_ = &attachment;
  const AttachmentOpen plan = PlanAttachmentOpen(attachment, GedcomFolder(), FileTest());
  // No target and no question planned: nothing can be opened, so it returns silently.
  if (plan.Target.empty() && !plan.AskFirst) return;
  // AskFirst means the planned target was not found; any answer but Yes stops.
  if (plan.AskFirst && session_.Browse().GetFrontEnd().Message(
                           "The attachment does not appear to exist.  Try to open anyway?",
                           Buttons::YesNo) != Answer::Yes)
    return;
  // The busy cursor lasts until return, covering the hand-over and any question OpenFile asks.
  const BusyCursor busy;
  if (plan.WebLink)
    // Silent, as a web link always was.
    ShellOpen::OpenUrl(QUrl::fromUserInput(ToQString(plan.Target)));
  else
    OpenFile(plan.Target);
}

void AttachmentMenu::OpenWithEditor() {
  const AttachmentFile found = ResolveAttachmentFile(*attachment_, GedcomFolder(), FileTest());
  // No file was resolved, so the message names the link's own FileName.
  if (found.File.empty()) return Fail(kFileNotFound, attachment_->FileName.str());
  // The setting is read on every use, so a newly chosen editor applies without rebuilding the
  // menu.
  const std::string editor = session_.Browse().GetSettings().GetSetting("Editor");
  // No editor chosen: the desktop's text editor, which shows a script
  // rather than running it.
  if (editor.empty() || editor == "notepad") {
    ExternalPrograms::EditFile({}, PathText(found.File), [this](const QString& text) {
      session_.Browse().GetFrontEnd().Message(FromQString(text));
    });
    return;
  }
  // The editor setting is decoded as a path and started with the file as its only argument; a
  // failed start reports the editor as a missing file.
  if (!StartProgram(QFile::decodeName(QByteArray::fromStdString(editor)), {PathText(found.File)}))
    Fail(kFileNotFound, editor);
}

void AttachmentMenu::ExploreFolder() {
  const AttachmentFile found = ResolveAttachmentFile(*attachment_, GedcomFolder(), FileTest());
  const QFileInfo folder(PathText(found.Folder));
  // An empty or non-directory folder is reported as a missing path and nothing is opened.
  if (found.Folder.empty() || !folder.isDir())
    Fail(kPathNotFound, found.Folder);
  else
    ShellOpen::OpenUrl(QUrl::fromLocalFile(folder.absoluteFilePath()), this,
                       [this, path = found.Folder](bool opened) {
                         if (!opened) Fail(kNoApplication, path);
                       });
}

} // namespace kx::ui
