/*
 * Works out where an attachment link leads. Web links pass through unchanged. File links are
 * normalised (backslashes to slashes, file URIs to paths, percent escapes decoded) into an ordered
 * list of candidates, which the caller's exists test checks. PlanAttachmentOpen takes the first
 * candidate that exists, while ResolveAttachmentFile keeps the last. The remaining functions build
 * the pop-up texts and word the shell failure codes.
 */
#include "browse/viewer/AttachmentLinks.h"

#include <algorithm>
#include <vector>

#include "model/JAttachInfo.h"
#include "model/JNote.h"
#include "model/Model.h"
#include "search/match/TextRoutines.h"

namespace kx {

namespace {

std::string Slashes(std::string path) {
  // "C:\pics\a.jpg" becomes "C:/pics/a.jpg".
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

std::string InFolder(const std::string& folder, const std::string& name) {
  // An empty folder leaves the name alone; "/g" or "/g/" with "a.jpg" both give "/g/a.jpg".
  if (folder.empty()) return name;
  return folder.back() == '/' ? folder + name : folder + "/" + name;
}

std::string BareName(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  // Everything after the last slash; a path without a slash is returned whole.
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  // "/a.jpg" gives "/", and "a.jpg" gives an empty folder.
  if (slash == std::string::npos) return {};
  return slash == 0 ? "/" : path.substr(0, slash);
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "%20" and the like as the bytes they stand for; a "%" without two hex
// digits stays.
std::string PercentDecoded(std::string_view text) {
  std::string decoded;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Checking i + 2 < size makes sure both digits exist, so a "%2" at the end is copied as is; in
    // "my%20photo", '2' and '0' give 32 (a space), and i skips the two digits.
    const int high = i + 2 < text.size() && text[i] == '%' ? HexValue(text[i + 1]) : -1;
    const int low = high >= 0 ? HexValue(text[i + 2]) : -1;
    if (high >= 0 && low >= 0) {
      decoded += static_cast<char>(high * 16 + low);
      i += 2;
    } else {
      decoded += text[i];
    }
  }
  return decoded;
}

// GEDCOM 7 writes files as URIs: "file:///home/a/b.jpg" (or with a host,
// "file://localhost/..."), "file:b.jpg", or a relative reference such as
// "media/my%20photo.jpg". The path they name, or empty for anything else.
std::string FileUriPath(const std::string& link) {
  // Shorter than five characters, or without the "file:" prefix: not a file URI, so empty.
  if (link.size() < 5 || !SameText(std::string_view(link).substr(0, 5), "file:")) return {};
  std::string_view rest = std::string_view(link).substr(5);
  if (rest.substr(0, 2) == "//") {
    rest.remove_prefix(2);
    const std::size_t slash = rest.find('/');
    rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash);
  }
  return PercentDecoded(rest);
}

// The three file rules in order: the link, the link beside the GEDCOM
// file, its bare name beside the GEDCOM file; for a link with "%" escapes,
// each also with the escapes decoded.
std::vector<std::string> FileCandidates(const JAttachInfo& attachment, const std::string& folder) {
  std::string link = Slashes(attachment.FileName.str());
  if (link.empty()) return {};
  // An empty result means the link is not a file URI, so it stays as written.
  if (std::string path = FileUriPath(link); !path.empty()) link = std::move(path);
  const std::string decoded = PercentDecoded(link);
  std::vector<std::string> candidates;
  for (const std::string& form : {link, decoded}) {
    // The decoded form is skipped when it equals the link, so a link without escapes is not tried
    // twice.
    if (!candidates.empty() && form == link) continue;
    candidates.push_back(form);
    // Absolute paths are not joined to the folder; for "pics/a.jpg" in folder "/g" the candidates
    // are "pics/a.jpg", "/g/pics/a.jpg", "/g/a.jpg".
    if (form.front() != '/') candidates.push_back(InFolder(folder, form));
    candidates.push_back(InFolder(folder, BareName(form)));
  }
  return candidates;
}

} // namespace

bool IsWebLink(const JAttachInfo& attachment) {
  if (SameText(attachment.Format.view(), "URL")) return true;
  // The scheme may appear anywhere in the link, not only at its start.
  for (const char* scheme : {"http:", "https:", "ftp:", "mailto:"})
    if (FindText(scheme, attachment.FileName.view()) != std::string_view::npos) return true;
  return false;
}

AttachmentOpen PlanAttachmentOpen(const JAttachInfo& attachment, const std::string& gedcomFolder,
                                  const FileExists& exists) {
  AttachmentOpen plan;
  // The placeholder gives an empty Target with both flags false.
  if (attachment.ID.view() == "0") return plan;
  if (IsWebLink(attachment)) {
    plan.Target = attachment.FileName.str();
    plan.WebLink = true;
    return plan;
  }
  // Candidates are tried in rule order, and the first that exists wins.
  for (const std::string& candidate : FileCandidates(attachment, gedcomFolder))
    if (exists(candidate)) {
      plan.Target = candidate;
      return plan;
    }
  // Target falls back to the link as stored, not the slash-converted or decoded form.
  plan.Target = attachment.FileName.str();
  plan.AskFirst = true;
  return plan;
}

AttachmentFile ResolveAttachmentFile(const JAttachInfo& attachment, const std::string& gedcomFolder,
                                     const FileExists& exists) {
  AttachmentFile resolved;
  // The loop does not stop at a match, so when both the link and its bare name beside the GEDCOM
  // file exist, the latter is kept.
  for (const std::string& candidate : FileCandidates(attachment, gedcomFolder))
    if (exists(candidate)) resolved.File = candidate;
  // With no file found, the GEDCOM folder is the one shown.
  resolved.Folder = resolved.File.empty() ? gedcomFolder : FolderOf(resolved.File);
  return resolved;
}

std::string AttachmentInfoText(const JAttachInfo& attachment) {
  return "Attachment Information:\r\n\r\nTitle: " + attachment.Title.str() +
         "\r\nFormat: " + attachment.Format.str() + "\r\nLink: " + attachment.FileName.str() +
         "\r\nNotes: " + std::to_string(attachment.NotesCount()) + "\r\nID: " + attachment.ID.str();
}

std::string AttachmentNotesText(const JAttachInfo& attachment, const Model& model) {
  std::string text;
  const auto& ids = attachment.Notes();
  for (int k = 0; k < ids.Count(); ++k) {
    const JNote* note = model.Notes.ItemOf(ids.Strings(k).view());
    // Note IDs missing from the model are skipped, and separators appear only between the notes
    // found.
    if (!note) continue;
    if (!text.empty()) text += "\r\n\r\n";
    text += "{" + note->ID.str() + "} " + note->Text.str();
  }
  return text;
}

std::string ShellErrorText(int code, const std::string& target) {
  // The target starts with CR LF, so it stands on a line of its own in each message that names it.
  const std::string t = "\r\n" + target;
  switch (code) {
  case 0:
    return "System out of memory";
  case 2:
    return "File Not Found: " + t;
  case 3:
    return "Path Not Found " + t;
  case 5:
    return "Access Denied: " + t;
  case 8:
    return "Not enough memory";
  case 11:
    return "EXE File is corrupted " + t;
  case 26:
    return "Sharing violation";
  case 27:
    return "File Association Incomplete or Invalid for file: " + t;
  case 28:
    return "DDE Request Timed Out";
  case 29:
    return "DDE transaction failed";
  case 30:
    return "DDE is busy";
  case 31:
    return "No known application for this file: " + t;
  case 32:
    return "DLL Not Found";
  default:
    // Codes not listed get the generic text: 42 ends with ". RC=42".
    return "Error opening file: " + t + ". RC=" + std::to_string(code);
  }
}

} // namespace kx
