/*
 * Answers one "Other" condition for one person. OtherConditionMet dispatches on the condition to
 * small tests that read the person, the spouse families reached through AnySpouseFamily
 * (placeholder family passed over), the events of both, and the attachments. Spouses and children
 * that are placeholders are skipped, so a placeholder slot never makes a condition true. Surname
 * comparisons go through SameDisplayedSurname, whose case rule is read from the shared
 * SurnameCaseSwitch at each call. Nothing is cached: every call walks the person's links again.
 */
#include "search/find/OtherConditions.h"

#include "browse/order/FamilyLinks.h"
#include "model/JAttachInfo.h"
#include "model/SurnameForDisplay.h"
#include "search/find/PersonWalk.h"
#include "search/match/TextRoutines.h"

namespace kx {

namespace {

// Null items are passed over, and the walk stops at the first attachment for which test returns
// true.
template <class Test> bool AnyAttachment(const JStringItemList<JAttachInfo>& list, Test test) {
  for (int i = 0; i < list.Count(); ++i) {
    const JAttachInfo* attachment = list.Item(i);
    if (attachment && test(*attachment)) return true;
  }
  return false;
}

// Looks on the person, then the spouse families and their events, then the person's events,
// stopping at the first citation found.
bool HasCitations(const JInd& p) {
  auto eventHas = [](const JGEDEvent& e) { return e.CitationsCount() > 0; };
  return p.CitationsCount() > 0 ||
         AnySpouseFamily(p,
                         [&](const JFam& f) {
                           return f.CitationsCount() > 0 || AnyEventOf(f.Events(), eventHas);
                         }) ||
         AnyEventOf(p.Events(), eventHas);
}

// Besides events, notes on the attachments of the person and of each spouse family count too; the
// first one found ends the search.
bool HasNotes(const JInd& p) {
  auto eventHas = [](const JGEDEvent& e) { return e.NotesCount() > 0; };
  auto attachmentHas = [](const JAttachInfo& a) { return a.NotesCount() > 0; };
  return p.NotesCount() > 0 ||
         AnySpouseFamily(p,
                         [&](const JFam& f) {
                           return f.NotesCount() > 0 || AnyEventOf(f.Events(), eventHas) ||
                                  AnyAttachment(f.Attachments(), attachmentHas);
                         }) ||
         AnyEventOf(p.Events(), eventHas) || AnyAttachment(p.Attachments(), attachmentHas);
}

// An event counts as dated when either of its two date texts is non-empty; one dated item anywhere
// makes the result false.
bool HasNoDates(const JInd& p) {
  auto dated = [](const JGEDEvent& e) { return !e.Date.empty() || !e.Date2.empty(); };
  return p.BirthDate.empty() && p.DeathDate.empty() && p.WillDate.empty() &&
         !AnySpouseFamily(p,
                          [&](const JFam& f) {
                            return !f.MarriageDate.empty() || !f.DivorceDate.empty() ||
                                   AnyEventOf(f.Events(), dated);
                          }) &&
         !AnyEventOf(p.Events(), dated);
}

// Same shape as HasNoDates, but over places, with the burial place added to the person's own
// fields.
bool HasNoPlaces(const JInd& p) {
  auto placed = [](const JGEDEvent& e) { return !e.Place.empty() || !e.Place2.empty(); };
  return p.BirthPlace.empty() && p.DeathPlace.empty() && p.WillPlace.empty() &&
         p.BurialPlace.empty() &&
         !AnySpouseFamily(p,
                          [&](const JFam& f) {
                            return !f.MarriagePlace.empty() || !f.DivorcePlace.empty() ||
                                   AnyEventOf(f.Events(), placed);
                          }) &&
         !AnyEventOf(p.Events(), placed);
}

// The real children of all spouse families, and how many of them have sex.
struct ChildCount {
  int all = 0;
  int withSex = 0;
};

ChildCount CountChildren(const JInd& p, char sex) {
  ChildCount count;
  // The lambda always returns false, so AnySpouseFamily visits every family and its own result is
  // ignored.
  AnySpouseFamily(p, [&](const JFam& f) {
    const auto& children = f.Children();
    for (int i = 0; i < children.Count(); ++i) {
      const JInd* child = children.Item(i);
      if (IsPlaceholder(child)) continue;
      ++count.all;
      if (child->Sex == sex) ++count.withSex;
    }
    return false;
  });
  return count;
}

// A person without real children meets neither sex: all 0 gives false. Three children all 'F' give
// true for 'F' and false for 'M'.
bool OnlyChildrenOfSex(const JInd& p, char sex) {
  const ChildCount count = CountChildren(p, sex);
  return count.all > 0 && count.all == count.withSex;
}

template <class Test> bool AnySpouse(const JInd& p, Test test) {
  for (const JInd* spouse : SpousesOf(p))
    if (!IsPlaceholder(spouse) && test(*spouse)) return true;
  return false;
}

} // namespace

bool SameDisplayedSurname(const JInd& a, const JInd& b) {
  // With the switch set, "Smith" and "SMITH" are the same; otherwise only identical text matches.
  // The relaxed load only needs the value, not ordering with other data.
  if (SurnameCaseSwitch.load(std::memory_order_relaxed)) return SameText(a.Surname, b.Surname);
  return a.Surname == b.Surname;
}

bool OtherConditionMet(OtherCondition condition, const JInd& p) {
  switch (condition) {
  // None never selects anyone.
  case OtherCondition::None:
    return false;
  case OtherCondition::HasSources:
    return HasCitations(p);
  case OtherCondition::DoesNotHaveSources:
    return !HasCitations(p);
  case OtherCondition::HasNotes:
    return HasNotes(p);
  case OtherCondition::DoesNotHaveNotes:
    return !HasNotes(p);
  case OtherCondition::HasUserComments:
    return !p.UserComment.empty();
  case OtherCondition::DoesNotHaveUserComments:
    return p.UserComment.empty();
  case OtherCondition::IsMarried:
    return SpouseFamilyCount(p) > 0;
  case OtherCondition::IsNotMarried:
    return SpouseFamilyCount(p) == 0;
  case OtherCondition::MarriedMultipleTimes:
    return SpouseFamilyCount(p) > 1;
  case OtherCondition::HasNoSexIndicator:
    // Only the blank character counts as no sex indicator; any other letter does not.
    return p.Sex == ' ';
  case OtherCondition::IsMarriedToSameGender:
    // Compares the raw Sex characters, so two people who both have ' ' also match.
    return AnySpouse(p, [&p](const JInd& spouse) { return spouse.Sex == p.Sex; });
  case OtherCondition::FirstNameIsBlank:
    return p.GivenName.empty();
  case OtherCondition::LastNameIsBlank:
    return p.Surname.empty();
  case OtherCondition::LastNameNotSameAsFather: {
    const JInd* father = FatherOf(p);
    // A placeholder father makes this false, not true.
    return !IsPlaceholder(father) && !SameDisplayedSurname(*father, p);
  }
  case OtherCondition::SpouseHasSameLastName:
    return AnySpouse(p, [&p](const JInd& spouse) { return SameDisplayedSurname(spouse, p); });
  case OtherCondition::FatherUnknown:
    return IsPlaceholder(FatherOf(p));
  case OtherCondition::MotherUnknown:
    return IsPlaceholder(MotherOf(p));
  case OtherCondition::BothParentsUnknown:
    // Looks only at the parent family ID: a person whose parent family is real is not counted
    // here, whatever its father and mother are.
    return p.ParentFamilyID == "0";
  case OtherCondition::HasNoDates:
    return HasNoDates(p);
  case OtherCondition::HasNoPlaces:
    return HasNoPlaces(p);
  case OtherCondition::HasChildren:
    // The sex letter passed is irrelevant: only the count of all real children is read.
    return CountChildren(p, 'M').all > 0;
  case OtherCondition::HasNoChildren:
    return CountChildren(p, 'M').all == 0;
  case OtherCondition::HasOnlyMaleChildren:
    return OnlyChildrenOfSex(p, 'M');
  case OtherCondition::HasOnlyFemaleChildren:
    return OnlyChildrenOfSex(p, 'F');
  // Counts the person's own attachments and those of the spouse families, not event attachments.
  case OtherCondition::HasAttachments:
    return p.AttachmentsCount() > 0 ||
           AnySpouseFamily(p, [](const JFam& f) { return f.AttachmentsCount() > 0; });
  }
  // Reached only for a value outside the enum's cases.
  return false;
}

} // namespace kx
