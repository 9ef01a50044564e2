/*
 * Reports each date that has text but a sort year of "INVALID", together with its tag and its text
 * as written. A person's birth, death and events give rows through Add with no family. Then each
 * family's marriage, divorce and events give rows pushed straight onto Problems, carrying the
 * family.
 */
#include "checks/InvalidDates.h"

#include <string>

#include "checks/CheckContext.h"
#include "search/match/TextRoutines.h"

namespace kx {

namespace {

// Blank text is an absent date, not an unreadable one, so it gives no row even when its year is
// "INVALID".
bool Unread(const KString& text, const KString& year) {
  return year == "INVALID" && !Trim(text.view()).empty();
}

void CheckEvents(CheckContext& c, JInd* person, const JStringItemList<JGEDEvent>& events) {
  for (int e = 0; e < events.Count(); ++e) {
    const JGEDEvent* event = events.Item(e);
    if (!event) continue;
    const std::string tag(Trim(event->Tag.view()));
    // Both date fields of an event are checked on their own, so one event can give two rows under
    // the same tag.
    if (Unread(event->Date, event->DateSort))
      c.Add(CheckRule::InvalidDate, person, nullptr, tag + " " + event->Date.str());
    if (Unread(event->Date2, event->Date2Sort))
      c.Add(CheckRule::InvalidDate, person, nullptr, tag + " " + event->Date2.str());
  }
}

} // namespace

void CheckInvalidDates(CheckContext& c) {
  if (!c.On(CheckRule::InvalidDate)) return;
  for (int i = 0; i < c.PersonCount(); ++i) {
    JInd* person = c.Person(i);
    if (Unread(person->BirthDate, person->BirthDateSort))
      c.Add(CheckRule::InvalidDate, person, nullptr, "BIRT " + person->BirthDate.str());
    if (Unread(person->DeathDate, person->DeathDateSort))
      c.Add(CheckRule::InvalidDate, person, nullptr, "DEAT " + person->DeathDate.str());
    // The will's date is its event's, checked with the events.
    if (person->EventsCount() > 0) CheckEvents(c, person, person->Events());
  }
  // A family's dates are named on a row of the family's own; the person
  // shown is its husband, or its wife.
  for (JFam* family : c.Families()) {
    // Husband if the context knows him, else the wife, else nullptr, so a family with neither
    // spouse still gets its rows.
    JInd* shown = c.IndexOf(family->Husband) >= 0 ? family->Husband
                  : c.IndexOf(family->Wife) >= 0  ? family->Wife
                                                  : nullptr;
    // The family goes beside the shown person on every row.
    auto add = [&](std::string facts) {
      c.Problems().push_back({CheckRule::InvalidDate, shown, family, std::move(facts)});
    };
    if (Unread(family->MarriageDate, family->MarriageDateSort))
      add("MARR " + family->MarriageDate.str());
    if (Unread(family->DivorceDate, family->DivorceDateSort))
      add("DIV " + family->DivorceDate.str());
    // A family without events has only its marriage and divorce checked.
    if (family->EventsCount() == 0) continue;
    const auto& events = family->Events();
    for (int e = 0; e < events.Count(); ++e) {
      const JGEDEvent* event = events.Item(e);
      if (!event) continue;
      const std::string tag(Trim(event->Tag.view()));
      if (Unread(event->Date, event->DateSort)) add(tag + " " + event->Date.str());
      if (Unread(event->Date2, event->Date2Sort)) add(tag + " " + event->Date2.str());
    }
  }
}

} // namespace kx
