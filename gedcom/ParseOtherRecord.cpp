/*
 * Sorts a level-0 group by its upper-cased first tag. A REPO with an identifier becomes one
 * RepositoryName on the thread's ThreadRepositories, and an OBJE with an identifier becomes one
 * MultimediaRecord on ThreadMultimedia. A HEAD only writes two position lines to the thread's log,
 * and only when level 1 is kept. Any other tag is passed over, as is an empty group.
 */
#include "gedcom/ParseOtherRecord.h"

#include "gedcom/ChildLines.h"
#include "gedcom/GedcomReader.h"
#include "gedcom/PositionText.h"
#include "gedcom/TParseThread.h"
#include "gedcom/TagKey.h"
#include "model/JGEDList.h"
#include "search/match/TextRoutines.h"

namespace kx {

namespace {

// The repository's NAME line (continuations joined); a repository without
// one is kept with an empty name.
void ParseRepository(TParseThread& thread, const JGEDList& group) {
  // A repository without an identifier pushes no entry at all.
  if (group.RecordID().empty()) return;
  RepositoryName repository{group.FirstLine(), std::string(group.RecordID()), {}};
  // Only level-1 lines are looked at, starting past the REPO line; each non-matching line's
  // children are skipped. The first non-custom NAME wins and ends the walk.
  for (int i = 1; i < group.Count();) {
    const JGEDRecord line = group.Get(i);
    if (line.Level == 1 && !line.IsCustom && TagKeyUpper(line.Tag) == Tag("NAME")) {
      repository.Name = Trim(GedcomReader::JoinContinuation(
          group, line.Value, i, thread.ConcSeparator(), thread.ContSeparator()));
      break;
    }
    i = SkipSubtree(group, i);
  }
  thread.ThreadRepositories.push_back(std::move(repository));
}

// The record's first FILE, FORM and TITL at any depth (5.5 has FORM beside
// FILE, 5.5.1 and 7 beneath it) and the notes it points to.
void ParseMultimedia(TParseThread& thread, const JGEDList& group) {
  if (group.RecordID().empty()) return;
  MultimediaRecord record;
  record.Line = group.FirstLine();
  record.ID = group.RecordID();
  // The lambda returns the next index to visit, so returning SkipSubtree passes a line's children.
  // Unlike the repository walk, FILE, FORM and TITL are taken at any depth.
  ForEachRecordLine(group, 1, [&](const JGEDRecord& line, int i) {
    // Nothing inside a custom structure is taken, even a FILE.
    if (line.IsCustom) return SkipSubtree(group, i);
    switch (TagKeyUpper(line.Tag)) {
    case Tag("FILE"):
      // An empty trimmed value leaves the field open, so a later FILE can still fill it.
      if (record.FileName.empty()) record.FileName = Trim(line.Value);
      break;
    case Tag("FORM"):
      if (record.Format.empty()) record.Format = Trim(line.Value);
      break;
    case Tag("TITL"):
      if (record.Title.empty()) record.Title = Trim(line.Value);
      break;
    case Tag("NOTE"):
      // Only pointer notes are kept; an inline note is skipped together with its child lines.
      if (!line.Pointer.empty()) record.NoteIDs.emplace_back(line.Pointer);
      return SkipSubtree(group, i);
    default:
      break;
    }
    return i + 1;
  });
  thread.ThreadMultimedia.push_back(std::move(record));
}

} // namespace

void ParseOtherRecord(TParseThread& thread, const JGEDList& group) {
  const int count = group.Count();
  if (count == 0) return;
  if (TagKeyUpper(group.Get(0).Tag) == Tag("REPO")) {
    ParseRepository(thread, group);
    return;
  }
  if (TagKeyUpper(group.Get(0).Tag) == Tag("OBJE")) {
    ParseMultimedia(thread, group);
    return;
  }
  if (TagKeyUpper(group.Get(0).Tag) != Tag("HEAD")) return;
  if (!thread.Keeps(1)) return;
  // Both log lines carry count - 1: a 12-line header logs " [first/11]" and then " [11/11]".
  const int last = count - 1;
  thread.ThreadLog(1, LogText("Processing HEADER: ", PositionText(group.FirstLine(), last)));
  thread.ThreadLog(1, LogText("++++++  Done Processing HEADER ", PositionText(last, last)));
}

} // namespace kx
