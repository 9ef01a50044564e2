#include "gedcom/ThreadResultMerger.h"

#include "search/match/TextRoutines.h"

namespace kx {

namespace {

const char* RecordName(char kind) {
  return kind == 'I' ? "INDI" : "FAM";
}

template <class T> void DeleteAll(const std::vector<T*>& objects) {
  for (T* object : objects)
    delete object;
}

// Appends each object that has an identifier; the list takes it over.
template <class T>
void AddWithIdentifiers(std::vector<std::unique_ptr<T>>& objects, JStringItemList<T>& list) {
  // Exact growth: a million entries with doubling would carry megabytes of
  // slack for as long as the file is open.
  list.Reserve(list.Count() + static_cast<int>(objects.size()));
  for (std::unique_ptr<T>& object : objects) {
    if (!object || object->ID.empty()) continue;
    list.AddItem(object->ID, object.get());
    static_cast<void>(object.release()); // the list owns it now
  }
}

} // namespace

ThreadResultMerger::ThreadResultMerger(Model& model, FrontEnd& frontEnd, DebugLog& log)
    : model_(model), frontEnd_(frontEnd), log_(log) {}

ThreadResultMerger::~ThreadResultMerger() {
  if (inBulk_) End();
}

void ThreadResultMerger::Begin() {
  for (TStringList* list :
       {static_cast<TStringList*>(&model_.Individuals), static_cast<TStringList*>(&model_.Families),
        static_cast<TStringList*>(&model_.Notes), static_cast<TStringList*>(&model_.Sources)})
    list->BeginBulk();
  inBulk_ = true;
}

void ThreadResultMerger::End() {
  if (!inBulk_) return;
  inBulk_ = false;
  DeleteAll(model_.Individuals.EndBulkItems());
  DeleteAll(model_.Families.EndBulkItems());
  for (JNote* note : model_.Notes.EndBulkItems())
    droppedNotes_.emplace_back(note);
  model_.Sources.EndBulk(); // equal identifiers are all kept
  sourceTitles_.clear();
  sourceIDs_.clear();
}

void ThreadResultMerger::MergeThreadResults(TParseThread& thread) {
  WriteThreadLog(thread);
  MergeSources(thread);
  MergeRecords(thread);
  model_.TextArenas.push_back(thread.TakeArena());
  log_.Log(1, "QThread # " + std::to_string(thread.ThreadNumber) +
                  " Finished with code: " + std::to_string(thread.ResultCode()));
}

void ThreadResultMerger::WriteThreadLog(TParseThread& thread) {
  const std::string number = std::to_string(thread.ThreadNumber);
  thread.ThreadLogAlways("  Thread " + number + " processed " +
                         std::to_string(thread.ThreadIndividuals.size()) + " IND rows");
  if (!log_.LogOpen() || !log_.Keeps(1)) return;
  log_.Log(1, "------begin QThread Log for thread# " + number + "------");
  for (const std::string& line : thread.ThreadLogLines)
    log_.Log(1, "> " + line);
  log_.Log(1, "------end QThread Log for thread# " + number + "------");
  LogSkippedRecords(thread);
}

void ThreadResultMerger::LogSkippedRecords(const TParseThread& thread) {
  for (const JGEDList* group : thread.WorkGroups) {
    if (!group || !group->Processed()) continue;
    const char kind = group->RecordKind();
    if ((kind == 'I' || kind == 'F') && group->RecordID().empty())
      log_.Log(1, std::string("Skipped ") + RecordName(kind) +
                      " record without identifier at line " + std::to_string(group->FirstLine()));
  }
}

void ThreadResultMerger::MergeSources(TParseThread& thread) {
  ThreadSourceList& sources = thread.ThreadSources;
  std::vector<bool> keep(static_cast<std::size_t>(sources.Count()), false);
  std::unordered_map<const JSour*, JSour*> redirect;
  for (int i = 0; i < sources.Count(); ++i) {
    JSour* source = sources.Item(i);
    if (!source) continue;
    if (!source->IsEmbedded) {
      keep[static_cast<std::size_t>(i)] = true;
      continue;
    }
    // Inline sources with equal text made by different threads become one.
    const auto [entry, added] = sourceTitles_.try_emplace(UpperCase(source->Title), source);
    if (added)
      keep[static_cast<std::size_t>(i)] = true;
    else
      redirect.emplace(source, entry->second);
  }
  if (!redirect.empty()) {
    for (const std::unique_ptr<JSourCite>& citation : thread.ThreadCitations) {
      if (!citation) continue;
      const auto found = redirect.find(citation->Source);
      if (found == redirect.end()) continue;
      citation->Source = found->second;
      citation->SourceID = found->second->ID;
    }
  }
  AddSources(thread, keep);
}

void ThreadResultMerger::AddSources(TParseThread& thread, const std::vector<bool>& keep) {
  ThreadSourceList& sources = thread.ThreadSources;
  int duplicates = 0;
  for (int i = 0; i < sources.Count(); ++i) {
    if (!keep[static_cast<std::size_t>(i)]) continue; // freed with the thread
    std::unique_ptr<JSour> source = sources.Take(i);
    if (!sourceIDs_.insert(UpperCase(source->ID)).second) {
      if (duplicates == 0)
        frontEnd_.Message("Warning: This file has duplicate source keys, beginning with: " +
                          source->ID);
      ++duplicates;
    }
    model_.Sources.AddItem(source->ID, source.get());
    static_cast<void>(source.release()); // the list owns it now
  }
  if (duplicates > 0)
    frontEnd_.Message("Warning: There are " + std::to_string(duplicates) +
                      " duplicate Source keys in this file.");
  frontEnd_.ProcessPendingEvents();
}

void ThreadResultMerger::MergeRecords(TParseThread& thread) {
  AddWithIdentifiers(thread.ThreadIndividuals, model_.Individuals);
  AddWithIdentifiers(thread.ThreadFamilies, model_.Families);
  model_.Notes.Reserve(model_.Notes.Count() + static_cast<int>(thread.ThreadNotes.size()));
  for (std::unique_ptr<JNote>& note : thread.ThreadNotes) {
    if (!note) continue;
    model_.Notes.AddItem(note->ID, note.get());
    static_cast<void>(note.release()); // the list owns it now
  }
  model_.Citations.reserve(model_.Citations.size() + thread.ThreadCitations.size());
  for (std::unique_ptr<JSourCite>& citation : thread.ThreadCitations)
    if (citation) model_.Citations.push_back(std::move(citation));
}

} // namespace kx
