/*
 * Turns SOUR citations and SOUR records into JSourCite and JSour objects. ParseCitation makes a
 * citation owned by the thread and files it with the owner. A pointer value links the citation to
 * a source record by ID. A text value instead makes an embedded source: its body is read by
 * ParseSourceBody, its TEXT and note keys are moved to the citation, and it is shared by title
 * through the thread. Both ParseSourceBody overloads share ParseSourceLines for NOTE, TEXT, OBJE
 * and custom lines, and read their own tags through a callback.
 */
#include "gedcom/ParseCitation.h"

#include <memory>
#include <string>

#include "gedcom/ChildLines.h"
#include "gedcom/GedcomReader.h"
#include "gedcom/ParseAttachment.h"
#include "gedcom/ParseNote.h"
#include "gedcom/PositionText.h"
#include "gedcom/TParseThread.h"
#include "gedcom/TagKey.h"
#include "model/JAttachInfo.h"
#include "model/JGEDList.h"
#include "model/JSour.h"
#include "model/JSourCite.h"
#include "search/match/TextRoutines.h"

namespace kx {

namespace {

// JoinContinuation appends the continuation lines after index to value, using the thread's CONC
// and CONT separators, and moves index past them; that is why callers return that index as the
// place to go on from.
std::string Join(TParseThread& thread, const JGEDList& group, std::string_view value, int& index) {
  return GedcomReader::JoinContinuation(group, value, index, thread.ConcSeparator(),
                                        thread.ContSeparator());
}

// The notes of an inline source belong to the citation: the keys the
// citation lacks are added and the source forgets its own. The entries keep
// their notes, so that the load can renumber the keys of generated ones.
void MoveNoteKeys(JSour& source, JSourCite& citation) {
  if (source.NotesCount() == 0) return;
  JStringItemList<JNote>& notes = citation.Notes();
  // IndexOf keeps a key that is already on the citation from being added twice; the JNote pointer
  // itself is passed on, and the note object is not copied.
  for (const StringItem& entry : source.Notes())
    if (notes.IndexOf(entry.Text) < 0) notes.AddItem(entry.Text, static_cast<JNote*>(entry.Object));
  source.SetNotes(nullptr);
}

// The CALN line right under the REPO line at index, trimmed.
std::string CallNumberOf(const JGEDList& group, int index) {
  const int level = group.LevelAt(index);
  // Walks only the REPO subtree and tests direct children. SkipSubtree jumps over deeper lines, so
  // "1 REPO @R1@ / 2 CALN  B12 " yields "B12", and a CALN nested under another child is never
  // seen. Without a CALN the result is an empty string.
  for (int i = index + 1; i < group.Count() && group.LevelAt(i) > level;) {
    const JGEDRecord line = group.Get(i);
    if (line.Level == level + 1 && TagKeyUpper(line.Tag) == Tag("CALN"))
      return std::string(Trim(line.Value));
    i = SkipSubtree(group, i);
  }
  return {};
}

// Within a thread, an inline source whose title was met before is the
// source made then. Returns the source the citation cites.
JSour* UseSourceByTitle(TParseThread& thread, std::unique_ptr<JSour> source) {
  // On a title hit the new source is destroyed when the unique_ptr leaves scope, and the citation
  // uses the earlier source.
  if (JSour* existing = thread.SourceByTitle(source->Title)) {
    thread.ThreadLog(3, "Source Exists already");
    return existing;
  }
  JSour* added = thread.ThreadSources.Add(std::move(source));
  // Registering the title lets later inline citations in this thread find this source.
  thread.AddSourceTitle(added->Title, added);
  return added;
}

// What a source and a citation read alike beneath their line: notes, the
// TEXT, attachments, and custom lines skipped. own(tag, line, i) reads the
// other tags, each kind its own, and returns the index to go on from.
template <class Own>
int ParseSourceLines(TParseThread& thread, const JGEDList& group, int index,
                     const RecordOwner& owner, KString& text, Own&& own) {
  return ForEachChildLine(group, index, [&](const JGEDRecord& line, int i) {
    if (line.IsCustom) return SkipSubtree(group, i);
    const TagKeyValue tag = TagKey(line.Tag);
    switch (tag) {
    case Tag("NOTE"):
      return ParseNote(thread, group, i, owner);
    case Tag("TEXT"):
      // Join left i past the TEXT's continuation lines, so returning i resumes after them.
      text = Join(thread, group, line.Value, i);
      return i;
    case Tag("OBJE"): {
      JAttachInfo* attachment = owner.AddAttachment(std::make_unique<JAttachInfo>(thread.Ids()));
      return ParseAttachment(thread, *attachment, group, OwnerCode::SourceOrCitation, i);
    }
    default:
      return own(tag, line, i);
    }
  });
}

} // namespace

int ParseCitation(TParseThread& thread, const JGEDList& group, int index, const RecordOwner& owner,
                  std::string_view contextName) {
  if (thread.Keeps(2))
    thread.ThreadLog(
        2, LogText("Processing Source Citation at line: ", PositionText(group.FirstLine(), index)));
  auto made = std::make_unique<JSourCite>(thread.Ids());
  JSourCite& citation = *made;
  // The thread's list owns the citation; the reference stays valid after the move because the
  // object lives on the heap.
  thread.ThreadCitations.push_back(std::move(made));
  citation.Context = contextName;
  // When the owner has no citations list, this yields nullptr and the citation is kept only in
  // ThreadCitations.
  if (JStringItemList<JSourCite>* citations = owner.CitationsList())
    citations->AddItem(citation.ID, &citation);

  const JGEDRecord line = group.Get(index);
  if (!line.Pointer.empty()) {
    // In the pointer form the citation links to a source record by ID, and its own lines (PAGE,
    // QUAY, notes, TEXT) are read into it.
    citation.SourceID = line.Pointer;
    const int next = ParseSourceBody(thread, group, index, citation);
    thread.ThreadLog(2, "--Done processing Source ref @ 1");
    return next;
  }

  auto source = std::make_unique<JSour>(thread.Ids());
  source->IsEmbedded = true;
  // joinedTo is a copy, so Join can advance it past the continuation lines without moving index.
  // For "1 SOUR Parish book" followed by "2 CONC s", the title is the value, the CONC separator
  // and "s", and joinedTo points after the CONC.
  int joinedTo = index;
  source->Title = Trim(Join(thread, group, line.Value, joinedTo));
  // The body is read only when lines beneath the SOUR remain after the continuations. It starts
  // from index again, so the continuation lines fall to the default case and are skipped.
  if (joinedTo < group.Count() && group.LevelAt(joinedTo) > line.Level) {
    ParseSourceBody(thread, group, index, *source);
    // The TEXT read into the source belongs to the citation; clearing afterwards leaves the
    // source's Text empty whatever the move left in it.
    citation.Text = std::move(source->Text);
    source->Text.clear();
    MoveNoteKeys(*source, citation);
  }
  JSour* used = UseSourceByTitle(thread, std::move(source));
  citation.SourceID = used->ID;
  citation.Source = used;

  // Whatever ParseSourceBody reached, the whole SOUR structure is skipped from its opening line.
  const int next = SkipSubtree(group, index);
  thread.ThreadLog(2, "--Done Processing regular Source Cite @ 2");
  return next;
}

int ParseSourceBody(TParseThread& thread, const JGEDList& group, int index, JSour& source) {
  const int next = ParseSourceLines(thread, group, index, RecordOwner::Source(source), source.Text,
                                    [&](TagKeyValue tag, const JGEDRecord& line, int i) {
                                      switch (tag) {
                                      case Tag("ABBR"):
                                        source.Abbreviation = line.Value;
                                        return SkipSubtree(group, i);
                                      case Tag("REPO"):
                                        if (!line.Pointer.empty())
                                          source.RepositoryID = line.Pointer;
                                        // This runs on every REPO line, so the last REPO sets
                                        // CallNumber, to an empty string when that REPO has no
                                        // CALN.
                                        source.CallNumber = CallNumberOf(group, i);
                                        return SkipSubtree(group, i);
                                      case Tag("AUTH"):
                                        source.Author = Join(thread, group, line.Value, i);
                                        return i;
                                      case Tag("PUBL"):
                                        source.Publication = Join(thread, group, line.Value, i);
                                        return i;
                                      case Tag("TITL"):
                                      case Tag("SOUR"):
                                        // TITL and SOUR both set Title, and the later line wins.
                                        source.Title = Trim(Join(thread, group, line.Value, i));
                                        return i;
                                      default:
                                        return SkipSubtree(group, i);
                                      }
                                    });
  source.TitleFromText();
  return next;
}

int ParseSourceBody(TParseThread& thread, const JGEDList& group, int index, JSourCite& citation) {
  return ParseSourceLines(thread, group, index, RecordOwner::Citation(citation), citation.Text,
                          [&](TagKeyValue tag, const JGEDRecord& line, int i) {
                            switch (tag) {
                            case Tag("PAGE"):
                              citation.Page = line.Value;
                              break;
                            case Tag("QUAY"):
                              citation.Quality = line.Value;
                              break;
                            default:
                              break;
                            }
                            // Every citation-only tag skips its subtree, so lines nested under
                            // PAGE, or under another tag such as DATA, are not read.
                            return SkipSubtree(group, i);
                          });
}

void ParseLevel0Source(TParseThread& thread, const JGEDList& group, JSour& source) {
  const int count = group.Count();
  if (thread.Keeps(1))
    thread.ThreadLog(1, LogText("  Processing Zero Source for ", source.ID,
                                " @ line: ", PositionText(group.FirstLine(), LastFileLine(group))));
  // An empty group reads no body, but TitleFromText still runs.
  if (count > 0)
    ParseSourceBody(thread, group, 0, source);
  else
    source.TitleFromText();
  if (thread.Keeps(2))
    thread.ThreadLog(2, LogText("++++++  Done Processing Zero Source for ", source.ID,
                                PositionText(count - 1, 0)));
}

} // namespace kx
