#include "trees/view/TreeMarking.h"

#include "browse/order/FamilyLinks.h"
#include "model/JInd.h"
#include "model/JStateChange.h"
#include "trees/TreeList.h"
#include "trees/view/TreeNodeText.h"

namespace kx {

namespace {

void TagWithSpouses(JInd& person, bool tagged, bool withSpouses, TreeMarkFlags flags) {
  SetTaggedFromTree(person, tagged, flags);
  if (!withSpouses) return;
  for (JInd* spouse : SpousesOf(person))
    SetTaggedFromTree(*spouse, tagged, flags);
}

} // namespace

void SetTaggedFromTree(JInd& person, bool tagged, TreeMarkFlags flags) {
  person.Tagged = tagged;
  flags.TagListChanged = true;
}

std::string RunBranchCommand(JInd& person, const BranchRequest& request, TreeMarkFlags flags) {
  TreeList branch;
  TreeBuildOptions options;
  options.Limits = request.Limits;
  if (request.Pedigree)
    BuildPedigreeList(person, branch, options);
  else
    BuildDescendantList(person, branch, options);
  std::string copied;
  for (const JTreeInfo& entry : branch.Entries()) {
    JInd& x = *entry.Person;
    switch (request.Command) {
    case BranchCommand::Tag:
    case BranchCommand::UnTag:
      SetTaggedFromTree(x, request.Command == BranchCommand::Tag, flags);
      break;
    case BranchCommand::TagSpouses:
    case BranchCommand::UnTagSpouses:
      TagWithSpouses(x, request.Command == BranchCommand::TagSpouses, true, flags);
      break;
    case BranchCommand::Copy:
      copied += TreeNodeText(x, request.WithDates) + "\n";
      break;
    case BranchCommand::Color:
      x.ColorCode = request.ColorCode;
      break;
    }
  }
  if (request.Command == BranchCommand::Color && !branch.Empty())
    flags.Changes.SetColorCodesChanged(true);
  FreeTreeList(branch);
  return copied;
}

void TagWholeTree(const TreeList& list, bool tagged, bool withSpouses, TreeMarkFlags flags) {
  for (const JTreeInfo& entry : list.Entries())
    TagWithSpouses(*entry.Person, tagged, withSpouses, flags);
}

void TagPeople(const std::vector<JInd*>& people, bool tagged, TreeMarkFlags flags) {
  for (JInd* person : people)
    SetTaggedFromTree(*person, tagged, flags);
}

void ColorPeople(const std::vector<JInd*>& people, int code, bool raiseChanged,
                 JStateChange& changes) {
  for (JInd* person : people)
    person->ColorCode = code;
  if (raiseChanged && !people.empty()) changes.SetColorCodesChanged(true);
}

} // namespace kx
