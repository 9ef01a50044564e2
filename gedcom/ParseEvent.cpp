/*
 * Reads one event or attribute structure of a person or family into a JGEDEvent. ParseEventLines
 * takes the tag and a first description from the opening line. It then walks the lines beneath:
 * name parts rebuild the description, TYPE and CAUS fill the description or type, DATE and PLAC
 * fill first the main and then the second date and place, and SOUR, NOTE and OBJE go to their own
 * parsers. The two ParseEvent overloads differ only in the EventOwner they pass.
 */
#include "gedcom/ParseEvent.h"

#include <memory>
#include <string>
#include <string_view>

#include "gedcom/ChildLines.h"
#include "gedcom/Gedcom7Date.h"
#include "gedcom/NormalizeDate.h"
#include "gedcom/NormalizePlace.h"
#include "gedcom/ParseAttachment.h"
#include "gedcom/ParseCitation.h"
#include "gedcom/ParseNote.h"
#include "gedcom/RecordOwner.h"
#include "gedcom/SplitName.h"
#include "gedcom/TParseThread.h"
#include "gedcom/TagKey.h"
#include "model/JFam.h"
#include "model/JGEDEvent.h"
#include "model/JGEDList.h"
#include "model/JInd.h"
#include "model/TagDescription.h"
#include "search/match/TextRoutines.h"

namespace kx {

namespace {

// Who the event belongs to: the person (nullptr for a family's event) and
// the owner that keeps the attachments.
struct EventOwner {
  JInd* Person;
  RecordOwner Owner;
  // Selects the PE or FE owner for the event's notes and citations, and is the owner code passed
  // to ParseAttachment.
  OwnerCode EventCode;
};

// The name parts met beneath a NAME event; once any is set they make the
// description.
struct NameLines {
  std::string_view Prefix, Given, Surname, Suffix;
  // Held as an owned string because it is stored already wrapped in quotes with a trailing blank.
  std::string Nickname;

  bool Any() const {
    return !Prefix.empty() || !Given.empty() || !Surname.empty() || !Suffix.empty() ||
           !Nickname.empty();
  }
  // Nickname carries its own trailing blank, so no separator is added before Surname: Dr, John,
  // NICK Jack and Smith give Dr John "Jack" Smith. Doubled inner blanks from empty parts stay, and
  // only the ends are trimmed.
  std::string Joined() const {
    std::string text(Prefix);
    text.append(" ").append(Given).append(" ").append(Nickname).append(Surname);
    text.append(" ").append(Suffix);
    return std::string(Trim(text));
  }
  // Whether the line set a part.
  bool Take(TagKeyValue tag, std::string_view value) {
    switch (tag) {
    case Tag("NPFX"):
      Prefix = value;
      return true;
    case Tag("GIVN"):
      Given = value;
      return true;
    case Tag("SURN"):
      Surname = value;
      return true;
    case Tag("NSFX"):
      Suffix = value;
      return true;
    case Tag("NICK"):
      Nickname.assign("\"").append(value).append("\" ");
      return true;
    default:
      return false;
    }
  }
};

void DescribeFromLine(JGEDEvent& event, const JGEDRecord& line) {
  if (TagKeyUpper(line.Tag) != Tag("NAME")) {
    event.Description = line.Value;
    return;
  }
  // For a NAME the description is built from SplitName with a leading blank and no trim: the parts
  // John and Smith with an empty suffix give " John Smith ".
  const NameParts name = SplitName(line.Value);
  std::string text(" ");
  text.append(name.Given).append(" ").append(name.Surname).append(" ").append(name.Suffix);
  event.Description = text;
}

// A TYPE becomes the description when none is set yet (as under an EVEN with an empty value);
// otherwise it becomes the event type.
void TakeType(JGEDEvent& event, std::string_view value) {
  if (!event.Description.empty())
    event.EventType = value;
  else
    event.Description = value;
}

void TakeCause(JGEDEvent& event, std::string_view value) {
  // The cause fills whichever of Description and EventType is empty first, and is dropped when
  // both are set.
  std::string text("Cause: ");
  text.append(value);
  if (event.Description.empty())
    event.Description = text;
  else if (event.EventType.empty())
    event.EventType = text;
}

void TakeDate(TParseThread& thread, JGEDEvent& event, JInd* will, const JGEDList& group,
              int index) {
  const std::string_view value = group.Get(index).Value;
  const bool gedcom7 = thread.Gedcom7();
  // Only the first DATE fills Date, DateSort and the will fields; every later DATE overwrites
  // Date2 and Date2Sort.
  if (!event.Date.empty()) {
    event.Date2 = gedcom7 ? DateShown(group, index) : value;
    event.Date2Sort = NormalizeDateOf(gedcom7, value, thread.Years(), thread.CurrentYear());
    return;
  }
  event.Date = gedcom7 ? DateShown(group, index) : value;
  event.DateSort = NormalizeDateOf(gedcom7, value, thread.Years(), thread.CurrentYear());
  if (will) {
    will->WillDate = event.Date;
    will->WillDateSort = event.DateSort;
  }
}

void TakePlace(JGEDEvent& event, JInd* will, JInd* burial, std::string_view value) {
  // Places follow the same first-then-second rule as dates; the will or burial copy takes Place
  // together with the event's State.
  if (!event.Place.empty()) {
    event.Place2 = NormalizePlace(value);
    return;
  }
  event.Place = NormalizePlace(value);
  if (will) {
    will->WillPlace = event.Place;
    will->WillState = event.State;
  }
  if (burial) {
    burial->BurialPlace = event.Place;
    burial->BurialState = event.State;
  }
}

int ParseEventLines(TParseThread& thread, JGEDEvent& event, const JGEDList& group,
                    const EventOwner& owner, int index) {
  const JGEDRecord first = group.Get(index);
  event.Tag = first.Tag;
  DescribeFromLine(event, first);
  const TagKeyValue kind = TagKeyUpper(first.Tag);
  // "1 NO MARR": what did not happen, named as the events are.
  if (kind == Tag("NO") && thread.Gedcom7() && !event.Description.empty())
    if (std::string named = TagDescription(Trim(first.Value));
        named.rfind("Unrecognized GEDCOM tag: ", 0) != 0)
      event.Description = named;
  // Will and burial targets exist only for a person's WILL or BURI event, since a family's owner
  // has no Person.
  JInd* will = kind == Tag("WILL") ? owner.Person : nullptr;
  JInd* burial = kind == Tag("BURI") ? owner.Person : nullptr;
  const bool adoption = kind == Tag("ADOP");
  const RecordOwner eventOwner = owner.EventCode == OwnerCode::PersonEvent
                                     ? RecordOwner::PersonEvent(event)
                                     : RecordOwner::FamilyEvent(event);

  NameLines name;
  return ForEachChildLine(group, index, [&](const JGEDRecord& line, int i) {
    const TagKeyValue tag = TagKey(line.Tag);
    // Any child line may set a name part, not only lines under NAME. Once a part is set, the
    // description is rebuilt after each line and replaces what DescribeFromLine put there.
    name.Take(tag, line.Value);
    if (name.Any()) event.Description = name.Joined();
    switch (tag) {
    case Tag("TYPE"):
      TakeType(event, line.Value);
      break;
    case Tag("CAUS"):
      TakeCause(event, line.Value);
      break;
    case Tag("DATE"):
      TakeDate(thread, event, will, group, i);
      break;
    case Tag("PLAC"):
      TakePlace(event, will, burial, line.Value);
      break;
    case Tag("FAMC"):
      // Returning i + 1 reaches nested lines too, so with "2 FAMC @F1@ / 3 ADOP HUSB" both the
      // family and AdoptedBy are taken.
      if (adoption) event.AdoptionFamilyID = line.Pointer;
      break;
    case Tag("ADOP"):
      if (adoption) event.AdoptedBy = line.Value;
      break;
    case Tag("SOUR"):
      // The citation's context is the description as it stands when the SOUR line is met.
      return ParseCitation(thread, group, i, eventOwner, EventDescription(event));
    case Tag("NOTE"):
      return ParseNote(thread, group, i, eventOwner);
    case Tag("OBJE"): {
      // Attachments go to the person or family, not to the event, under the event's owner code.
      JAttachInfo* attachment =
          owner.Owner.AddAttachment(std::make_unique<JAttachInfo>(thread.Ids()));
      return ParseAttachment(thread, *attachment, group, owner.EventCode, i);
    }
    default:
      break;
    }
    return i + 1;
  });
}

} // namespace

int ParseEvent(TParseThread& thread, JGEDEvent& event, const JGEDList& group, JInd& person,
               int index) {
  return ParseEventLines(thread, event, group,
                         {&person, RecordOwner::Person(person), OwnerCode::PersonEvent}, index);
}

int ParseEvent(TParseThread& thread, JGEDEvent& event, const JGEDList& group, JFam& family,
               int index) {
  return ParseEventLines(thread, event, group,
                         {nullptr, RecordOwner::Family(family), OwnerCode::FamilyEvent}, index);
}

} // namespace kx
