#include "gedcom/ThreadResultMerger.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <optional>

#include "search/match/TextRoutines.h"
#include "services/base/RunResponsively.h"
#include "services/base/ThreadPool.h"

namespace kx {

namespace {

const char* RecordName(char kind) {
  return kind == 'I' ? "INDI" : "FAM";
}

template <class T> void DeleteAll(const std::vector<T*>& objects) {
  for (T* object : objects)
    delete object;
}

// The keys of the entries that hold an object: identifiers the parsers
// generated (an entry without object names a record of the file).
template <class T> void ShiftKeys(JStringItemList<T>& list, const IdCounts& offsets) {
  for (StringItem& entry : list.EditableEntries())
    if (entry.Object) IdGenerator::ShiftSerial(entry.Text, offsets);
}

void ShiftAttachments(JStringItemList<JAttachInfo>& list, const IdCounts& offsets) {
  for (StringItem& entry : list.EditableEntries()) {
    auto* attachment = static_cast<JAttachInfo*>(entry.Object);
    if (!attachment) continue;
    IdGenerator::ShiftSerial(entry.Text, offsets);
    IdGenerator::ShiftSerial(attachment->ID, offsets);
    if (attachment->NotesCount() > 0) ShiftKeys(attachment->Notes(), offsets);
  }
}

void ShiftEvents(JStringItemList<JGEDEvent>& list, const IdCounts& offsets) {
  for (StringItem& entry : list.EditableEntries()) {
    auto* event = static_cast<JGEDEvent*>(entry.Object);
    if (!event) continue;
    IdGenerator::ShiftSerial(entry.Text, offsets);
    IdGenerator::ShiftSerial(event->ID, offsets);
    if (event->NotesCount() > 0) ShiftKeys(event->Notes(), offsets);
    if (event->CitationsCount() > 0) ShiftKeys(event->Citations(), offsets);
  }
}

// A person or a family.
template <class Record> void ShiftRecord(Record& record, const IdCounts& offsets) {
  if (record.NotesCount() > 0) ShiftKeys(record.Notes(), offsets);
  if (record.CitationsCount() > 0) ShiftKeys(record.Citations(), offsets);
  if (record.EventsCount() > 0) ShiftEvents(record.Events(), offsets);
  if (record.AttachmentsCount() > 0) ShiftAttachments(record.Attachments(), offsets);
}

// Appends each object that has an identifier; the list takes it over.
template <class T>
void AddWithIdentifiers(std::vector<std::unique_ptr<T>>& objects, std::size_t begin,
                        std::size_t end, JStringItemList<T>& list) {
  for (std::size_t i = begin; i < end; ++i) {
    std::unique_ptr<T>& object = objects[i];
    if (!object || object->ID.empty()) continue;
    list.AddItem(object->ID, object.get());
    static_cast<void>(object.release()); // the list owns it now
  }
}

} // namespace

ThreadResultMerger::ThreadResultMerger(Model& model, FrontEnd& frontEnd, DebugLog& log,
                                       ThreadPool* pool)
    : model_(model), frontEnd_(frontEnd), log_(log), pool_(pool) {}

ThreadResultMerger::~ThreadResultMerger() {
  EndBulk();
}

void ThreadResultMerger::MergeThreadResults(
    const std::vector<std::unique_ptr<TParseThread>>& threads) {
  for (const auto& thread : threads)
    WriteThreadLog(*thread);
  // Moving a million records takes a second: the window stays alive
  // meanwhile, and what the merge has to say waits until it is done.
  RunResponsively(
      frontEnd_, [this, &threads] { MergeInFileOrder(threads); }, pool_);
  if (duplicateSourceKeys_ > 0) {
    frontEnd_.Message("Warning: This file has duplicate source keys, beginning with: " +
                      firstDuplicateSourceKey_);
    frontEnd_.Message("Warning: There are " + std::to_string(duplicateSourceKeys_) +
                      " duplicate Source keys in this file.");
  }
  frontEnd_.ProcessPendingEvents();

  for (const auto& thread : threads) {
    model_.TextArenas.push_back(thread->TakeArena());
    log_.Log(1, "QThread # " + std::to_string(thread->ThreadNumber) +
                    " Finished with code: " + CodeText(thread->ResultCode()));
  }
}

void ThreadResultMerger::MergeInFileOrder(
    const std::vector<std::unique_ptr<TParseThread>>& threads) {
  std::size_t rounds = 0;
  std::size_t persons = 0, families = 0, notes = 0, citations = 0;
  for (const auto& thread : threads) {
    rounds = std::max(rounds, thread->Tallies.Count());
    persons += thread->ThreadIndividuals.size();
    families += thread->ThreadFamilies.size();
    notes += thread->ThreadNotes.size();
    citations += thread->ThreadCitations.size();
  }
  // Exact growth: a million entries with doubling would carry megabytes of
  // slack for as long as the file is open.
  model_.Individuals.Reserve(model_.Individuals.Count() + static_cast<int>(persons));
  model_.Families.Reserve(model_.Families.Count() + static_cast<int>(families));
  model_.Notes.Reserve(model_.Notes.Count() + static_cast<int>(notes));
  model_.Citations.reserve(model_.Citations.size() + citations);
  for (TStringList* list :
       {static_cast<TStringList*>(&model_.Individuals), static_cast<TStringList*>(&model_.Families),
        static_cast<TStringList*>(&model_.Notes), static_cast<TStringList*>(&model_.Sources)})
    list->BeginBulk();
  inBulk_ = true;

  // Group k went to thread k mod N as its group k / N: round by round, thread
  // by thread, is file order.
  ShiftAllIdentifiers(threads);
  std::vector<GroupTallies::Reader> readers;
  for (const auto& thread : threads)
    readers.emplace_back(thread->Tallies);
  GroupTally group;
  for (std::size_t position = 0; position < rounds; ++position) {
    for (std::size_t number = 0; number < threads.size(); ++number) {
      if (!readers[number].Next(group)) continue;
      TParseThread& thread = *threads[number];
      MergeSources(thread, group);
      MergeRecords(thread, group);
    }
  }
  RedirectCitations();
  EndBulk();
  MergeRepositories(threads);
}

void ThreadResultMerger::MergeRepositories(
    const std::vector<std::unique_ptr<TParseThread>>& threads) {
  std::vector<RepositoryName> all;
  for (const auto& thread : threads)
    std::move(thread->ThreadRepositories.begin(), thread->ThreadRepositories.end(),
              std::back_inserter(all));
  std::stable_sort(all.begin(), all.end(), [](const RepositoryName& a, const RepositoryName& b) {
    return a.Line < b.Line;
  });
  // At once: a merged or copied file holds tens of thousands, and a sorted
  // insert each would shift the list every time. The first of equal
  // identifiers stays either way.
  model_.Repositories.BeginBulk();
  for (const RepositoryName& repository : all)
    model_.Repositories.AddEntry(repository.ID + "=" + repository.Name);
  static_cast<void>(model_.Repositories.EndBulk());

  std::vector<MultimediaRecord> records;
  for (const auto& thread : threads)
    std::move(thread->ThreadMultimedia.begin(), thread->ThreadMultimedia.end(),
              std::back_inserter(records));
  model_.SetMultimediaRecords(std::move(records));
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

void ThreadResultMerger::ShiftAllIdentifiers(
    const std::vector<std::unique_ptr<TParseThread>>& threads) {
  // A thread that numbered on through its groups was the only one: its
  // numbers are final.
  if (threads.size() < 2 ||
      std::none_of(threads.begin(), threads.end(),
                   [](const std::unique_ptr<TParseThread>& t) { return t->NumbersPerGroup(); }))
    return;
  // Each group's offsets are what the groups before it in the file
  // numbered: found in file order here, applied by thread afterwards.
  std::vector<std::vector<IdCounts>> offsets(threads.size());
  std::vector<GroupTallies::Reader> readers;
  for (std::size_t number = 0; number < threads.size(); ++number) {
    readers.emplace_back(threads[number]->Tallies);
    offsets[number].reserve(threads[number]->Tallies.Count());
  }
  IdCounts sum{};
  GroupTally group;
  for (bool more = true; more;) {
    more = false;
    for (std::size_t number = 0; number < threads.size(); ++number) {
      if (!readers[number].Next(group)) continue;
      more = true;
      offsets[number].push_back(sum);
      for (std::size_t kind = 0; kind < sum.size(); ++kind)
        sum[kind] += group.Ids[kind];
    }
  }
  std::vector<std::exception_ptr> failures(threads.size());
  {
    // Without a pool, one of its own for these workers.
    std::optional<ThreadPool> own;
    ThreadPool& pool = pool_ ? *pool_ : own.emplace();
    std::vector<ThreadPool::Task> workers;
    for (std::size_t number = 0; number < threads.size(); ++number)
      workers.push_back(pool.Run([&, number] {
        try {
          TParseThread& thread = *threads[number];
          if (!thread.NumbersPerGroup()) return;
          GroupTallies::Reader reader(thread.Tallies);
          GroupTally tally;
          for (const IdCounts& groupOffsets : offsets[number]) {
            if (!reader.Next(tally)) break;
            ShiftIdentifiers(thread, tally, groupOffsets);
          }
        } catch (...) {
          failures[number] = std::current_exception();
        }
      }));
    for (const ThreadPool::Task& worker : workers)
      worker.Wait();
  }
  for (const std::exception_ptr& failure : failures)
    if (failure) std::rethrow_exception(failure);
}

void ThreadResultMerger::ShiftIdentifiers(TParseThread& thread, const GroupTally& group,
                                          const IdCounts& offsets) {
  // No group before this one numbered anything: its numbers are final.
  if (std::all_of(offsets.begin(), offsets.end(), [](std::int32_t n) { return n == 0; })) return;
  const ListEnds& begin = group.Begin;
  const ListEnds& end = group.End;
  for (std::size_t i = begin.Individuals; i < end.Individuals; ++i)
    if (JInd* person = thread.ThreadIndividuals[i].get()) ShiftRecord(*person, offsets);
  for (std::size_t i = begin.Families; i < end.Families; ++i)
    if (JFam* family = thread.ThreadFamilies[i].get()) ShiftRecord(*family, offsets);
  for (std::size_t i = begin.Notes; i < end.Notes; ++i) {
    JNote* note = thread.ThreadNotes[i].get();
    if (!note) continue;
    const bool recordNote = group.EndsWithRecordNote && i + 1 == end.Notes;
    if (!recordNote) IdGenerator::ShiftSerial(note->ID, offsets);
    if (note->CitationsCount() > 0) ShiftKeys(note->Citations(), offsets);
  }
  // Sources before citations: a citation takes its source's new identifier.
  for (std::size_t i = begin.Sources; i < end.Sources; ++i) {
    JSour* source = thread.ThreadSources.Item(static_cast<int>(i));
    if (!source) continue;
    if (source->IsEmbedded) IdGenerator::ShiftSerial(source->ID, offsets);
    if (source->NotesCount() > 0) ShiftKeys(source->Notes(), offsets);
    if (source->AttachmentsCount() > 0) ShiftAttachments(source->Attachments(), offsets);
  }
  for (std::size_t i = begin.Citations; i < end.Citations; ++i) {
    JSourCite* citation = thread.ThreadCitations[i].get();
    if (!citation) continue;
    IdGenerator::ShiftSerial(citation->ID, offsets);
    if (citation->NotesCount() > 0) ShiftKeys(citation->Notes(), offsets);
    if (citation->AttachmentsCount() > 0) ShiftAttachments(citation->Attachments(), offsets);
    // The cited inline source may come from an earlier group of the thread,
    // shifted by other numbers; it was shifted already.
    if (citation->Source && !citation->SourceID.OverwriteSameLength(citation->Source->ID))
      citation->SourceID = citation->Source->ID;
  }
}

void ThreadResultMerger::MergeSources(TParseThread& thread, const GroupTally& group) {
  ThreadSourceList& sources = thread.ThreadSources;
  for (std::size_t i = group.Begin.Sources; i < group.End.Sources; ++i) {
    const int index = static_cast<int>(i);
    JSour* source = sources.Item(index);
    if (!source) continue;
    if (source->IsEmbedded) {
      // Inline sources with equal text made by different threads become one.
      const auto [entry, added] = sourceTitles_.try_emplace(UpperCase(source->Title), source);
      if (!added) {
        redirect_.emplace(source, entry->second); // freed with the thread
        continue;
      }
    }
    std::unique_ptr<JSour> kept = sources.Take(index);
    if (!sourceIDs_.insert(UpperCase(kept->ID)).second) {
      if (duplicateSourceKeys_ == 0) firstDuplicateSourceKey_ = kept->ID;
      ++duplicateSourceKeys_;
    }
    model_.Sources.AddItem(kept->ID, kept.get());
    static_cast<void>(kept.release()); // the list owns it now
  }
}

void ThreadResultMerger::MergeRecords(TParseThread& thread, const GroupTally& group) {
  const ListEnds& begin = group.Begin;
  const ListEnds& end = group.End;
  AddWithIdentifiers(thread.ThreadIndividuals, begin.Individuals, end.Individuals,
                     model_.Individuals);
  AddWithIdentifiers(thread.ThreadFamilies, begin.Families, end.Families, model_.Families);
  for (std::size_t i = begin.Notes; i < end.Notes; ++i) {
    std::unique_ptr<JNote>& note = thread.ThreadNotes[i];
    if (!note) continue;
    model_.Notes.AddItem(note->ID, note.get());
    static_cast<void>(note.release()); // the list owns it now
  }
  for (std::size_t i = begin.Citations; i < end.Citations; ++i)
    if (thread.ThreadCitations[i]) model_.Citations.push_back(std::move(thread.ThreadCitations[i]));
}

void ThreadResultMerger::RedirectCitations() {
  if (redirect_.empty()) return;
  for (const std::unique_ptr<JSourCite>& citation : model_.Citations) {
    const auto found = redirect_.find(citation->Source);
    if (found == redirect_.end()) continue;
    citation->Source = found->second;
    citation->SourceID = found->second->ID;
  }
  redirect_.clear();
}

void ThreadResultMerger::EndBulk() {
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

} // namespace kx
