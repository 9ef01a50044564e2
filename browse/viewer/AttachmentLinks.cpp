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
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

std::string InFolder(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  return folder.back() == '/' ? folder + name : folder + "/" + name;
}

std::string BareName(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return {};
  return slash == 0 ? "/" : path.substr(0, slash);
}

// The three file rules in order: the link, the link beside the GEDCOM
// file, its bare name beside the GEDCOM file.
std::vector<std::string> FileCandidates(const JAttachInfo& attachment, const std::string& folder) {
  const std::string link = Slashes(attachment.FileName.str());
  if (link.empty()) return {};
  std::vector<std::string> candidates{link};
  if (link.front() != '/') candidates.push_back(InFolder(folder, link));
  candidates.push_back(InFolder(folder, BareName(link)));
  return candidates;
}

} // namespace

bool IsWebLink(const JAttachInfo& attachment) {
  if (SameText(attachment.Format.view(), "URL")) return true;
  for (const char* scheme : {"http:", "ftp:", "mailto:"})
    if (FindText(scheme, attachment.FileName.view()) != std::string_view::npos) return true;
  return false;
}

AttachmentOpen PlanAttachmentOpen(const JAttachInfo& attachment, const std::string& gedcomFolder,
                                  const FileExists& exists) {
  AttachmentOpen plan;
  if (attachment.ID.view() == "0") return plan;
  if (IsWebLink(attachment)) {
    plan.Target = attachment.FileName.str();
    plan.WebLink = true;
    return plan;
  }
  for (const std::string& candidate : FileCandidates(attachment, gedcomFolder))
    if (exists(candidate)) {
      plan.Target = candidate;
      return plan;
    }
  plan.Target = attachment.FileName.str();
  plan.AskFirst = true;
  return plan;
}

AttachmentFile ResolveAttachmentFile(const JAttachInfo& attachment, const std::string& gedcomFolder,
                                     const FileExists& exists) {
  AttachmentFile resolved;
  for (const std::string& candidate : FileCandidates(attachment, gedcomFolder))
    if (exists(candidate)) resolved.File = candidate;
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
    if (!note) continue;
    if (!text.empty()) text += "\r\n\r\n";
    text += "{" + note->ID.str() + "} " + note->Text.str();
  }
  return text;
}

std::string ShellErrorText(int code, const std::string& target) {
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
    return "Error opening file: " + t + ". RC=" + std::to_string(code);
  }
}

} // namespace kx
