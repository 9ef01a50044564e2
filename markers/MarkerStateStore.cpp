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

void MarkerStateStore::ReadUserComments(const std::string& gedcomPath) {
  kx::ReadUserComments(model_, gedcomPath, frontEnd_, log_);
}

void MarkerStateStore::ReadMarkerState(const std::string& gedcomPath) {
  open_ = true;
  unreadable_ = false;
  carried_.clear();
  paths_ = ChooseMarkerFiles(gedcomPath, DataFolder, IsFolderWritable);
  if (paths_.ReadFrom.empty()) return;

  std::string bytes;
  if (const int error = ReadWholeFile(paths_.ReadFrom.string(), bytes); error != 0) {
    unreadable_ = true;
    frontEnd_.Message("Cannot open Kinvex Master File for Input: " + SystemErrorText(error));
    log_.Log(1, "Error Opening Master File for input: " + paths_.ReadFrom.string() + " ->" +
                    SystemErrorText(error));
    frontEnd_.Message("The marker file is kept as it is: markers set while this file is open "
                      "will not be saved.\r\n" +
                      paths_.ReadFrom.string());
    return;
  }

  for (MarkerRecord& record : ReadMarkerRecords(bytes)) {
    if (record.Kind == 'T') {
      if (!record.ToDo.Category.empty()) model_.ToDoCategories.Add(record.ToDo.Category.view());
      const std::string key = record.ToDo.PersonID.str();
      model_.ToDoItems.AddItem(key, new TToDoItem(std::move(record.ToDo)));
      continue;
    }
    if (record.Kind != 'U' && record.Kind != '+') continue;
    JInd* person = model_.Individuals.ItemOf(record.ID);
    if (!person) {
      carried_.push_back(std::move(record.Bytes));
      continue;
    }
    if (record.Kind == 'U') {
      person->UserComment = record.Comment;
    } else {
      person->Tagged = record.Tagged;
      person->Watched = record.Watched;
      person->ColorCode = record.ColorCode;
      if (record.Bookmarked) model_.Bookmarks.AddItem(person->ID.view(), person);
    }
  }
  changes_.SetStateLoaded(true);
}

bool MarkerStateStore::AnythingToKeep(bool autoSaveTags) const {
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

std::string MarkerStateStore::StateBytes(bool autoSaveTags) const {
  std::string bytes;
  for (int i = 0; i < model_.Individuals.Count(); ++i) {
    const JInd& person = *model_.Individuals.Item(i);
    const std::string_view comment = Trim(person.UserComment.view());
    if (!comment.empty()) bytes += CommentRecord(person.ID.view(), comment);
    const bool bookmarked = model_.Bookmarks.IndexOf(person.ID.view()) >= 0;
    if (person.Watched || person.ColorCode > 0 || bookmarked || (person.Tagged && autoSaveTags))
      bytes += MarksRecord(person.ID.view(), person.Tagged, bookmarked, person.Watched,
                           person.ColorCode);
  }
  for (const std::string& record : carried_)
    bytes += record;
  for (int i = 0; i < model_.ToDoItems.Count(); ++i)
    bytes += ToDoRecord(*model_.ToDoItems.Item(i));
  return bytes;
}

bool MarkerStateStore::RemoveFile() {
  std::error_code error;
  fs::remove(paths_.WriteTo, error);
  if (!error) return true;
  ReportWriteFailure(error.value());
  return false;
}

void MarkerStateStore::ReportWriteFailure(int error) {
  frontEnd_.Message("Cannot open Kinvex Master File for Output: " + SystemErrorText(error));
  log_.Log(1, "Error Opening Master File for Output: " + paths_.WriteTo.string() + " ->" +
                  SystemErrorText(error));
}

MarkerStateStore::WriteResult MarkerStateStore::WriteMarkerState() {
  if (!open_ || !WritesEnabled) return WriteResult::NoFile;
  if (unreadable_) return WriteResult::KeptAsRead;
  const bool autoSaveTags = settings_.GetBool("AutoSaveTags", false);
  if (!AnythingToKeep(autoSaveTags)) {
    if (!RemoveFile()) return WriteResult::Failed;
    changes_.SetStateSaved(false);
    changes_.SetStateLoaded(false);
    return WriteResult::Removed;
  }

  const std::string bytes = StateBytes(autoSaveTags);
  if (bytes.empty()) {
    if (!RemoveFile()) return WriteResult::Failed;
  } else {
    std::error_code made;
    if (paths_.WriteTo.has_parent_path())
      fs::create_directories(paths_.WriteTo.parent_path(), made);
    if (const int error = WriteFileSafely(paths_.WriteTo, bytes); error != 0) {
      ReportWriteFailure(error);
      return WriteResult::Failed;
    }
  }
  changes_.SetCommentsChanged(false);
  changes_.SetBookmarksChanged(false);
  changes_.SetToDoChanged(false);
  changes_.SetColorCodesChanged(false);
  changes_.SetStateSaved(!bytes.empty());
  if (bytes.empty()) changes_.SetStateLoaded(false);
  return bytes.empty() ? WriteResult::Removed : WriteResult::Written;
}

void MarkerStateStore::FileClosed() {
  open_ = false;
  unreadable_ = false;
  carried_.clear();
  paths_ = {};
}

} // namespace kx
