/*
 * Reads an INDI record line by line into a JInd. ParseIndividual walks every line from index 0 and
 * hands each one to ParseIndividualLine. That function sets simple fields directly and sends NAME,
 * BIRT, DEAT, FATH and MOTH to sub-parsers that advance the index by reference. NOTE, SOUR and
 * OBJE go to their parsers, and any other tag that is not custom or skipped becomes a person
 * event. The first NAME fills the name fields; a later NAME becomes an event.
 */
#include "gedcom/ParseIndividual.h"

#include <memory>

#include "gedcom/ChildLines.h"
#include "gedcom/ParseAttachment.h"
#include "gedcom/ParseCitation.h"
#include "gedcom/ParseEvent.h"
#include "gedcom/ParseNote.h"
#include "gedcom/ParseVitalStructure.h"
#include "gedcom/PositionText.h"
#include "gedcom/RecordOwner.h"
#include "gedcom/SplitName.h"
#include "gedcom/TParseThread.h"
#include "gedcom/TagKey.h"
#include "model/JGEDList.h"
#include "model/JInd.h"

namespace kx {

namespace {

std::string Position(const JGEDList& group, int index) {
  return PositionText(FileLineOf(group, index), LastFileLine(group));
}

void LogAt(TParseThread& thread, std::string_view what, const JInd& person, const JGEDList& group,
           int index) {
  if (thread.Keeps(2)) thread.ThreadLog(2, LogText(what, person.ID, Position(group, index)));
}

// A new event of the person, read from the line at index.
int ParsePersonEvent(TParseThread& thread, const JGEDList& group, int index, JInd& person) {
  // The event is added before parsing, so it is in the person's events whatever ParseEvent does.
  auto made = std::make_unique<JGEDEvent>(thread.Ids());
  JGEDEvent& event = *made;
  person.AddEvent(std::move(made));
  return ParseEvent(thread, event, group, person, index);
}

int ParseAttachmentOf(TParseThread& thread, const JGEDList& group, int index, JInd& person) {
  auto made = std::make_unique<JAttachInfo>(thread.Ids());
  JAttachInfo& attachment = *made;
  person.AddAttachment(std::move(made));
  return ParseAttachment(thread, attachment, group, OwnerCode::Person, index);
}

// The lines beneath a first NAME.
void ParseNameParts(TParseThread& thread, const JGEDList& group, int& index, JInd& person) {
  // index ends past the NAME structure. The part lines overwrite what SplitName set, and the
  // name's citations and notes are filed on the person, with context Name.
  index = ForEachChildLine(group, index, [&](const JGEDRecord& line, int i) {
    switch (TagKey(line.Tag)) {
    case Tag("NPFX"):
      person.NamePrefix = line.Value;
      break;
    case Tag("GIVN"):
      person.GivenName = line.Value;
      break;
    case Tag("NICK"):
      person.Nickname = line.Value;
      break;
    case Tag("SURN"):
      person.Surname = line.Value;
      break;
    case Tag("NSFX"):
      person.NameSuffix = line.Value;
      break;
    case Tag("SOUR"):
      return ParseCitation(thread, group, i, RecordOwner::Person(person), "Name");
    case Tag("NOTE"):
      return ParseNote(thread, group, i, RecordOwner::Person(person));
    default:
      break;
    }
    return i + 1;
  });
}

// Dispatches the line at i; returns the index to go on from.
int ParseIndividualLine(TParseThread& thread, const JGEDList& group, const JGEDRecord& line, int i,
                        JInd& person) {
  switch (TagKeyUpper(line.Tag)) {
  case Tag("INDI"):
    person.ID = line.RecordID;
    LogAt(thread, "Processing INDI for ", person, group, i);
    return i + 1;
  case Tag("NAME"):
    LogAt(thread, "Processing Name for ", person, group, i);
    ParseName(thread, group, i, person);
    return i;
  case Tag("SEX"):
    // Only the first character is kept, with its case unchanged: SEX F gives 'F' and SEX female
    // gives 'f'; an empty value gives 'U'.
    person.Sex = line.Value.empty() ? 'U' : line.Value.front();
    return i + 1;
  case Tag("BIRT"):
    ParseBirth(thread, group, i, person);
    return i;
  case Tag("DEAT"):
    ParseDeath(thread, group, i, person);
    return i;
  case Tag("FATH"):
    ParseFatherMother(thread, group, i, person, "Father");
    return i;
  case Tag("MOTH"):
    ParseFatherMother(thread, group, i, person, "Mother");
    return i;
  case Tag("OCCU"):
    // OCCU both sets Occupation, where the last one wins, and is kept as an event.
    person.Occupation = line.Value;
    return ParsePersonEvent(thread, group, i, person);
  case Tag("NOTE"):
    return ParseNote(thread, group, i, RecordOwner::Person(person));
  case Tag("SOUR"):
    return ParseCitation(thread, group, i, RecordOwner::Person(person), "Individual");
  case Tag("FAMC"):
    LogAt(thread, "Processing FAMC for ", person, group, i);
    // A person keeps one parent family, so a later FAMC replaces the earlier pointer.
    person.ParentFamilyID = line.Pointer;
    return SkipSubtree(group, i);
  case Tag("FAMS"):
    LogAt(thread, "Processing FAMS for ", person, group, i);
    // Spouse families form a list, keyed by pointer with a null object.
    person.SpouseFamilies().AddItem(line.Pointer, nullptr);
    return SkipSubtree(group, i);
  case Tag("OBJE"):
    return ParseAttachmentOf(thread, group, i, person);
  default:
    // Custom tags and tags the thread skips are dropped with their subtrees; any other tag, known
    // or not, becomes a person event.
    if (line.IsCustom || thread.SkipsTag(line.Tag)) return SkipSubtree(group, i);
    return ParsePersonEvent(thread, group, i, person);
  }
}

} // namespace

void ParseIndividual(TParseThread& thread, const JGEDList& group, JInd& person) {
  const int count = group.Count();
  if (thread.Keeps(1))
    thread.ThreadLog(
        1, LogText("Processing INDI: ", PositionText(group.FirstLine(), LastFileLine(group))));
  ForEachRecordLine(group, 0, [&](const JGEDRecord& line, int i) {
    return ParseIndividualLine(thread, group, line, i, person);
  });
  if (thread.Keeps(1))
    thread.ThreadLog(
        1, LogText("++++++  Done Processing INDI for ", person.ID, PositionText(count - 1, 0)));
}

void ParseName(TParseThread& thread, const JGEDList& group, int& index, JInd& person) {
  // The name fields count as filled once GivenName or Surname is set. A NAME whose value and parts
  // left both empty does not count, so the next NAME fills the fields again.
  if (!person.GivenName.empty() || !person.Surname.empty()) {
    index = ParsePersonEvent(thread, group, index, person);
    return;
  }
  const NameParts name = SplitName(group.Get(index).Value);
  person.GivenName = name.Given;
  person.Surname = name.Surname;
  // A suffix from SplitName replaces the field only when it is non-empty; an NSFX line beneath can
  // still set it.
  if (!name.Suffix.empty()) person.NameSuffix = name.Suffix;
  ParseNameParts(thread, group, index, person);
}

void ParseBirth(TParseThread& thread, const JGEDList& group, int& index, JInd& person) {
  // Birth and death both use ParseVitalStructure and differ only in their context text and target
  // fields.
  ParseVitalStructure(thread, group, index, RecordOwner::Person(person), "Birth",
                      {&person.BirthDate, &person.BirthDateSort, &person.BirthPlace});
}

void ParseDeath(TParseThread& thread, const JGEDList& group, int& index, JInd& person) {
  ParseVitalStructure(thread, group, index, RecordOwner::Person(person), "Death",
                      {&person.DeathDate, &person.DeathDateSort, &person.DeathPlace});
}

void ParseFatherMother(TParseThread& thread, const JGEDList& group, int& index, JInd& person,
                       std::string_view context) {
  // The empty target set means no date or place is stored for FATH or MOTH.
  ParseVitalStructure(thread, group, index, RecordOwner::Person(person), context, {});
}

} // namespace kx
