/*
 * Registers and unregisters this program as the handler of GEDCOM files for the current user by
 * writing a launcher entry, a file-type definition and the mimeapps.list defaults. The constructor
 * fixes the program path and the data and config folders from the environment, and every path
 * method derives from them. Register and Unregister read mimeapps.list through MimeAppsList,
 * change only the application/x-gedcom lines, write each file only when its text changed, and end
 * with RunUpdates. ReadText treats a missing file as empty, so both also run on an account that
 * has none of these files yet.
 */
#include "ui/desktop/FileAssociation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <cstring>
#include <string>

#include "services/base/FileBytes.h"
#include "services/base/SafeFile.h"
#include "ui/desktop/DesktopEntry.h"
#include "ui/desktop/MimeAppsList.h"

namespace kx::ui {

namespace {

// The bound for each file ReadText reads: 4 << 20 = 4194304 bytes.
constexpr std::uint64_t kListBound = 4U << 20;
const QString kDefaults = QStringLiteral("Default Applications");
const QString kAdded = QStringLiteral("Added Associations");
// The mark that tells our launcher from one the user or a package wrote.
const QString kMark = QStringLiteral("X-Kinvex-Association=true");

QString XdgFolder(const char* variable, const QString& fallback) {
  const QString value = qEnvironmentVariable(variable);
  // A relative value means the variable is unset: the base-directory rules ignore it.
  return value.startsWith('/') ? value : QDir::homePath() + '/' + fallback;
}

std::string Bytes(const QString& path) {
  return QFile::encodeName(path).toStdString();
}

// The file's text; empty when it is missing. False when it exists and
// cannot be read.
bool ReadText(const QString& path, QString* text) {
  std::string bytes;
  const int error = ReadWholeFile(Bytes(path), bytes, kListBound);
  text->clear();
  // A missing file reads as empty text and counts as success, so a first Register starts from an
  // empty mimeapps.list.
  if (error == ENOENT) return true;
  if (error != 0) return false;
  *text = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
  return true;
}

bool WriteText(const QString& path, const QByteArray& bytes, QString* failure) {
  // mkpath creates every missing parent folder and also succeeds when the folder already exists.
  if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
    *failure = "Cannot make the folder " + QFileInfo(path).absolutePath();
    return false;
  }
  SafeFile file(Bytes(path));
  if (file.Open() && file.Write(std::string_view(bytes.constData(), bytes.size())) && file.Commit())
    return true;
  *failure = "Cannot write " + path + ": " + QString::fromLocal8Bit(std::strerror(file.Error()));
  return false;
}

QByteArray MimeTypeXml() {
  QFile resource(QStringLiteral(":/desktop/kinvex-gedcom.xml"));
  // The type definition comes from the program's Qt resources; an empty array means it is missing,
  // and Register stops.
  return resource.open(QIODevice::ReadOnly) ? resource.readAll() : QByteArray();
}

// Runs an update program when installed, waiting a few seconds at most.
void RunIfInstalled(const QString& name, const QStringList& arguments) {
  const QString program = QStandardPaths::findExecutable(name);
  if (program.isEmpty()) return;
  QProcess process;
  // The output is merged and never read, and the exit status is ignored, so a failing update does
  // not fail the caller.
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.start(program, arguments);
  // Ten seconds, then the process is killed and given one more second.
  if (!process.waitForFinished(10000)) {
    process.kill();
    process.waitForFinished(1000);
  }
}

} // namespace

// The folders are fixed here, so a later change of XDG_DATA_HOME or XDG_CONFIG_HOME does not
// affect this object.
FileAssociation::FileAssociation(QString program)
    : program_(program.isEmpty() ? QCoreApplication::applicationFilePath() : std::move(program)),
      dataHome_(XdgFolder("XDG_DATA_HOME", ".local/share")),
      configHome_(XdgFolder("XDG_CONFIG_HOME", ".config")) {}

QString FileAssociation::DesktopFile() const {
  return dataHome_ + "/applications/" + kDesktopId;
}
QString FileAssociation::MimeFile() const {
  return dataHome_ + "/mime/packages/kinvex-gedcom.xml";
}
QString FileAssociation::MimeAppsFile() const {
  return configHome_ + "/mimeapps.list";
}

QString FileAssociation::LauncherText() const {
  return QStringLiteral("[Desktop Entry]\n"
                        "Type=Application\n"
                        "Name=Kinvex\n"
                        "GenericName=Genealogy File Reader\n"
                        "Comment=Explore GEDCOM family-history files\n") +
         "Exec=" + DesktopEntry::QuoteExecWord(program_) + " %f\n" +
         "TryExec=" + DesktopEntry::QuoteExecWord(program_) + "\n" +
         QStringLiteral("Icon=kinvex\n"
                        "Terminal=false\n"
                        "Categories=Office;Viewer;\n"
                        "MimeType=application/x-gedcom;\n") +
         kMark + '\n';
}

bool FileAssociation::LauncherIsOurs() const {
  QString text;
  // Whole lines are compared, so the mark must stand alone on its line; a missing launcher reads
  // as empty and is not ours.
  return ReadText(DesktopFile(), &text) && text.split('\n').contains(kMark);
}

bool FileAssociation::IsRegistered() const {
  QString text;
  if (!ReadText(MimeAppsFile(), &text)) return false;
  const QStringList ids = MimeAppsList(text).Ids(kDefaults, kMimeType);
  // Only the first default counts: kinvex.desktop listed second means another program opens the
  // files.
  return !ids.isEmpty() && ids.first() == kDesktopId;
}

AssociationResult FileAssociation::Register() {
  QString failure;
  // A launcher that is not ours (the user's own) is left as it is.
  const bool launcherFree = !QFileInfo::exists(DesktopFile()) || LauncherIsOurs();
  if (launcherFree && !WriteText(DesktopFile(), LauncherText().toUtf8(), &failure))
    return {false, failure};
  QString oldType;
  // A read failure leaves oldType empty, so the file type is simply written again.
  ReadText(MimeFile(), &oldType);
  const QByteArray type = MimeTypeXml();
  if (type.isEmpty()) return {false, QStringLiteral("The GEDCOM file type is missing.")};
  // Written only when the installed copy differs from the resource.
  if (oldType.toUtf8() != type && !WriteText(MimeFile(), type, &failure)) return {false, failure};

  QString text;
  if (!ReadText(MimeAppsFile(), &text)) return {false, "Cannot read " + MimeAppsFile()};
  MimeAppsList list(text);
  QStringList defaults = list.Ids(kDefaults, kMimeType);
  // Moving the id to the front drops any copies: gedit.desktop;kinvex.desktop becomes
  // kinvex.desktop;gedit.desktop.
  defaults.removeAll(kDesktopId);
  list.SetIds(kDefaults, kMimeType, QStringList{kDesktopId} + defaults);
  QStringList added = list.Ids(kAdded, kMimeType);
  // Added Associations gets the id once, at the front, and keeps its other entries.
  if (!added.contains(kDesktopId)) list.SetIds(kAdded, kMimeType, QStringList{kDesktopId} + added);
  // mimeapps.list is rewritten only when its text changed, so a second Register leaves the file
  // untouched.
  if (list.Text() != text && !WriteText(MimeAppsFile(), list.Text().toUtf8(), &failure))
    return {false, failure};
  // Runs after every successful registration, even when no file changed.
  RunUpdates();
  return {true, QStringLiteral("Kinvex now opens GEDCOM files (.ged).")};
}

AssociationResult FileAssociation::Unregister() {
  QString failure;
  QString text;
  if (!ReadText(MimeAppsFile(), &text)) return {false, "Cannot read " + MimeAppsFile()};
  MimeAppsList list(text);
  QStringList defaults = list.Ids(kDefaults, kMimeType);
  // Only a default that is ours goes; another program's stays.
  if (!defaults.isEmpty() && defaults.first() == kDesktopId) {
    // Example: kinvex.desktop;gedit.desktop becomes gedit.desktop, while
    // gedit.desktop;kinvex.desktop stays as it is.
    defaults.removeAll(kDesktopId);
    list.SetIds(kDefaults, kMimeType, defaults);
  }
  QStringList added = list.Ids(kAdded, kMimeType);
  // removeAll returns how many entries it removed; the list is set only when there was at least
  // one.
  if (added.removeAll(kDesktopId) > 0) list.SetIds(kAdded, kMimeType, added);
  if (list.Text() != text && !WriteText(MimeAppsFile(), list.Text().toUtf8(), &failure))
    return {false, failure};
  // mimeapps.list is already written by now, so a failure here leaves the defaults changed and
  // only the launcher in place.
  if (LauncherIsOurs() && !QFile::remove(DesktopFile()))
    return {false, "Cannot remove " + DesktopFile()};
  RunUpdates();
  return {true, QStringLiteral("Kinvex no longer opens GEDCOM files (.ged).")};
}

AssociationResult FileAssociation::ApplyChange(bool before, bool after) {
  // No change gives ok with an empty message, which means nothing was done.
  if (before == after) return {};
  // A fresh object reads the environment now and targets this running program.
  FileAssociation association;
  return after ? association.Register() : association.Unregister();
}

void FileAssociation::RunUpdates() const {
  // Each update runs only when its folder exists; update-mime-database gets the mime folder, the
  // parent of packages.
  if (QFileInfo(dataHome_ + "/mime/packages").isDir())
    RunIfInstalled(QStringLiteral("update-mime-database"), {dataHome_ + "/mime"});
  if (QFileInfo(dataHome_ + "/applications").isDir())
    RunIfInstalled(QStringLiteral("update-desktop-database"), {dataHome_ + "/applications"});
}

} // namespace kx::ui
