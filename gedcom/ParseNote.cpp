/*
 * Builds notes: ParseNote reads a NOTE line inside a record, and ParseLevel0Note reads a whole
 * NOTE record. A NOTE with a pointer only files the pointer key with the owner. Otherwise a JNote
 * owned by the thread's ThreadNotes is made and filed under its ID, and its text is built from the
 * value plus CONC, CONT and TEXT lines joined with the thread's separators. A level-0 note also
 * reads citations, which are filed on the note.
 */
#include "gedcom/ParseNote.h"

#include <memory>
#include <string>

#include "gedcom/ChildLines.h"
#include "gedcom/ParseCitation.h"
#include "gedcom/PositionText.h"
#include "gedcom/TParseThread.h"
#include "gedcom/TagKey.h"
#include "model/JGEDList.h"
#include "model/JNote.h"

namespace kx {

int ParseNote(TParseThread& thread, const JGEDList& group, int index, const RecordOwner& owner) {
  const JGEDRecord line = group.Get(index);
  JStringItemList<JNote>* notes = owner.NotesList();
  if (!line.Pointer.empty()) {
    // A referenced note records only its key, and the note's sub-lines are skipped; an owner
    // without a notes list (nullptr) keeps nothing.
    if (notes) notes->AddItem(line.Pointer, nullptr);
    const int next = SkipSubtree(group, index);
    thread.ThreadLog(2, "--Done processing Note ref @ 1");
    return next;
  }
  auto made = std::make_unique<JNote>(thread.Ids());
  JNote& note = *made;
  thread.ThreadNotes.push_back(std::move(made));
  if (notes) notes->AddItem(note.ID, &note);

  std::string text(line.Value);
  const int next = ForEachChildLine(group, index, [&](const JGEDRecord& sub, int i) {
    const TagKeyValue tag = TagKey(sub.Tag);
    // Citations inside an embedded note are skipped, unlike citations in a level-0 note.
    if (sub.IsCustom || tag == Tag("SOUR") || thread.SkipsTag(sub.Tag))
      return SkipSubtree(group, i);
    // For "1 NOTE First" followed by "2 CONT second", the text is First, the CONT separator, then
    // second. Other tags add nothing but still advance one line.
    if (tag == Tag("CONC")) {
      text.append(thread.ConcSeparator()).append(sub.Value);
    } else if (tag == Tag("CONT") || tag == Tag("TEXT")) {
      text.append(thread.ContSeparator()).append(sub.Value);
    }
    return i + 1;
  });
  note.AddText(text);
  thread.ThreadLog(3, "-- Done processing regualr Note @ 2");
  return next;
}

void ParseLevel0Note(TParseThread& thread, const JGEDList& group, JNote& note) {
  const int count = group.Count();
  if (thread.Keeps(1))
    thread.ThreadLog(1, LogText("Processing Zero Note for ", note.ID,
                                " @ line: ", PositionText(group.FirstLine(), LastFileLine(group))));
  std::string text;
  if (count > 0) text.assign(group.Get(0).Value);
  // Starting at 1 passes over the record's opening line, whose value already began the text.
  ForEachRecordLine(group, 1, [&](const JGEDRecord& line, int i) {
    if (line.IsCustom || thread.SkipsTag(line.Tag)) return SkipSubtree(group, i);
    switch (TagKey(line.Tag)) {
    case Tag("NOTE"):
    case Tag("TEXT"):
    case Tag("CONT"):
      text.append(thread.ContSeparator()).append(line.Value);
      return i + 1;
    case Tag("CONC"):
      text.append(thread.ConcSeparator()).append(line.Value);
      return i + 1;
    case Tag("SOUR"):
      return ParseCitation(thread, group, i, RecordOwner::Note(note), "Note");
    default:
      return i + 1;
    }
  });
  note.AddText(text);
  if (thread.Keeps(1))
    thread.ThreadLog(1, LogText("++++++  Done Processing Zero Note ", note.ID,
                                " @ Line: ", PositionText(count - 1, 0)));
}

} // namespace kx
