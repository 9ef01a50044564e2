/*
 * Reads a FAM record line by line into a JFam. ParseFamily walks every line from index 0 and hands
 * each one to ParseFamilyLine. That function sets IDs and pointers itself, sends MARR through
 * ParseMarriage to ParseVitalStructure, and sends NOTE, SOUR and OBJE to their parsers. Any other
 * tag that is not custom or skipped becomes a family event. Each handler returns the index to go
 * on from, so lines a sub-parser consumed are not dispatched again.
 */
#include "gedcom/ParseFamily.h"

#include <memory>
#include <string>

#include "gedcom/ChildLines.h"
#include "gedcom/ParseAttachment.h"
#include "gedcom/ParseCitation.h"
#include "gedcom/ParseEvent.h"
#include "gedcom/ParseNote.h"
#include "gedcom/ParseVitalStructure.h"
#include "gedcom/PositionText.h"
#include "gedcom/RecordOwner.h"
#include "gedcom/TParseThread.h"
#include "gedcom/TagKey.h"
#include "model/JFam.h"
#include "model/JGEDList.h"

namespace kx {

namespace {

void LogAt(TParseThread& thread, std::string_view what, const JFam& family, const JGEDList& group,
           int index, std::string_view beforePosition = {}) {
  // The log text is built only when level 2 is kept.
  if (thread.Keeps(2))
    thread.ThreadLog(2, LogText(what, family.ID, beforePosition,
                                PositionText(FileLineOf(group, index), LastFileLine(group))));
}

int ParseFamilyEvent(TParseThread& thread, const JGEDList& group, int index, JFam& family) {
  auto made = std::make_unique<JGEDEvent>(thread.Ids());
  JGEDEvent& event = *made;
  // The family takes ownership before parsing; the reference stays valid because the event lives
  // on the heap.
  family.AddEvent(std::move(made));
  return ParseEvent(thread, event, group, family, index);
}

int ParseAttachmentOf(TParseThread& thread, const JGEDList& group, int index, JFam& family) {
  auto made = std::make_unique<JAttachInfo>(thread.Ids());
  JAttachInfo& attachment = *made;
  family.AddAttachment(std::move(made));
  return ParseAttachment(thread, attachment, group, OwnerCode::Family, index);
}

// Dispatches the line at i; returns the index to go on from.
int ParseFamilyLine(TParseThread& thread, const JGEDList& group, const JGEDRecord& line, int i,
                    JFam& family) {
  switch (TagKeyUpper(line.Tag)) {
  case Tag("FAM"):
    family.ID = line.RecordID;
    LogAt(thread, "Processing FAM for ", family, group, i, " @ line: ");
    return i + 1;
  case Tag("MARR"):
    LogAt(thread, "Processing MARR for ", family, group, i);
    // ParseMarriage advances i through its reference, so returning i skips the lines it consumed.
    ParseMarriage(thread, group, i, family);
    return i;
  case Tag("HUSB"):
    family.HusbandID = line.Pointer;
    return i + 1;
  case Tag("WIFE"):
    family.WifeID = line.Pointer;
    return i + 1;
  case Tag("NOTE"):
    return ParseNote(thread, group, i, RecordOwner::Family(family));
  case Tag("SOUR"):
    return ParseCitation(thread, group, i, RecordOwner::Family(family), "Family");
  case Tag("CHIL"):
    LogAt(thread, "Processing CHIL for ", family, group, i);
    // Only the child's key is recorded, with a null object pointer; anything beneath CHIL is
    // skipped.
    family.Children().AddItem(line.Pointer, nullptr);
    return SkipSubtree(group, i);
  case Tag("OBJE"):
    return ParseAttachmentOf(thread, group, i, family);
  default:
    // Custom tags and tags the thread skips are dropped with their subtrees; any other tag, known
    // or not, becomes a family event.
    if (line.IsCustom || thread.SkipsTag(line.Tag)) return SkipSubtree(group, i);
    return ParseFamilyEvent(thread, group, i, family);
  }
}

} // namespace

void ParseFamily(TParseThread& thread, const JGEDList& group, JFam& family) {
  const int count = group.Count();
  if (thread.Keeps(1))
    thread.ThreadLog(1, LogText("Processing FAM @ line: ",
                                PositionText(group.FirstLine(), LastFileLine(group))));
  ForEachRecordLine(group, 0, [&](const JGEDRecord& line, int i) {
    return ParseFamilyLine(thread, group, line, i, family);
  });
  if (thread.Keeps(1))
    thread.ThreadLog(
        1, LogText("++++++  Done Processing FAM for ", family.ID, " ", PositionText(count - 1, 0)));
}

void ParseMarriage(TParseThread& thread, const JGEDList& group, int& index, JFam& family) {
  // The three pointers name where the marriage date, its sort key and the place are stored.
  ParseVitalStructure(thread, group, index, RecordOwner::Family(family), "Marriage",
                      {&family.MarriageDate, &family.MarriageDateSort, &family.MarriagePlace});
}

} // namespace kx
