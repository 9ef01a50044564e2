#pragma once
// Where an attachment's link leads and what the attachment pop-up says
// about it; the window hands the targets to the desktop's programs. Pure,
// apart from the file-existence test the caller passes in.
//
// Links written on Windows use backslashes: they are read as folder
// separators, and the bare name of a stale absolute path is looked for in
// the GEDCOM file's folder. File URIs ("file:///a/b.jpg") are read as the
// paths they name, and "%" escapes ("my%20photo.jpg") are tried decoded too.

#include <functional>
#include <string>

namespace kx {

class JAttachInfo;
class Model;

using FileExists = std::function<bool(const std::string& path)>;

// A link for the web browser or the mail program: format "URL", or a link
// holding "http:", "https:", "ftp:" or "mailto:" (case ignored).
bool IsWebLink(const JAttachInfo& attachment);

// How "&Open" (and a double click) opens an attachment: the first rule
// that matches, in this order: a web link as it is (no error messages);
// the file itself; the file beside the GEDCOM file; its bare name beside
// the GEDCOM file (each with error messages). Without a match Target is
// the link as written and the user is asked first.
struct AttachmentOpen {
  std::string Target;
  bool WebLink = false;  // open as an address, drop failures silently
  bool AskFirst = false; // "The attachment does not appear to exist..."
};
// gedcomFolder: the GEDCOM file's folder, with or without a final "/".
// Nothing to open (empty Target) for the placeholder attachment "0".
AttachmentOpen PlanAttachmentOpen(const JAttachInfo& attachment, const std::string& gedcomFolder,
                                  const FileExists& exists);

// "Open with &Notepad" and "E&xplore Folder": the file found by the three
// file rules (a later match wins; empty when none), and the folder to
// show: the file's own, else the GEDCOM file's.
struct AttachmentFile {
  std::string File;
  std::string Folder;
};
AttachmentFile ResolveAttachmentFile(const JAttachInfo& attachment, const std::string& gedcomFolder,
                                     const FileExists& exists);

// "File &Info": "Attachment Information:", title, format, link, the number
// of notes and the ID, on lines of their own (CR LF).
std::string AttachmentInfoText(const JAttachInfo& attachment);
// "&View Note(s)": each of its notes found in the file as "{" ID "} "
// text, separated by two CR LF.
std::string AttachmentNotesText(const JAttachInfo& attachment, const Model& model);

// The message for a failed opening: Windows shell failure codes as the
// program has always worded them (2: file not found, 31: no program for
// the file, ...), with CR LF and the target where they name it.
std::string ShellErrorText(int code, const std::string& target);

} // namespace kx
