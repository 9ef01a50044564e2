#pragma once
// AttachmentMenu: the pop-up of the attachment lists (the person panels'
// and the text viewer's) and their double click. "&Open" hands the link to
// the desktop's program for it, "File &Info" describes the attachment,
// "&View Note(s)" shows its notes in the text viewer, "Open with &Notepad"
// opens the file in the "Editor" setting's program (the desktop's text
// editor when none is set) and "E&xplore Folder" shows its folder. A link
// to a program, a script or a launcher is opened only after a question.
//
// Nothing is ever run through a shell: files, folders and links go to the
// desktop through ShellOpen (whose opener tests replace), the editor is
// started with the file as its one argument through StartProgram, which
// tests replace too, so that no program is launched.
//
// A child of the main window; the session outlives it. The attachment it
// was opened on must stay alive while the menu is up (closing the file
// closes the viewer and re-shows the panels first).
// User-interface thread only.

#include <QObject>
#include <QStringList>

#include <functional>

#include "browse/viewer/AttachmentLinks.h"

class QMenu;
class QPoint;
class QWidget;

namespace kx {
class FileSession;
class JAttachInfo;
} // namespace kx

namespace kx::ui {

class AttachmentMenu : public QObject {
  Q_OBJECT
public:
  AttachmentMenu(FileSession& session, QWidget& window);

  QMenu* Menu() const { return menu_; }
  // The pop-up (pmuAttach) for attachment at the screen position given.
  void Popup(JAttachInfo& attachment, const QPoint& globalPos);
  // "&Open" and the double click.
  void Open(JAttachInfo& attachment);

  // "&View Note(s)": the notes' text (lines broken by CR LF).
  std::function<void(const std::string& text)> OnViewNotes;

  // Whether opening path with the desktop's program could run something:
  // an executable file, a script (by its "#!" or its type), a desktop
  // launcher, a Windows program. Such a file is opened only after a
  // question naming it.
  static bool RunsWhenOpened(const QString& path);

  // Starting a program with arguments; true when it was handed over.
  // Default: QProcess::startDetached.
  std::function<bool(const QString& program, const QStringList& arguments)> StartProgram;

private:
  void Build();
  // Opens a file path (never taken for an address), saying what failed.
  void OpenFile(const std::string& path);
  void OpenWithEditor();
  void ExploreFolder();
  std::string GedcomFolder() const;
  // Whether a file exists, extracting it first from an open archive.
  FileExists FileTest() const;
  void Fail(int code, const std::string& target);

  FileSession& session_;
  QMenu* menu_ = nullptr;
  JAttachInfo* attachment_ = nullptr;
};

} // namespace kx::ui
