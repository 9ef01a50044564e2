/*
 * Walks every person once and then every family once, comparing the date spans the context reads
 * and adding a row for each order or age rule they break. For each person it checks birth against
 * death, then baptism, christening and burial events. For each family it checks each spouse's
 * marriage, the spouses' age gap, every distinct child against each parent, and the spread of the
 * children's births. Each rule's threshold comes from the context, and a row's facts text is built
 * only when that row is added.
 */
#include "checks/DateRules.h"

#include <algorithm>
#include <string>
#include <vector>

#include "checks/CheckContext.h"
#include "search/match/TextRoutines.h"

namespace kx {

namespace {

using R = CheckRule;

std::string Years(int years) {
  return std::to_string(years);
}

// a lies wholly after b, by more than slack days.
bool After(const DateSpan& a, const DateSpan& b, int slack = 0) {
  // a's earliest day is compared with b's latest, so the order must hold for every day both spans
  // allow. The sum is taken in 64 bits so a large slack cannot overflow. With slack 7, a birth on
  // day 10 and a baptism on day 1 fire (10 > 8); a baptism on day 5 does not (10 > 12 is false).
  return a.HasFirst() && b.HasLast() && a.First > static_cast<std::int64_t>(b.Last) + slack;
}

// The fewest whole years from a to b (a wholly before b), or -1.
int LeastYears(const DateSpan& a, const DateSpan& b) {
  // This is the shortest gap the spans allow, from a's last possible day to b's first; it is -1
  // when either end is open or the spans overlap. Birth "1900" and death "2012" give 31 Dec 1900
  // to 1 Jan 2012, which is 111 years and above OldAtDeath's default of 110.
  if (!a.HasLast() || !b.HasFirst() || b.First < a.Last) return -1;
  return CompletedYears(a.Last, b.First);
}

// The most whole years from a to b, or -1 when unbounded or b may be first.
int MostYears(const DateSpan& a, const DateSpan& b) {
  // This is the longest gap the spans allow, so a "too young" test on it fires only if even the
  // oldest reading is too young.
  if (!a.HasFirst() || !b.HasLast() || b.Last < a.First) return -1;
  return CompletedYears(a.First, b.Last);
}

bool TagIs(const JGEDEvent& event, std::initializer_list<std::string_view> tags) {
  // Tags are trimmed and compared ignoring letter case.
  const std::string_view tag = Trim(event.Tag.view());
  return std::any_of(tags.begin(), tags.end(),
                     [&](std::string_view t) { return SameText(tag, t); });
}

// This is only called for events already sorted into baptism or burial, so any tag other than BAPM
// or CHR here is BURI.
std::string_view EventWord(const JGEDEvent& event) {
  if (TagIs(event, {"BAPM"})) return "baptism ";
  if (TagIs(event, {"CHR"})) return "christening ";
  return "burial ";
}

void CheckPerson(CheckContext& c, int i) {
  JInd* person = c.Person(i);
  const DateSpan& birth = c.Birth(i);
  const DateSpan& death = c.Death(i);
  // The facts are written only for a row: most people have none.
  auto born = [person] { return "birth " + person->BirthDate.str(); };
  auto died = [person] { return "death " + person->DeathDate.str(); };
  if (After(birth, death)) c.Add(R::BirthAfterDeath, person, nullptr, born() + "; " + died());
  // LeastYears gives -1 for an open or overlapping pair, and -1 exceeds no non-negative threshold.
  if (const int age = LeastYears(birth, death); age > c.Threshold(R::OldAtDeath))
    c.Add(R::OldAtDeath, person, nullptr, born() + "; " + died() + "; age at least " + Years(age));
  if (person->EventsCount() == 0) return;
  // Events are compared only with birth and death, so when neither is known no event can fire.
  if (!birth.Known() && !death.Known()) return;
  const auto& events = person->Events();
  bool baptismSeen = false, burialSeen = false;
  for (int e = 0; e < events.Count(); ++e) {
    const JGEDEvent* event = events.Item(e);
    if (!event) continue;
    const bool baptism = TagIs(*event, {"BAPM", "CHR"});
    const bool burial = TagIs(*event, {"BURI"});
    // Once a baptism or burial row has been added, later events of that kind are skipped, so a
    // person gets at most one row of each; events of neither kind are skipped too.
    if ((!baptism || baptismSeen) && (!burial || burialSeen)) continue;
    const DateSpan when = c.SpanOf(event->Date, event->DateSort);
    auto fact = [event] { return std::string(EventWord(*event)) + event->Date.str(); };
    if (baptism && After(birth, when, c.Threshold(R::BaptismBeforeBirth))) {
      c.Add(R::BaptismBeforeBirth, person, nullptr, born() + "; " + fact());
      baptismSeen = true;
    }
    // Burials get no slack: any burial wholly before the earliest possible day of death fires.
    if (burial && After(death, when)) {
      c.Add(R::BurialBeforeDeath, person, nullptr, died() + "; " + fact());
      burialSeen = true;
    }
  }
}

// The checks below treat a negative Index as no spouse. Role is also how the parent checks tell
// mother from father.
struct Spouse {
  JInd* Person;
  int Index;
  std::string_view Role; // "husband", "wife"
};

void CheckMarriage(CheckContext& c, JFam* family, const Spouse& s) {
  const DateSpan married = c.SpanOf(family->MarriageDate, family->MarriageDateSort);
  if (!married.Known()) return;
  const DateSpan& birth = c.Birth(s.Index);
  const DateSpan& death = c.Death(s.Index);
  // With no known marriage span, or with neither birth nor death known, nothing below can fire.
  if (!birth.Known() && !death.Known()) return;
  auto who = [&] {
    return "marriage " + family->MarriageDate.str() + "; " + std::string(s.Role) + " " +
           s.Person->ID.str();
  };
  if (After(birth, married))
    c.Add(R::MarriageBeforeBirth, s.Person, family, who() + " born " + s.Person->BirthDate.str());
  if (After(married, death))
    c.Add(R::MarriageAfterDeath, s.Person, family, who() + " died " + s.Person->DeathDate.str());
  // This uses the most years the spans allow: born in 1890 and married in 1900 gives at most 10
  // years (1 Jan 1890 to 31 Dec 1900), which is below the default 13.
  if (const int age = MostYears(birth, married); age >= 0 && age < c.Threshold(R::YoungAtMarriage))
    c.Add(R::YoungAtMarriage, s.Person, family,
          who() + " born " + s.Person->BirthDate.str() + "; age at most " + Years(age));
}

void CheckSpouseGap(CheckContext& c, JFam* family, const Spouse& h, const Spouse& w) {
  const DateSpan& hb = c.Birth(h.Index);
  const DateSpan& wb = c.Birth(w.Index);
  // The max picks whichever direction is not -1. For example, a husband born in 1850 and a wife
  // born in 1885 give 31 Dec 1850 to 1 Jan 1885, which is 34 years and above the default 30.
  // Overlapping spans leave -1 and no row.
  const int gap = std::max(LeastYears(hb, wb), LeastYears(wb, hb));
  if (gap > c.Threshold(R::SpouseAgeGap))
    c.Add(R::SpouseAgeGap, h.Person, family,
          "husband " + h.Person->ID.str() + " born " + h.Person->BirthDate.str() + "; wife " +
              w.Person->ID.str() + " born " + w.Person->BirthDate.str() + "; at least " +
              Years(gap) + " years apart");
}

void CheckParentAge(CheckContext& c, const Spouse& parent, JInd* child, int childIndex) {
  // The family's wife is taken as the mother and the husband as the father; the role is compared
  // by its text.
  const bool mother = parent.Role == "wife";
  const DateSpan& pb = c.Birth(parent.Index);
  const DateSpan& cb = c.Birth(childIndex);
  if (!pb.Known() || !cb.Known()) return;
  auto facts = [&] {
    return "born " + parent.Person->BirthDate.str() + "; child " + child->ID.str() + " born " +
           child->BirthDate.str();
  };
  if (After(pb, cb)) c.Add(R::ParentBornAfterChild, parent.Person, nullptr, facts());
  const R young = mother ? R::YoungMother : R::YoungFather;
  const R old = mother ? R::OldMother : R::OldFather;
  // Young uses the most years and old uses the least, so each fires only when every reading of
  // both birth spans agrees.
  if (const int age = MostYears(pb, cb); age >= 0 && age < c.Threshold(young))
    c.Add(young, parent.Person, nullptr, facts() + "; age at most " + Years(age));
  if (const int age = LeastYears(pb, cb); age > c.Threshold(old))
    c.Add(old, parent.Person, nullptr, facts() + "; age at least " + Years(age));
}

void CheckBirthAfterParentDeath(CheckContext& c, const Spouse& parent, JInd* child,
                                int childIndex) {
  const bool mother = parent.Role == "wife";
  const R rule = mother ? R::BornAfterMotherDeath : R::BornAfterFatherDeath;
  // Only the father gets slack, by default 365 days, so a child born within that time after his
  // death gives no row. The row names the child.
  const int slack = mother ? 0 : c.Threshold(R::BornAfterFatherDeath);
  if (After(c.Birth(childIndex), c.Death(parent.Index), slack))
    c.Add(rule, child, nullptr,
          "birth " + child->BirthDate.str() + "; " + (mother ? "mother " : "father ") +
              parent.Person->ID.str() + " died " + parent.Person->DeathDate.str());
}

void CheckChildrenSpan(CheckContext& c, JFam* family, const std::vector<int>& children,
                       JInd* shown) {
  int eldest = -1, youngest = -1;
  for (int child : children) {
    const DateSpan& b = c.Birth(child);
    // The eldest is the child whose latest possible birth is earliest, and the youngest is the one
    // whose earliest possible birth is latest. On a tie the lower index is kept, because the list
    // is sorted.
    if (b.HasLast() && (eldest < 0 || b.Last < c.Birth(eldest).Last)) eldest = child;
    if (b.HasFirst() && (youngest < 0 || b.First > c.Birth(youngest).First)) youngest = child;
  }
  // Fewer than two children with bounded births, or one child who is both eldest and youngest,
  // leave no span to measure.
  if (eldest < 0 || youngest < 0 || eldest == youngest) return;
  const int span = LeastYears(c.Birth(eldest), c.Birth(youngest));
  if (span <= c.Threshold(R::ChildrenSpan)) return;
  JInd* a = c.Person(eldest);
  JInd* b = c.Person(youngest);
  // The row goes to the husband, else the wife, else the eldest child, so a family without spouses
  // still names a person.
  c.Add(R::ChildrenSpan, shown ? shown : a, family,
        "child " + a->ID.str() + " born " + a->BirthDate.str() + "; child " + b->ID.str() +
            " born " + b->BirthDate.str() + "; at least " + Years(span) + " years apart");
}

void CheckFamily(CheckContext& c, JFam* family) {
  const Spouse h{family->Husband, c.IndexOf(family->Husband), "husband"};
  const Spouse w{family->Wife, c.IndexOf(family->Wife), "wife"};
  std::vector<const Spouse*> spouses;
  if (h.Index >= 0) spouses.push_back(&h);
  // A person recorded as both husband and wife is checked only once.
  if (w.Index >= 0 && w.Person != h.Person) spouses.push_back(&w);
  for (const Spouse* s : spouses)
    CheckMarriage(c, family, *s);
  if (h.Index >= 0 && w.Index >= 0 && h.Person != w.Person) CheckSpouseGap(c, family, h, w);
  if (family->ChildrenCount() == 0) return;
  // Each child once, however often the family lists him.
  std::vector<int> children;
  const auto& list = family->Children();
  for (int k = 0; k < list.Count(); ++k)
    if (const int index = c.IndexOf(list.Item(k)); index >= 0) children.push_back(index);
  std::sort(children.begin(), children.end());
  // Sorting and then dropping repeats keeps each child once; people the context does not know were
  // left out above.
  children.erase(std::unique(children.begin(), children.end()), children.end());
  for (int child : children) {
    JInd* person = c.Person(child);
    for (const Spouse* s : spouses) {
      // A child who is also a spouse of this family is not compared with himself.
      if (s->Person == person) continue;
      CheckParentAge(c, *s, person, child);
      CheckBirthAfterParentDeath(c, *s, person, child);
    }
  }
  CheckChildrenSpan(c, family, children,
                    h.Index >= 0   ? h.Person
                    : w.Index >= 0 ? w.Person
                                   : nullptr);
}

bool AnyOn(const CheckContext& c, CheckGroup group) {
  for (const CheckRuleInfo& info : CheckRules())
    if (info.Group == group && c.On(info.Rule)) return true;
  return false;
}

} // namespace

void CheckDateRules(CheckContext& c) {
  // When no order or age rule is on, nothing is read. Otherwise the spans are read once here,
  // before the passes that look them up by index.
  if (!AnyOn(c, CheckGroup::Order) && !AnyOn(c, CheckGroup::Age)) return;
  c.ReadSpans();
  for (int i = 0; i < c.PersonCount(); ++i)
    CheckPerson(c, i);
  for (JFam* family : c.Families())
    CheckFamily(c, family);
}

} // namespace kx
