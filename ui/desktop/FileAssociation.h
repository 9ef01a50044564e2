#pragma once
// FileAssociation: Kinvex as the program for GEDCOM files on a Linux
// desktop, in the user's own XDG folders, the way the desktop does it:
//
//   $XDG_DATA_HOME/applications/kinvex.desktop  the launcher, "Exec=<this
//                                               program> %f", marked ours
//   $XDG_DATA_HOME/mime/packages/kinvex-gedcom.xml  the file type
//                                               application/x-gedcom (globs
//                                               *.ged, *.GED; magic "0 HEAD")
//   $XDG_CONFIG_HOME/mimeapps.list              the default application
//
// with update-mime-database and update-desktop-database run afterwards
// when they are installed (started as programs, never through a shell).
// XDG_DATA_HOME defaults to ~/.local/share, XDG_CONFIG_HOME to ~/.config.
//
// Unregistering removes only what is Kinvex's: the launcher when it carries
// our mark, the default when it names kinvex.desktop, kinvex.desktop in the
// added associations; every other line of mimeapps.list stays as it was.
// The file type stays defined, as the extension key stays on Windows: it
// describes the files, whoever opens them.
//
// Every file goes through SafeFile. User-interface thread only (it waits
// for the two update programs, a few seconds at most).

#include <QString>

namespace kx::ui {

struct AssociationResult {
  bool ok = true;
  // Empty when nothing was done; otherwise what was done or what failed.
  QString message;
};

class FileAssociation {
public:
  // program: the program the launcher starts; empty: this one.
  explicit FileAssociation(QString program = {});

  AssociationResult Register();
  AssociationResult Unregister();
  // Whether the user's default for GEDCOM files is Kinvex's launcher.
  bool IsRegistered() const;

  // "AssocGED" was before and is now after (the preferences dialog's OK):
  // the association changes only when the setting did.
  static AssociationResult ApplyChange(bool before, bool after);

  // The folders used, from the environment at construction.
  const QString& DataHome() const { return dataHome_; }
  const QString& ConfigHome() const { return configHome_; }
  QString DesktopFile() const;
  QString MimeFile() const;
  QString MimeAppsFile() const;

  static constexpr const char* kMimeType = "application/x-gedcom";
  static constexpr const char* kDesktopId = "kinvex.desktop";

private:
  QString LauncherText() const;
  bool LauncherIsOurs() const;
  void RunUpdates() const;

  QString program_;
  QString dataHome_;
  QString configHome_;
};

} // namespace kx::ui
