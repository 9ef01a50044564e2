/*
 * Loads and saves the marker state of an open GEDCOM file. ReadMarkerState chooses the files, then
 * reads and merges them. It applies each record to the model's people, bookmarks and to-do items,
 * and keeps in carried_ the raw bytes of records it cannot place. WriteMarkerState rebuilds the
 * bytes from the model plus carried_ and writes them to paths_.WriteTo, or removes that file when
 * nothing is left. The two share open_, unreadable_, carried_, paths_ and characterSet_:
 * ReadMarkerState must run first, FileClosed resets them, and an unreadable file makes writes
 * return KeptAsRead rather than overwrite it.
 */
#include "markers/MarkerStateStore.h"

#include <cerrno>

#include "markers/MarkerRecords.h"
#include "markers/UserCommentFile.h"
#include "model/JStateChange.h"
#include "model/Model.h"
#include "search/match/TextRoutines.h"
#include "services/base/DebugLog.h"
#include "services/base/FileBytes.h"
#include "services/base/FrontEnd.h"
#include "services/base/SafeFile.h"
#include "services/base/Settings.h"

namespace kx {

namespace fs = std::filesystem;

std::uint64_t MarkerFileBound(std::uint64_t people) {
  // Four records a person (a comment and the marks, each with a long ID)
  // and room for 100,000 more: a file of a million marked people needs
  // about 630 MB at most, and a file of a few people is allowed 31 MB.
  return kMarkerRecordSize * (4 * people + 100'000);
}

void MarkerStateStore::ReadUserComments(const std::string& gedcomPath) {
  // Qualified with kx:: so the call reaches the free function; unqualified lookup would find this
  // member itself.
  kx::ReadUserComments(model_, gedcomPath, frontEnd_, log_);
}

bool MarkerStateStore::ReadFile(const fs::path& path, std::vector<MarkerRecord>& records) {
  std::string bytes;
  // The bound grows with the people already in the model, so the GEDCOM file must be loaded before
  // the markers are read.
  const auto people = static_cast<std::uint64_t>(model_.Individuals.Count());
  if (const int error = ReadWholeFile(path.string(), bytes, MarkerFileBound(people)); error != 0) {
    frontEnd_.Message("Cannot open Kinvex Master File for Input: " +
                      FileReadErrorText(error, path.string()));
    log_.Log(1, "Error Opening Master File for input: " + path.string() + " ->" +
                    FileReadErrorText(error, path.string()));
    frontEnd_.Message("The marker file is kept as it is: markers set while this file is open "
                      "will not be saved.\r\n" +
                      path.string());
    return false;
  }
  // A size that is not a whole number of records counts as damaged. For example, 700 bytes hold
  // two records plus 72 stray bytes, which ReadMarkerRecords drops. Reading goes on only if a copy
  // was kept aside.
  if (bytes.size() % kMarkerRecordSize != 0 && !KeepDamagedCopy(path, bytes)) return false;
  records = ReadMarkerRecords(bytes);
  return true;
}

// The damaged file's bytes are copied aside before anything replaces it;
// without the copy, the file is treated as unreadable and left alone.
bool MarkerStateStore::KeepDamagedCopy(const fs::path& path, const std::string& bytes) {
  if (!WritesEnabled) return true; // nothing will be written over it
  fs::path aside = path.string() + ".damaged";
  std::error_code error;
  // Picks the first name not taken among ".damaged", ".damaged-2" and onward, stopping at "-999".
  for (int n = 2; fs::exists(fs::symlink_status(aside, error)) && n < 1000; ++n)
    aside = path.string() + ".damaged-" + std::to_string(n);
  // The count of whole records read, e.g. 700 / 314 = 2.
  const std::string whole = std::to_string(bytes.size() / kMarkerRecordSize);
  if (const int failed = WriteFileSafely(aside, bytes); failed != 0) {
    frontEnd_.Message("The marker file " + path.string() +
                      " is damaged and could not be copied aside: " + SystemErrorText(failed) +
                      "\r\nIt is kept as it is: markers set while this file is open will not be "
                      "saved.");
    log_.Log(1, "Damaged Master File not copied aside: " + aside.string() + " ->" +
                    SystemErrorText(failed));
    return false;
  }
  frontEnd_.Message(
      "The marker file " + path.string() + " is damaged: it ends inside a record. " + "Its " +
      whole + " whole records were read, and the file as it was is kept as " + aside.string());
  log_.Log(1, "Damaged Master File copied aside: " + aside.string());
  return true;
}

// Walks forward from where Find leaves index, as long as IDs begin with the cut, compared
// case-insensitively. It returns the one person found, or nullptr for none or for two or more.
JInd* MarkerStateStore::PersonOfCutId(const std::string& cut) const {
  const auto& people = model_.Individuals;
  int index = 0;
  people.Find(cut, index);
  JInd* found = nullptr;
  for (; index < people.Count(); ++index) {
    if (!UpperCase(people.Strings(index).view()).starts_with(UpperCase(cut))) break;
    if (found) return nullptr; // two people's IDs begin so: whose it was cannot be told
    found = people.Item(index);
  }
  return found;
}

void MarkerStateStore::Apply(MarkerRecord& record) {
  if (record.Kind != 'U' && record.Kind != '+' && record.Kind != 'T') {
    // Records of unknown kinds are carried and written back byte for byte.
    carried_.push_back(std::move(record.Bytes));
    return;
  }
  JInd* person =
      record.IdMayBeCut ? PersonOfCutId(record.ID) : model_.Individuals.ItemOf(record.ID);
  if (record.Kind == 'T') {
    // A to-do whose ID is known to be whole is kept even when no such person exists. Only a
    // possibly cut ID that matches nobody is carried unchanged.
    if (record.IdMayBeCut && !person) {
      carried_.push_back(std::move(record.Bytes));
      return;
    }
    // Replaces a cut ID with the person's whole ID.
    if (person) record.ToDo.PersonID = person->ID.view();
    if (!record.ToDo.Category.empty()) model_.ToDoCategories.Add(record.ToDo.Category.view());
    const std::string key = record.ToDo.PersonID.str();
    model_.ToDoItems.AddItem(key, new TToDoItem(std::move(record.ToDo)));
    return;
  }
  if (!person) {
    carried_.push_back(std::move(record.Bytes));
    return;
  }
  if (record.Kind == 'U') {
    person->UserComment = record.Comment;
  } else {
    person->Tagged = record.Tagged;
    person->Watched = record.Watched;
    person->ColorCode = record.ColorCode;
    // Only a set bookmark is added; a cleared one leaves the list as it is.
    if (record.Bookmarked) model_.Bookmarks.AddItem(person->ID.view(), person);
  }
}

void MarkerStateStore::ReadMarkerState(const std::string& gedcomPath) {
  // Set before any reading, so even a failed read leaves a file open for WriteMarkerState.
  open_ = true;
  unreadable_ = false;
  carried_.clear();
  // Kept for StateBytes, which fits comments and to-do texts to this set.
  characterSet_ = DetectCharacterSet(gedcomPath);
  paths_ = ChooseMarkerFiles(gedcomPath, DataFolder, IsFolderWritable);
  if (paths_.InDataFolder && WritesEnabled) {
    const std::string where = "Markers of this file are kept in " + paths_.WriteTo.string() +
                              ": its folder cannot be written.";
    frontEnd_.ShowStatus(StatusKind::Warning, where);
    log_.Log(1, where);
  }
  if (paths_.ReadFrom.empty()) return;

  std::vector<std::vector<MarkerRecord>> files;
  for (const fs::path& path : paths_.ReadFrom) {
    if (!ReadFile(path, files.emplace_back())) {
      unreadable_ = true;
      // Returns before Apply, so nothing from any of the files is applied, even from one that did
      // read.
      return;
    }
  }
  for (MarkerRecord& record : MergeMarkerRecords(std::move(files)))
    Apply(record);
  changes_.SetStateLoaded(true);
}

bool MarkerStateStore::AnythingToKeep(bool autoSaveTags) const {
  // StateLoaded or StateSaved means a marker file exists or existed. The state must then be
  // rebuilt even if it is empty, so that WriteMarkerState can remove the stale file.
  if (changes_.StateLoaded() || changes_.StateSaved() || !model_.ToDoItems.Empty() ||
      !model_.Bookmarks.Empty() || !carried_.empty())
    return true;
  for (int i = 0; i < model_.Individuals.Count(); ++i) {
    const JInd& person = *model_.Individuals.Item(i);
    if (!Trim(person.UserComment.view()).empty() || person.Watched || person.ColorCode > 0 ||
        (person.Tagged && autoSaveTags))
      return true;
  }
  return false;
}

// Writes each person's comment and marks in model order, then the carried records, then every
// to-do item. Tagged is stored in a marks record even without AutoSaveTags when another mark makes
// the record needed.
std::string MarkerStateStore::StateBytes(bool autoSaveTags) const {
  std::string bytes;
  for (int i = 0; i < model_.Individuals.Count(); ++i) {
    const JInd& person = *model_.Individuals.Item(i);
    const std::string_view comment = Trim(person.UserComment.view());
    if (!comment.empty()) bytes += CommentRecord(person.ID.view(), comment, characterSet_);
    const bool bookmarked = model_.Bookmarks.IndexOf(person.ID.view()) >= 0;
    if (person.Watched || person.ColorCode > 0 || bookmarked || (person.Tagged && autoSaveTags))
      bytes += MarksRecord(person.ID.view(), person.Tagged, bookmarked, person.Watched,
                           person.ColorCode);
  }
  for (const std::string& record : carried_)
    bytes += record;
  for (int i = 0; i < model_.ToDoItems.Count(); ++i)
    bytes += ToDoRecord(*model_.ToDoItems.Item(i), characterSet_);
  return bytes;
}

bool MarkerStateStore::RemoveFile(const fs::path& path) {
  std::error_code error;
  // The error_code form reports no error for a file that is absent, so a missing file counts as
  // removed.
  fs::remove(path, error);
  if (!error) return true;
  ReportWriteFailure(path, error.value());
  return false;
}

void MarkerStateStore::ReportWriteFailure(const fs::path& path, int error) {
  frontEnd_.Message("Cannot open Kinvex Master File for Output: " + SystemErrorText(error));
  log_.Log(1, "Error Opening Master File for Output: " + path.string() + " ->" +
                  SystemErrorText(error));
}

MarkerStateStore::WriteResult MarkerStateStore::WriteMarkerState() {
  if (!open_ || !WritesEnabled) return WriteResult::NoFile;
  if (unreadable_) return WriteResult::KeptAsRead;
  const bool autoSaveTags = settings_.GetBool("AutoSaveTags", false);
  const std::string bytes = AnythingToKeep(autoSaveTags) ? StateBytes(autoSaveTags) : std::string();
  // Empty either because nothing was worth keeping or because StateBytes found no records, e.g.
  // after the user cleared every marker of a loaded file.
  if (bytes.empty()) {
    if (!RemoveFile(paths_.WriteTo)) return WriteResult::Failed;
  } else {
    std::error_code made;
    if (paths_.WriteTo.has_parent_path())
      fs::create_directories(paths_.WriteTo.parent_path(), made);
    if (const int error = WriteFileSafely(paths_.WriteTo, bytes); error != 0) {
      ReportWriteFailure(paths_.WriteTo, error);
      return WriteResult::Failed;
    }
  }
  // The data-folder copy's markers are in the file just written (or were
  // all removed by the user): it has served its time.
  if (!paths_.Leftover.empty()) {
    if (!RemoveFile(paths_.Leftover)) return WriteResult::Failed;
    paths_.Leftover.clear();
  }
  // The flags are cleared only after every step succeeded; each failure returns earlier and leaves
  // them set.
  changes_.SetCommentsChanged(false);
  changes_.SetBookmarksChanged(false);
  changes_.SetToDoChanged(false);
  changes_.SetColorCodesChanged(false);
  changes_.SetWatchesChanged(false);
  // After a removal, StateSaved and StateLoaded are both false, so AnythingToKeep stops forcing a
  // write.
  changes_.SetStateSaved(!bytes.empty());
  if (bytes.empty()) changes_.SetStateLoaded(false);
  return bytes.empty() ? WriteResult::Removed : WriteResult::Written;
}

void MarkerStateStore::FileClosed() {
  // After this, WriteMarkerState returns NoFile until ReadMarkerState runs again.
  open_ = false;
  unreadable_ = false;
  carried_.clear();
  paths_ = {};
}

} // namespace kx
