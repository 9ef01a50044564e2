#pragma once
// CheckProblem: one row of the data check: the rule, the person or family
// it names and the facts that break the rule, as the user reads them.
// Refers to model objects: valid while the model that was checked lives.

#include <string>
#include <string_view>

#include "checks/CheckRule.h"
#include "model/JFam.h"
#include "model/JInd.h"

namespace kx {

struct CheckProblem {
  CheckRule Rule = CheckRule::BirthAfterDeath;
  // The person the row is about, whom the results view goes to, tags and
  // colours; nullptr only for a family without anybody in it.
  JInd* Person = nullptr;
  // The family of a family rule (InfoOf(Rule).OfFamily), else nullptr.
  JFam* Family = nullptr;
  std::string Facts;

  // The ID the row names: the family's for a family rule, else the person's.
  std::string_view ID() const {
    if (Family) return Family->ID.view();
    return Person ? Person->ID.view() : std::string_view();
  }
};

} // namespace kx
