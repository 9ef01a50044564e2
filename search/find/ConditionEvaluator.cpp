/*
 * Decides whether one person meets a search request. The constructor sorts the request's keys by
 * cost and builds the wildcard patterns once: contains for given names, places and comments,
 * starts-with for surnames. It also computes the soundex codes once. EvaluateCriteria runs Meets,
 * which tries the keys in that order, stops at the first one that decides All or Any, and stores
 * the answer in the person's InResults. Notes, sources and to-dos are looked up in working sets
 * prepared beforehand, and Prefetch and PrefetchTexts hint the memory that the first test will
 * read.
 */
#include "search/find/ConditionEvaluator.h"

#include <algorithm>
#include <initializer_list>

#include "browse/order/FamilyLinks.h"
#include "model/JAttachInfo.h"
#include "model/JNote.h"
#include "model/JSourCite.h"
#include "model/Prefetch.h"
#include "search/find/OtherConditions.h"
#include "search/find/PersonWalk.h"
#include "search/match/OperatorMatch.h"
#include "search/match/Soundex.h"
#include "search/match/TextRoutines.h"
#include "search/match/WildcardPattern.h"

namespace kx {

namespace {

// The sort-field text of a missing date, as the year tests below compare it.
constexpr std::string_view kInvalid = "INVALID";

bool IsBlankWord(std::string_view text) {
  return SameText(text, "BLANK");
}

// The name rule: operators when the text holds them, else the wildcard
// matcher (made with the rule's mode). An empty text is met.
bool NameRule(const WildcardPattern& pattern, bool usesOperators, std::string_view text) {
  if (pattern.Text().empty()) return true;
  if (usesOperators) return OperatorMatch(pattern.Text(), text) == omMatch;
  return pattern.Matches(text);
}

// The order of std::string_view's compare (unsigned bytes, then length),
// as a loop over the few bytes of a year rather than a library call a
// person.
int CompareBytes(std::string_view a, std::string_view b) {
  // For example, "1850" against "1900" gives -1 at the second byte, and "185" against "1850" gives
  // -1 by length.
  const std::size_t n = a.size() < b.size() ? a.size() : b.size();
  for (std::size_t i = 0; i < n; ++i) {
    const auto x = static_cast<unsigned char>(a[i]);
    const auto y = static_cast<unsigned char>(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

// Years are compared as text: for four digits that is numeric order.
bool YearTest(std::string_view t, YearType type, std::string_view y, std::string_view y2) {
  switch (type) {
  case YearType::In:
    // In wants exactly the same text. Before, After and Between include their bounds, so "1850" is
    // Before "1850".
    return t == y;
  case YearType::Before:
    return CompareBytes(t, y) <= 0;
  case YearType::After:
    return CompareBytes(t, y) >= 0;
  case YearType::Between:
    return CompareBytes(t, y) >= 0 && CompareBytes(t, y2) <= 0;
  }
  return false;
}

// One year field against a year row: "BLANK" asks for no year.
bool YearRowMet(std::string_view sortText, std::string_view year, YearType type,
                std::string_view year2) {
  // With "BLANK" only a missing date meets the row. Otherwise a missing date never meets, whatever
  // the comparison.
  if (IsBlankWord(year)) return sortText == kInvalid;
  return sortText != kInvalid && YearTest(sortText, type, year, year2);
}

bool StateRowMet(std::string_view state, LocType type, std::string_view text) {
  // For In "Ohio" the row is met when the state equals "Ohio". For Out it is met by any other
  // state, an empty one included.
  return (state == text) == (type == LocType::In);
}

bool PlaceRowMet(std::string_view place, LocType type, const WildcardPattern& pattern) {
  // The pattern's verdict, turned round for Out.
  return pattern.Matches(place) == (type == LocType::In);
}

bool BlankPlaceRowMet(std::string_view place, LocType type) {
  return place.empty() == (type == LocType::In);
}

template <class Test> bool AnyAttachmentNote(const JStringItemList<JAttachInfo>& list, Test test) {
  for (int i = 0; i < list.Count(); ++i) {
    // Null attachments are skipped; each attachment's note IDs are tested in order.
    const JAttachInfo* attachment = list.Item(i);
    if (!attachment) continue;
    for (int n = 0; n < attachment->NotesCount(); ++n)
      if (test(attachment->Notes().Strings(n))) return true;
  }
  return false;
}

template <class Test> bool AnyNoteKey(const JStringItemList<JNote>& notes, Test test) {
  for (int n = 0; n < notes.Count(); ++n)
    if (test(notes.Strings(n))) return true;
  return false;
}

// The note references of a person, in the order the note criterion walks
// them; test gets each note ID.
template <class Test> bool AnyNoteReference(const JInd& p, Test test) {
  auto eventNotes = [&test](const JGEDEvent& e) { return AnyNoteKey(e.Notes(), test); };
  return AnyNoteKey(p.Notes(), test) || AnyEventOf(p.Events(), eventNotes) ||
         AnyAttachmentNote(p.Attachments(), test) || AnySpouseFamily(p, [&](const JFam& f) {
           return AnyEventOf(f.Events(), eventNotes) || AnyNoteKey(f.Notes(), test) ||
                  AnyAttachmentNote(f.Attachments(), test);
         });
}

template <class Test> bool AnyCitationIn(const JStringItemList<JSourCite>& list, Test test) {
  for (int i = 0; i < list.Count(); ++i) {
    const JSourCite* citation = list.Item(i);
    if (citation && test(*citation)) return true;
  }
  return false;
}

// The person's citations, then those of the person's events, then for each
// spouse family those of its events and its own.
template <class Test> bool AnyCitation(const JInd& p, Test test) {
  auto eventCitations = [&test](const JGEDEvent& e) { return AnyCitationIn(e.Citations(), test); };
  return AnyCitationIn(p.Citations(), test) || AnyEventOf(p.Events(), eventCitations) ||
         AnySpouseFamily(p, [&](const JFam& f) {
           return AnyEventOf(f.Events(), eventCitations) || AnyCitationIn(f.Citations(), test);
         });
}

// How dear a key's test is: a field of the person's own, a text matched
// against the person's own fields, a walk over families and events, the
// working sets and conditions that look at several lists.
int CostOf(CriteriaKey key) {
  switch (key) {
  case CriteriaKey::BirthYear:
  case CriteriaKey::BirthState:
  case CriteriaKey::BirthLocBlank:
  case CriteriaKey::Gender:
  case CriteriaKey::ColorCode:
    return 0;
  case CriteriaKey::Name:
  case CriteriaKey::DeathYear:
  case CriteriaKey::DeathState:
  case CriteriaKey::BirthLoc:
  case CriteriaKey::DeathLoc:
  case CriteriaKey::DeathLocBlank:
  case CriteriaKey::Comment:
  case CriteriaKey::ToDo:
    return 1;
  case CriteriaKey::MarriedName:
  case CriteriaKey::MarrYear:
  case CriteriaKey::MarrState:
  case CriteriaKey::MarrLoc:
  case CriteriaKey::MarrLocBlank:
  case CriteriaKey::Event:
    return 2;
  case CriteriaKey::Note:
  case CriteriaKey::Source:
  case CriteriaKey::Other:
    return 3;
  }
  // Reached only for a value the switch does not list; such a key sorts after every listed one.
  return 4;
}

// Cheapest first; keys of one cost keep their order.
CriteriaKeyList CheapestFirst(CriteriaKeyList keys) {
  // Because the sort is stable, [Note, Name, Gender] becomes [Gender, Name, Note].
  std::stable_sort(keys.begin(), keys.end(),
                   [](CriteriaKey a, CriteriaKey b) { return CostOf(a) < CostOf(b); });
  return keys;
}

} // namespace

// namesFirst_ holds only when Name leads after sorting. That means no cost-0 key was asked for:
// birth year, birth state, blank birth place, gender or colour code.
ConditionEvaluator::ConditionEvaluator(const SearchRequest& request, const CriteriaKeyList& keys,
                                       const SearchWorkingSets& sets, FrontEnd& frontEnd)
    : request_(request), order_(CheapestFirst(keys)), sets_(sets), frontEnd_(frontEnd),
      firstName_(request.FirstName, mmContains), lastName_(request.LastName, mmStartsWith),
      wifeFirstName_(request.WifeFirstName, mmContains),
      husbandLastName_(request.HusbandLastName, mmStartsWith),
      birthPlace_(request.BirthPlaceText, mmContains),
      marrPlace_(request.MarrPlaceText, mmContains),
      deathPlace_(request.DeathPlaceText, mmContains), comment_(request.Comment, mmContains),
      lastNameCode_(Soundex(request.LastName)), husbandNameCode_(Soundex(request.HusbandLastName)),
      namesFirst_(!order_.empty() && order_.front() == CriteriaKey::Name) {}

bool ConditionEvaluator::EvaluateCriteria(JInd& person) const {
  // Placeholders are always left out and their flag cleared, whatever the request.
  if (IsPlaceholder(&person)) {
    person.InResults = false;
    return false;
  }
  // With no keys, the person's current flag stands unchanged and is returned.
  if (order_.empty()) return person.InResults;
  const bool in = Meets(person);
  // Written only when it changes: most of a million people stay out, and
  // an untouched flag costs no write back to memory.
  if (person.InResults != in) person.InResults = in;
  return in;
}

bool ConditionEvaluator::Meets(const JInd& person) const {
  // The outcome is that every test is met (All) or that one is (Any), and a
  // test only reads the person: so the order of the tests cannot change it,
  // and the first test that decides it ends the evaluation.
  const bool all = request_.MatchAll;
  // With All and keys [Gender, Name], a person who fails Gender returns false without Name being
  // tested. With Any, a person who passes Gender returns true at once.
  for (const CriteriaKey key : order_)
    if (KeyMet(key, person) != all) return !all;
  return all;
}

void ConditionEvaluator::Prefetch(const JInd& person) const {
  const void* field = &person.ID;
  switch (order_.empty() ? CriteriaKey::ToDo : order_.front()) {
  case CriteriaKey::BirthYear:
    field = &person.BirthDateSort;
    break;
  case CriteriaKey::BirthState:
    field = &person.BirthState;
    break;
  case CriteriaKey::BirthLoc:
  case CriteriaKey::BirthLocBlank:
    field = &person.BirthPlace;
    break;
  case CriteriaKey::DeathYear:
    field = &person.DeathDateSort;
    break;
  case CriteriaKey::ColorCode:
    field = &person.ColorCode;
    break;
  case CriteriaKey::Comment:
    field = &person.UserComment;
    break;
  case CriteriaKey::Name:
    field = &person.Surname;
    break;
  default: // the sex and the ID lie with the names
    break;
  }
  PrefetchLine(field);
}

void ConditionEvaluator::PrefetchTexts(const JInd& person) const {
  // A name longer than a KString holds itself lies elsewhere; the address
  // alone is taken here, not its bytes. Only when the names are tested
  // first: after a cheaper test most people need not be asked for them
  // (a birth-year range passes one in twenty), and the memory is better
  // spent on the fields that are read.
  if (!namesFirst_) return;
  if (!lastName_.Text().empty()) PrefetchLine(person.Surname.view().data());
  if (!firstName_.Text().empty()) PrefetchLine(person.GivenName.view().data());
}

bool ConditionEvaluator::KeyMet(CriteriaKey key, const JInd& p) const {
  const SearchRequest& r = request_;
  switch (key) {
  case CriteriaKey::Name:
    return NameMet(p);
  case CriteriaKey::MarriedName:
    return MarriedNameMet(p);
  case CriteriaKey::BirthYear:
    return YearRowMet(p.BirthDateSort, r.BirthYear, r.BirthYearType, r.BirthYear2);
  case CriteriaKey::MarrYear:
    // Met when the marriage year of any spouse family meets the year row.
    return AnySpouseFamily(p, [&r](const JFam& f) {
      return YearRowMet(f.MarriageDateSort, r.MarrYear, r.MarrYearType, r.MarrYear2);
    });
  case CriteriaKey::DeathYear:
    return DeathYearMet(p);
  case CriteriaKey::BirthState:
    return StateRowMet(p.BirthState, r.BirthLocType, r.BirthStateText);
  case CriteriaKey::MarrState: {
    // In needs a spouse family whose marriage state equals the text. Out needs that no spouse
    // family has it.
    const bool some = AnySpouseFamily(
        p, [&r](const JFam& f) { return f.MarriageState == std::string_view(r.MarrStateText); });
    return some == (r.MarrLocType == LocType::In);
  }
  case CriteriaKey::DeathState:
    return DeathStateMet(p);
  case CriteriaKey::BirthLoc:
    return PlaceRowMet(p.BirthPlace, r.BirthLocType, birthPlace_);
  case CriteriaKey::BirthLocBlank:
    return BlankPlaceRowMet(p.BirthPlace, r.BirthLocType);
  case CriteriaKey::MarrLoc: {
    const bool some =
        AnySpouseFamily(p, [this](const JFam& f) { return marrPlace_.Matches(f.MarriagePlace); });
    return some == (r.MarrLocType == LocType::In);
  }
  case CriteriaKey::MarrLocBlank: {
    // Unlike MarrState and MarrLoc, both In and Out here ask for one matching family. In wants a
    // family with an empty marriage place, and Out wants one with a place set.
    const bool wantEmpty = r.MarrLocType == LocType::In;
    return AnySpouseFamily(
        p, [wantEmpty](const JFam& f) { return f.MarriagePlace.empty() == wantEmpty; });
  }
  case CriteriaKey::DeathLoc:
    return DeathPlaceMet(p);
  case CriteriaKey::DeathLocBlank:
    return DeathPlaceBlankMet(p);
  case CriteriaKey::Note:
    return NoteMet(p);
  case CriteriaKey::Source:
    return SourceMet(p);
  case CriteriaKey::Other:
    return OtherConditionMet(r.Other, p, r.Surnames);
  case CriteriaKey::Comment:
    return CommentMet(p);
  case CriteriaKey::Gender:
    return GenderMet(p);
  case CriteriaKey::Event:
    return EventMet(p);
  case CriteriaKey::ToDo:
    return sets_.HasToDo(p.ID);
  case CriteriaKey::ColorCode:
    return ColorCodeMet(p);
  }
  // Reached only for a key value the switch does not list. The user is told, and the key counts as
  // not met.
  frontEnd_.Message("Unknown Condition Code: " + std::string(CriteriaKeyText(key)));
  return false;
}

bool ConditionEvaluator::LastNameMet(const WildcardPattern& pattern, bool soundex,
                                     const std::string& code, bool usesOperators,
                                     const JInd& person) const {
  // An empty surname text meets everyone, with or without soundex.
  if (pattern.Text().empty()) return true;
  // A text without letters has no code; it finds nobody rather than every
  // person whose surname has no letters either.
  if (soundex) return !code.empty() && Soundex(person.Surname) == code;
  return NameRule(pattern, usesOperators, person.Surname);
}

bool ConditionEvaluator::NameMet(const JInd& p) const {
  const SearchRequest& r = request_;
  return NameRule(firstName_, r.FirstUsesOperators, p.GivenName) &&
         LastNameMet(lastName_, r.UseSoundex, lastNameCode_, r.LastUsesOperators, p);
}

bool ConditionEvaluator::MarriedNameMet(const JInd& p) const {
  const SearchRequest& r = request_;
  // Only women are tested, and the wife's given name must pass before any spouse is looked at.
  if (p.Sex != 'F') return false;
  if (!NameRule(wifeFirstName_, r.WifeFirstUsesOperators, p.GivenName)) return false;
  // Placeholder spouses are skipped. One real spouse whose surname passes the husband rule is
  // enough, and an empty husband surname text accepts any real spouse.
  for (const JInd* spouse : SpousesOf(p)) {
    if (IsPlaceholder(spouse)) continue;
    if (LastNameMet(husbandLastName_, r.WifeUseSoundex, husbandNameCode_,
                    r.HusbandLastUsesOperators, *spouse))
      return true;
  }
  return false;
}

bool ConditionEvaluator::DeathYearMet(const JInd& p) const {
  const SearchRequest& r = request_;
  // WhatYear chooses the date the death-year row reads: the death date, the will date, or every
  // date through AnyYearMet.
  switch (r.WhatYear) {
  case WhatYearKind::DeathYr:
    return YearRowMet(p.DeathDateSort, r.DeathYear, r.DeathYearType, r.DeathYear2);
  case WhatYearKind::WillYear:
    return YearRowMet(p.WillDateSort, r.DeathYear, r.DeathYearType, r.DeathYear2);
  case WhatYearKind::AnyYear:
    return AnyYearMet(p);
  }
  return false;
}

bool ConditionEvaluator::AnyYearMet(const JInd& p) const {
  const SearchRequest& r = request_;
  const bool blank = IsBlankWord(r.DeathYear);
  auto met = [&](std::string_view t, bool marriage) {
    // With "BLANK", any one missing date among those walked meets the row.
    if (blank) return t == kInvalid;
    // "INVALID" compares above any digit year, because 'I' sorts after the digits, so After would
    // meet a missing date; that case is turned away here, as is every missing marriage date. For
    // In, Before and Between against digit years, a missing date already fails the comparison:
    // "INVALID" Before "1900" is false.
    if (t == kInvalid && (marriage || r.DeathYearType == YearType::After)) return false;
    return YearTest(t, r.DeathYearType, r.DeathYear, r.DeathYear2);
  };
  auto eventMet = [&](const JGEDEvent& e) {
    // Both dates of each event walked are tried.
    return met(e.DateSort, false) || met(e.Date2Sort, false);
  };
  return met(p.BirthDateSort, false) || met(p.DeathDateSort, false) || met(p.WillDateSort, false) ||
         AnyPersonOrFamilyEvent(p, eventMet) ||
         AnySpouseFamily(p, [&](const JFam& f) { return met(f.MarriageDateSort, true); });
}

bool ConditionEvaluator::DeathStateMet(const JInd& p) const {
  const SearchRequest& r = request_;
  const std::string_view text = r.DeathStateText;
  // The three single choices test one state as a row. AnyLoc compares every state the person has
  // and inverts the answer for Out.
  switch (r.WhatLoc) {
  case WhatLocKind::DeathLoc:
    return StateRowMet(p.DeathState, r.DeathLocType, text);
  case WhatLocKind::BurialLoc:
    return StateRowMet(p.BurialState, r.DeathLocType, text);
  case WhatLocKind::WillLoc:
    return StateRowMet(p.WillState, r.DeathLocType, text);
  case WhatLocKind::AnyLoc:
    break;
  }
  auto equal = [text](std::string_view state) { return state == text; };
  // For Out, no state at all may equal the text. A death in Ohio fails Out "Ohio" even when the
  // birth state differs.
  const bool some = equal(p.DeathState) || equal(p.BirthState) || equal(p.WillState) ||
                    equal(p.BurialState) ||
                    AnyPersonOrFamilyEvent(
                        p, [&](const JGEDEvent& e) { return equal(e.State) || equal(e.State2); }) ||
                    AnySpouseFamily(p, [&](const JFam& f) { return equal(f.MarriageState); });
  return some == (r.DeathLocType == LocType::In);
}

bool ConditionEvaluator::DeathPlaceMet(const JInd& p) const {
  const SearchRequest& r = request_;
  const WildcardPattern& pattern = deathPlace_;
  switch (r.WhatLoc) {
  case WhatLocKind::DeathLoc:
    return PlaceRowMet(p.DeathPlace, r.DeathLocType, pattern);
  case WhatLocKind::BurialLoc:
    return PlaceRowMet(p.BurialPlace, r.DeathLocType, pattern);
  case WhatLocKind::WillLoc:
    return PlaceRowMet(p.WillPlace, r.DeathLocType, pattern);
  case WhatLocKind::AnyLoc:
    break;
  }
  // Same scheme as DeathStateMet, with the death-place pattern in place of equality.
  auto matches = [&pattern](std::string_view place) { return pattern.Matches(place); };
  const bool some =
      matches(p.DeathPlace) || matches(p.BirthPlace) || matches(p.WillPlace) ||
      matches(p.BurialPlace) ||
      AnyPersonOrFamilyEvent(
          p, [&](const JGEDEvent& e) { return matches(e.Place) || matches(e.Place2); }) ||
      AnySpouseFamily(p, [&](const JFam& f) { return matches(f.MarriagePlace); });
  return some == (r.DeathLocType == LocType::In);
}

bool ConditionEvaluator::DeathPlaceBlankMet(const JInd& p) const {
  const SearchRequest& r = request_;
  switch (r.WhatLoc) {
  case WhatLocKind::DeathLoc:
    return BlankPlaceRowMet(p.DeathPlace, r.DeathLocType);
  case WhatLocKind::BurialLoc:
    return BlankPlaceRowMet(p.BurialPlace, r.DeathLocType);
  case WhatLocKind::WillLoc:
    return BlankPlaceRowMet(p.WillPlace, r.DeathLocType);
  case WhatLocKind::AnyLoc:
    break;
  }
  // Both flags can hold at once, so a person with a birth place but no death place meets In and
  // Out alike.
  const bool ownPlaceEmpty =
      p.DeathPlace.empty() || p.BirthPlace.empty() || p.WillPlace.empty() || p.BurialPlace.empty();
  const bool ownPlaceSet = !p.DeathPlace.empty() || !p.BirthPlace.empty() || !p.WillPlace.empty() ||
                           !p.BurialPlace.empty();
  if (r.DeathLocType == LocType::In) {
    return ownPlaceEmpty ||
           AnyPersonOrFamilyEvent(p, [](const JGEDEvent& e) { return e.Place.empty(); }) ||
           AnySpouseFamily(p, [](const JFam& f) { return f.MarriagePlace.empty(); });
  }
  return ownPlaceSet ||
         AnyPersonOrFamilyEvent(
             p, [](const JGEDEvent& e) { return !e.Place.empty() || !e.Place2.empty(); }) ||
         AnySpouseFamily(p, [](const JFam& f) { return !f.MarriagePlace.empty(); });
}

bool ConditionEvaluator::NoteMet(const JInd& p) const {
  // NoteMatched answers from the working set prepared before the search, not from the note texts.
  auto matched = [this](std::string_view id) { return sets_.NoteMatched(id); };
  // Contains wants some referenced note that matched, DoesNotContain some referenced note that did
  // not, and NoneContain not one that matched.
  switch (request_.NotesMode) {
  case TextMode::Contains:
    return AnyNoteReference(p, matched);
  case TextMode::DoesNotContain:
    return AnyNoteReference(p, [&matched](std::string_view id) { return !matched(id); });
  case TextMode::NoneContain:
    return !AnyNoteReference(p, matched);
  }
  return false;
}

bool ConditionEvaluator::SourceMet(const JInd& p) const {
  const SearchRequest& r = request_;
  // A citation hits when its source is in the matched set, or when its own text matches the
  // sources text under the working set's variant.
  auto hits = [this, &r](const JSourCite& c) {
    return sets_.SourceMatched(c.SourceID) || c.MatchText(r.SourcesText, sets_.SourcesVariant);
  };
  switch (r.SourcesMode) {
  case TextMode::Contains:
    return AnyCitation(p, hits);
  case TextMode::DoesNotContain:
    return AnyCitation(p, [this](const JSourCite& c) { return !sets_.SourceMatched(c.SourceID); });
  case TextMode::NoneContain:
    return !AnyCitation(p, hits);
  }
  return false;
}

bool ConditionEvaluator::CommentMet(const JInd& p) const {
  const SearchRequest& r = request_;
  switch (r.CommentMode) {
  // Equal and not equal compare the whole comment with SameText. The two contains modes use the
  // pattern built once with mmContains.
  case CommentTest::IsEqual:
    return SameText(r.Comment, p.UserComment);
  case CommentTest::IsNotEqual:
    return !SameText(r.Comment, p.UserComment);
  case CommentTest::Contains:
    return comment_.Matches(p.UserComment);
  case CommentTest::DoesNotContain:
    return !comment_.Matches(p.UserComment);
  }
  return false;
}

bool ConditionEvaluator::GenderMet(const JInd& p) const {
  switch (request_.Gender) {
  case GenderChoice::Any:
    return false;
  case GenderChoice::Male:
    return p.Sex == 'M';
  case GenderChoice::Female:
    return p.Sex == 'F';
  case GenderChoice::Unknown:
    // Unknown sex is stored as a blank.
    return p.Sex == ' ';
  }
  return false;
}

bool ConditionEvaluator::EventMet(const JInd& p) const {
  const std::string_view code = request_.EventCode;
  auto hasEvents = [&p] {
    return p.EventsCount() > 0 ||
           AnySpouseFamily(p, [](const JFam& f) { return f.EventsCount() > 0; });
  };
  // "ANY" and "NONE" count the events of the person and of each spouse family.
  if (code == "ANY") return hasEvents();
  if (code == "NONE") return !hasEvents();
  // A text that names no tag finds nothing (not the events without a tag).
  if (code.empty()) return false;
  return AnyPersonOrFamilyEvent(p, [code](const JGEDEvent& e) { return e.Tag == code; });
}

bool ConditionEvaluator::ColorCodeMet(const JInd& p) const {
  const auto& wanted = request_.WantedColorCodes;
  // Code 0 reads wanted[0]. Other codes count only from 1 to ColorCodeCount - 1, so a negative or
  // too large code never meets. For example, code 3 meets when wanted[3] is set.
  if (p.ColorCode == 0) return wanted[0];
  return p.ColorCode > 0 && p.ColorCode < SearchRequest::ColorCodeCount && wanted[p.ColorCode];
}

} // namespace kx
