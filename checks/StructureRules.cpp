/*
 * Checks how people and families are linked. One pass over the families notes, for each person,
 * the first family where he is husband and the first where she is wife, checks each family's
 * children, and flags a family with no known spouse and no known child. A second pass over the
 * people uses those notes to flag someone who is husband in one family and wife in another, and a
 * spouse whose sex is not M or F in either case.
 */
#include "checks/StructureRules.h"

#include <algorithm>
#include <string>
#include <vector>

#include "checks/CheckContext.h"

namespace kx {

namespace {

using R = CheckRule;

// The caller's buffer is reused between families. Only children the context knows are kept, sorted
// so that repeats lie together: [4,7,4] becomes [4,4,7], which reports 4 "listed 2 times" and
// checks 4 and 7 once each.
void CheckChildren(CheckContext& c, JFam* family, std::vector<int>& children) {
  children.clear();
  const auto& list = family->Children();
  for (int k = 0; k < list.Count(); ++k)
    if (const int index = c.IndexOf(list.Item(k)); index >= 0) children.push_back(index);
  std::sort(children.begin(), children.end());
  for (std::size_t k = 0; k < children.size();) {
    std::size_t end = k + 1;
    while (end < children.size() && children[end] == children[k])
      ++end;
    JInd* child = c.Person(children[k]);
    if (end - k > 1)
      c.Add(R::ChildTwice, child, family,
            "child " + child->ID.str() + " listed " + std::to_string(end - k) + " times");
    if (family->Husband == child || family->Wife == child)
      c.Add(R::SpouseAndChild, child, nullptr,
            std::string(family->Husband == child ? "husband" : "wife") + " and child of " +
                family->ID.str());
    k = end;
  }
}

} // namespace

void CheckStructureRules(CheckContext& c) {
  const int people = c.PersonCount();
  // The first family each person is husband of, and wife of.
  std::vector<JFam*> husbandIn(static_cast<std::size_t>(people), nullptr);
  std::vector<JFam*> wifeIn(static_cast<std::size_t>(people), nullptr);
  std::vector<int> children;
  for (JFam* family : c.Families()) {
    const int h = c.IndexOf(family->Husband);
    const int w = c.IndexOf(family->Wife);
    // Only the first family is kept, so the later message names that one.
    if (h >= 0 && !husbandIn[static_cast<std::size_t>(h)])
      husbandIn[static_cast<std::size_t>(h)] = family;
    if (w >= 0 && !wifeIn[static_cast<std::size_t>(w)])
      wifeIn[static_cast<std::size_t>(w)] = family;
    CheckChildren(c, family, children);
    // Children unknown to the context were dropped in CheckChildren and do not count here.
    if (h < 0 && w < 0 && children.empty())
      c.Add(R::EmptyFamily, nullptr, family, "no husband, wife or children");
  }
  for (int i = 0; i < people; ++i) {
    JFam* asHusband = husbandIn[static_cast<std::size_t>(i)];
    JFam* asWife = wifeIn[static_cast<std::size_t>(i)];
    if (!asHusband && !asWife) continue;
    JInd* person = c.Person(i);
    if (asHusband && asWife)
      c.Add(R::HusbandAndWife, person, nullptr,
            "husband in " + asHusband->ID.str() + "; wife in " + asWife->ID.str());
    const char sex = person->Sex;
    // Either case of M or F counts as known.
    if (sex != 'M' && sex != 'F' && sex != 'm' && sex != 'f')
      c.Add(R::SpouseSexUnknown, person, nullptr,
            std::string(sex == ' ' ? "sex not given" : "sex " + std::string(1, sex)) +
                "; spouse in " + (asHusband ? asHusband : asWife)->ID.str());
  }
}

} // namespace kx
