/*
 * Finds a person's in-laws through one spouse and reports them. FindInLaws clears every InPartial
 * mark and picks a spouse: the first, or one chosen through run.ChooseSpouse. It then calls
 * ComputeInLaws, which collects the spouse's parents, siblings, and the parents' siblings, each
 * with their spouses and children, marking blood relatives InPartial on the way. InLawMessage
 * turns the lists into one labelled line per person. That text is shown before run.ShowResults is
 * called.
 */
#include "relations/InLawFinder.h"

#include "browse/order/FamilyLinks.h"
#include "model/JInd.h"
#include "model/Model.h"
#include "model/SurnameForDisplay.h"
#include "services/base/FrontEnd.h"

namespace kx {

namespace {

// The husband of the parent family, or the wife when there is no husband.
JInd* ParentOf(const JInd& person) {
  JInd* father = FatherOf(person);
  // A father that is the placeholder counts as none, so the mother's children are read instead.
  return IsPlaceholder(father) ? MotherOf(person) : father;
}

// Every child of the parent of person but person himself, marked.
void AddSiblingsOf(JInd* person, std::vector<JInd*>& into) {
  if (!person) return;
  JInd* parent = ParentOf(*person);
  if (!parent) return;
  // Only the one parent from ParentOf is read. While a father is present, children the mother has
  // by other families are not listed.
  for (JInd* child : ChildrenOf(parent))
    if (child && child != person) {
      child->InPartial = true;
      into.push_back(child);
    }
}

std::string NameOf(const JInd* person) {
  return person ? person->GivenName.str() + " " + SurnameForDisplay(*person, SurnameCase::AsWritten)
                : std::string(" ");
}

} // namespace

InLaws ComputeInLaws(Model& model, JInd& spouse) {
  InLaws in;
  in.FatherInLaw = FatherOf(spouse);
  in.MotherInLaw = MotherOf(spouse);
  // The spouse's parents are blood relatives and are marked. Siblings, aunts and uncles are marked
  // inside AddSiblingsOf. Spouses and children are not marked.
  for (JInd* parent : {in.FatherInLaw, in.MotherInLaw})
    if (parent) parent->InPartial = true;
  AddSiblingsOf(&spouse, in.Siblings);
  for (JInd* sibling : in.Siblings) {
    // Each spouse of every sibling is added, so siblings married several times give several
    // entries.
    for (JInd* s : SpousesOf(*sibling))
      in.SiblingSpouses.push_back(s);
    for (JInd* child : ChildrenOf(sibling))
      if (child) in.SiblingChildren.push_back(child);
  }
  AddSiblingsOf(in.FatherInLaw, in.AuntsUncles);
  AddSiblingsOf(in.MotherInLaw, in.AuntsUncles);
  // Spouses are appended to the same vector inside the loop. Taking the count first limits the
  // loop to the blood aunts and uncles, so spouses' children never become cousins. Indexing also
  // survives reallocation. Example: 3 aunts and uncles with 2 spouses leave 5 entries, but the
  // loop runs 3 times.
  const std::size_t auntsAndUncles = in.AuntsUncles.size();
  for (std::size_t k = 0; k < auntsAndUncles; ++k) {
    JInd* relative = in.AuntsUncles[k];
    for (JInd* s : SpousesOf(*relative))
      in.AuntsUncles.push_back(s);
    for (JInd* child : ChildrenOf(relative))
      if (child) in.Cousins.push_back(child);
  }
  // The placeholder may have been marked as a parent or child, so its mark is cleared last.
  if (JInd* placeholder = model.PlaceholderPerson()) placeholder->InPartial = false;
  return in;
}

std::string InLawMessage(const InLaws& in) {
  // A missing in-law parent prints as a single space after the label.
  std::string text = "FIL: " + NameOf(in.FatherInLaw) + "\r\nMIL: " + NameOf(in.MotherInLaw);
  const std::pair<const char*, const std::vector<JInd*>*> lists[] = {
      {"SIB: ", &in.Siblings},
      {"SibSp: ", &in.SiblingSpouses},
      {"SibCh: ", &in.SiblingChildren},
      {"A/U: ", &in.AuntsUncles},
      {"Csn: ", &in.Cousins}};
  for (const auto& [label, people] : lists)
    for (const JInd* person : *people)
      text += "\r\n" + std::string(label) + NameOf(person);
  return text;
}

InLaws FindInLaws(Model& model, JInd& person, FrontEnd& frontEnd, const InLawRun& run) {
  // With no spouse family, nothing is cleared or marked.
  if (person.SpouseFamilies().Count() == 0) {
    frontEnd.Message("This individual was not married, and therefore has no in-laws.");
    return {};
  }
  frontEnd.ShowStatus(StatusKind::Status, "Finding In-Laws...");
  // Clears marks left by earlier runs, for every individual from index 1 on.
  for (int i = 1; i < model.Individuals.Count(); ++i)
    if (JInd* someone = model.Individuals.Item(i)) someone->InPartial = false;
  const std::vector<JInd*> spouses = SpousesOf(person);
  // Spouse families without a spouse end here with empty lists, no message, and the "Finding"
  // status left in place.
  if (spouses.empty()) return {};
  JInd* spouse = spouses.front();
  // The choice is offered only for more than one spouse family and only when a chooser is given.
  // Any index out of range, such as -1, keeps the first spouse.
  if (person.SpouseFamilies().Count() > 1 && run.ChooseSpouse) {
    std::vector<std::string> items;
    for (const JInd* s : spouses)
      items.push_back(s->GivenName.str() + " " + SurnameForDisplay(*s, SurnameCase::AsWritten) +
                      " [#" + s->ID.str() + "]");
    const int chosen = run.ChooseSpouse(items);
    if (chosen >= 0 && chosen < static_cast<int>(spouses.size()))
      spouse = spouses[static_cast<std::size_t>(chosen)];
  }
  InLaws in = ComputeInLaws(model, *spouse);
  frontEnd.Message(InLawMessage(in));
  if (run.ShowResults) run.ShowResults();
  frontEnd.ShowStatus(StatusKind::Status, "Found In-Laws for " + person.GivenName.str() + " " +
                                              SurnameForDisplay(person, SurnameCase::AsWritten));
  return in;
}

} // namespace kx
