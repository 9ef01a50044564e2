/*
 * Builds the person's whole pedigree or descendant list within the request's depth limits. It
 * turns the list either into copied text or into the people to mark. The scratch list is freed
 * before returning.
 */
#include "trees/view/TreeMarking.h"

#include "browse/order/FamilyLinks.h"
#include "model/JInd.h"
#include "trees/TreeList.h"
#include "trees/view/TreeNodeText.h"

namespace kx {

BranchWork CollectBranch(JInd& person, const BranchRequest& request) {
  TreeList branch;
  TreeBuildOptions options;
  options.Limits = request.Limits;
  if (request.Pedigree)
    BuildPedigreeList(person, branch, options);
  else
    BuildDescendantList(person, branch, options);
  const bool spouses = request.Command == BranchCommand::TagSpouses ||
                       request.Command == BranchCommand::UnTagSpouses;
  BranchWork work;
  for (const JTreeInfo& entry : branch.Entries()) {
    JInd& x = *entry.Person;
    // Copy only gathers text, so People stays empty.
    if (request.Command == BranchCommand::Copy) {
      work.Copied += TreeNodeText(x, request.WithDates, request.Names) + "\n";
      continue;
    }
    work.People.push_back(&x);
    // Each person's spouses follow that person directly, and null entries are skipped.
    if (spouses)
      for (JInd* spouse : SpousesOf(x))
        if (spouse) work.People.push_back(spouse);
  }
  FreeTreeList(branch);
  return work;
}

} // namespace kx
