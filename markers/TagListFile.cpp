/*
 * Reads, applies and writes tag lists, and runs the Tag menu commands built on them. ReadTagList
 * splits the file with Lines, checks the first line against the upper-cased GEDCOM path and trims
 * the remaining lines into IDs. ApplyTagList sets Tagged on the people it finds, and SaveTagList
 * writes the tagged people in Individuals order. The commands add the file dialogs, the overwrite
 * question and the ResetTags and TagListChanged handling. AskSaveTagsAtClose can run the save
 * command while a file is being closed.
 */
#include "markers/TagListFile.h"

#include <cstdint>

#include <cerrno>
#include <filesystem>

#include "markers/MarkerCommands.h"
#include "model/Model.h"
#include "search/match/TextRoutines.h"
#include "services/base/DebugLog.h"
#include "services/base/FileBytes.h"
#include "services/base/FrontEnd.h"
#include "services/base/SafeFile.h"
#include "services/base/Settings.h"

namespace kx {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kFilter = "Tag List|*.TGL";

// Splits the bytes at LF and drops one CR from the end of each line. A final line break adds no
// empty line, so "A\r\nB\r\n" gives {"A", "B"}, but blank lines in the middle are kept as empty
// entries.
std::vector<std::string_view> Lines(std::string_view bytes) {
  std::vector<std::string_view> lines;
  while (!bytes.empty()) {
    const std::size_t end = bytes.find('\n');
    std::string_view line = bytes.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    bytes.remove_prefix(end + 1);
  }
  return lines;
}

} // namespace

std::optional<std::vector<std::string>> TagListFile::ReadTagList(const std::string& gedcomPath,
                                                                 const std::string& file) {
  std::error_code exists;
  if (!fs::exists(file, exists)) {
    frontEnd_.Message("Tag List file does not exist");
    return std::nullopt;
  }
  std::string bytes;
  // A line a person, with room for IDs of any length and for people this
  // file does not have.
  const std::uint64_t bound =
      512 * static_cast<std::uint64_t>(markers_.GetModel().Individuals.Count()) + (64U << 20);
  // With 10,000 people, the bound given to ReadWholeFile is 5,120,000 bytes plus 67,108,864.
  if (const int error = ReadWholeFile(file, bytes, bound); error != 0) {
    frontEnd_.Message("Cannot open Tag file: \r\n" + FileReadErrorText(error, file));
    log_.Log(1,
             "Error Opening Tag File for input: " + file + " ->" + FileReadErrorText(error, file));
    return std::nullopt;
  }
  const std::vector<std::string_view> lines = Lines(bytes);
  const std::string_view first = lines.empty() ? std::string_view() : lines.front();
  // The header must match exactly the form SaveTagList writes. An empty file has an empty first
  // line and a different path's file has another header; in both cases the user gets the question,
  // and only OK goes on, with a warning status.
  if (first != UpperCase(gedcomPath)) {
    const std::string question = "This Tag List was saved from a different GEDCOM file:\r\n" +
                                 std::string(first) + "\r\n\r\nLoad anyway?";
    if (frontEnd_.Message(question, Buttons::OkCancel) != Answer::Ok) {
      frontEnd_.ShowStatus(StatusKind::Status, "Tag list not loaded.");
      return std::nullopt;
    }
    frontEnd_.ShowStatus(StatusKind::Warning,
                         "WARNING: This Tag List was saved from a different GEDCOM file!");
  }
  std::vector<std::string> ids;
  for (std::size_t i = 1; i < lines.size(); ++i)
    ids.emplace_back(Trim(lines[i]));
  return ids;
}

void TagListFile::ApplyTagList(const std::vector<std::string>& ids) {
  const Model& model = markers_.GetModel();
  for (const std::string& id : ids)
    if (JInd* person = id.empty() ? nullptr : model.Individuals.ItemOf(id)) person->Tagged = true;
}

bool TagListFile::SaveTagList(const std::string& gedcomPath, const std::string& file) {
  // Refuses before anything is built, so the GEDCOM file itself is never replaced by a tag list.
  if (WouldReplace(file, gedcomPath)) {
    frontEnd_.Message("Tag file would overwrite the GEDCOM file; nothing was written: \r\n" + file);
    log_.Log(1, "Refused Tag File over the GEDCOM file: " + file);
    return false;
  }
  const Model& model = markers_.GetModel();
  std::string bytes = UpperCase(gedcomPath) + "\r\n";
  for (int i = 0; i < model.Individuals.Count(); ++i) {
    const JInd& person = *model.Individuals.Item(i);
    if (person.Tagged) bytes.append(person.ID.view()).append("\r\n");
  }
  if (const int error = WriteFileSafely(file, bytes); error != 0) {
    frontEnd_.Message("Cannot open Tag file for output: \r\n" + SystemErrorText(error));
    log_.Log(1, "Error Opening Tag File for Output: " + file + " ->" + SystemErrorText(error));
    return false;
  }
  // The flag is cleared only after the write succeeded, so a failed save still counts as unsaved
  // at close.
  markers_.SetTagListChanged(false);
  frontEnd_.ShowStatus(StatusKind::Status, "Tag list saved.");
  return true;
}

bool TagListFile::LoadTagListCommand(const std::string& gedcomPath) {
  const std::string folder = fs::path(gedcomPath).parent_path().string();
  const std::optional<std::string> file =
      frontEnd_.ChooseOpenFile("Load Tag List", kFilter, folder);
  if (!file) return false;
  return LoadTagListFrom(gedcomPath, *file);
}

bool TagListFile::LoadTagListFrom(const std::string& gedcomPath, const std::string& file) {
  const std::optional<std::vector<std::string>> ids = ReadTagList(gedcomPath, file);
  if (!ids) return false;
  if (settings_.GetBool("ResetTags", false)) {
    const Model& model = markers_.GetModel();
    for (int i = 0; i < model.Individuals.Count(); ++i)
      model.Individuals.Item(i)->Tagged = false;
  }
  // Checked before the list is applied, so the flag clears only when no tag survives from before.
  // Tags kept because ResetTags is off leave the flag as it was.
  if (markers_.CountTagged() == 0) markers_.SetTagListChanged(false);
  ApplyTagList(*ids);
  frontEnd_.ShowStatus(StatusKind::Status, "Tag list loaded.");
  if (markers_.RefreshAllViews) markers_.RefreshAllViews();
  return true;
}

bool TagListFile::SaveTagListCommand(const std::string& gedcomPath) {
  const std::string folder = fs::path(gedcomPath).parent_path().string();
  const std::optional<std::string> chosen =
      frontEnd_.ChooseSaveFile("Save Tag List", kFilter, folder);
  if (!chosen || chosen->empty()) return false;
  std::string file = *chosen;
  // The extension is added after the dialog, which is why the existence check below looks at the
  // final name: "family" becomes "family.TGL", while "family.txt" stays as it is.
  if (!fs::path(file).has_extension()) file += ".TGL";
  std::error_code exists;
  if (fs::exists(file, exists) &&
      frontEnd_.Message("File already exists.  OK to OverWrite?\r\n" + file, Buttons::OkCancel) !=
          Answer::Ok)
    return false;
  return SaveTagList(gedcomPath, file);
}

bool TagListFile::AskSaveTagsAtClose(const std::string& gedcomPath) {
  if (!settings_.GetBool("PromptSaveTags", true) || !markers_.TagListChanged() ||
      markers_.CountTagged() == 0)
    return true;
  switch (frontEnd_.Message("There are unsaved Tags currently set.  Save a Tag list?",
                            Buttons::YesNoCancel)) {
  case Answer::Cancel:
    return false;
  case Answer::Yes:
    return SaveTagListCommand(gedcomPath);
  // No, or any other answer, lets the close go on without saving.
  default:
    return true;
  }
}

} // namespace kx
