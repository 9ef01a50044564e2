/*
 * Names direct and collateral relations from walks of the descendant and ancestor trees. Each walk
 * gives (person, level) places, with the root at level 0 at the front. AddDirectLine adds a text
 * for each level above 1 at which second appears. It also returns first's ancestor places, so
 * AddCollateralLine must run after it. AddCollateralLine indexes second's ancestor places by
 * parent family. For each ancestor of first it looks for a different person of the same parent
 * family among second's ancestors. Such a pair are siblings, and their levels s and t give a
 * cousin degree with removal, or an uncle, aunt, nephew or niece text.
 */
#include "relations/AddLineRelations.h"

#include "model/JFam.h"
#include "model/JInd.h"
#include "model/SurnameForDisplay.h"
#include "model/TStringList.h"
#include "relations/RelationWords.h"
#include "trees/TreeEntryWalk.h"

#include <cstdlib>
#include <set>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace kx {
namespace {

// The places of root's descendant or ancestor tree in list order.
std::vector<TreePlace> PlacesOf(JInd& root, TreeKind kind) {
  std::vector<TreePlace> places;
  WalkTreeEntries(root, kind, RelationTreeDepth, RelationLoopExpansions,
                  [&places](JInd& person, int level) {
                    places.push_back({&person, level});
                  });
  return places;
}

// The levels above 1 at which second appears, each once.
std::set<int> LevelsOf(const std::vector<TreePlace>& places, const JInd& second) {
  std::set<int> levels;
  // Index 0 is the root. Level 1 (parents and children) is left to AddParents and AddChildren.
  for (std::size_t i = 1; i < places.size(); ++i)
    if (places[i].Level > 1 && places[i].Person->ID == second.ID) levels.insert(places[i].Level);
  return levels;
}

// A word for every sex: a sex other than 'M', 'F' or blank takes the
// neutral word rather than none.
std::string_view DirectWord(char sex, std::string_view male, std::string_view female,
                            std::string_view neutral) {
  const std::string_view word = SexWord(sex, male, female, neutral);
  // Unlike AddBySex, every sex gets a direct-line word, so an unknown sex still gives "child" or
  // "parent".
  return word.empty() ? neutral : word;
}

void AddDirect(TStringList& relations, const std::vector<TreePlace>& places, const JInd& second,
               std::string_view word) {
  // Each distinct level gives one text. Pedigree collapse placing second at levels 2 and 3 gives
  // two texts.
  for (int level : LevelsOf(places, second))
    relations.Add("-  " + DirectLinePrefix(level) + std::string(word) + " ");
}

std::string NameOf(const JInd* person, SurnameCase names) {
  // A missing parent prints as a single space in the "via" text.
  if (!person) return " ";
  return person->GivenName.str() + " " + SurnameForDisplay(*person, names);
}

// Where each parent family first appears in second's ancestor tree: the
// first place, and the first place of another person of that family.
struct FirstOfFamily {
  int First = -1;
  int Other = -1;
};

std::unordered_map<std::string_view, FirstOfFamily>
IndexByFamily(const std::vector<TreePlace>& entries) {
  std::unordered_map<std::string_view, FirstOfFamily> index;
  for (int t = 0; t < static_cast<int>(entries.size()); ++t) {
    const JInd* person = entries[static_cast<std::size_t>(t)].Person;
    const std::string_view family = person->ParentFamilyID.view();
    if (family == "0") continue;
    // The lookup creates an entry at -1/-1 on first sight. The string_view keys point into the
    // people's IDs.
    FirstOfFamily& found = index[family];
    if (found.First < 0)
      found.First = t;
    else if (found.Other < 0 && entries[static_cast<std::size_t>(found.First)].Person != person)
      found.Other = t;
  }
  return index;
}

std::string CollateralText(const JInd& ancestor, int s, int t, const JInd& second,
                           SurnameCase names) {
  // Example: first's father (s = 1) and second's mother (t = 1) are siblings. Then d = 1 and r =
  // 0, giving a first cousin via the grandparents. If second is the father's brother, t = 0 and r
  // = 1, giving an uncle text.
  const int d = std::min(s, t);
  const int r = std::abs(s - t);
  if (d > 0) {
    const JFam* parents = ancestor.ParentFamily;
    return "- " + CousinDegree(d) + Removal(r) + " (via " +
           NameOf(parents ? parents->Husband : nullptr, names) + " and " +
           NameOf(parents ? parents->Wife : nullptr, names) + ")";
  }
  // t == 0 means second is the sibling of first's ancestor (uncle or aunt). Otherwise s == 0 and
  // first is the sibling of second's ancestor (nephew or niece).
  const std::string_view word = t == 0 ? SexWord(second.Sex, "Uncle", "Aunt", "")
                                       : SexWord(second.Sex, "Nephew", "Niece", "");
  // Uncle, aunt, nephew and niece have no neutral word, so an unknown sex gives no text.
  if (word.empty()) return {};
  return "-  " + GreatPrefix(r) + std::string(word);
}

} // namespace

void AddDirectLine(TStringList& relations, JInd& first, const JInd& second,
                   std::vector<TreePlace>& ancestorsOfFirst) {
  AddDirect(relations, PlacesOf(first, TreeKind::Descendants), second,
            DirectWord(second.Sex, "son", "daughter", "child"));
  // The ancestor places are kept in the out-parameter for the collateral step.
  ancestorsOfFirst = PlacesOf(first, TreeKind::Pedigree);
  AddDirect(relations, ancestorsOfFirst, second,
            DirectWord(second.Sex, "father", "mother", "parent"));
}

void AddCollateralLine(TStringList& relations, const std::vector<TreePlace>& ancestorsOfFirst,
                       JInd& second, SurnameCase names) {
  const std::vector<TreePlace> theirs = PlacesOf(second, TreeKind::Pedigree);
  const auto index = IndexByFamily(theirs);
  const std::vector<TreePlace>& mine = ancestorsOfFirst;
  // Pedigree collapse reaches the same pair of levels through the same
  // family many times; its text is made once.
  std::set<std::tuple<int, int, const JFam*>> done;
  for (std::size_t a = 0; a < mine.size(); ++a) {
    const JInd& ancestor = *mine[a].Person;
    // "0" is the ID of no parent family, so such an ancestor can have no sibling.
    if (ancestor.ParentFamilyID == "0") continue;
    const auto found = index.find(ancestor.ParentFamilyID.view());
    if (found == index.end()) continue;
    int b = found->second.First;
    // If the family's first place is this ancestor himself, an ancestor shared by both lines, then
    // another child of the family is used instead. b is -1 when there is none.
    if (theirs[static_cast<std::size_t>(b)].Person == &ancestor) b = found->second.Other;
    // a == 0 and b == 0 means first and second are siblings themselves, which AddSiblings names.
    if (b < 0 || (a == 0 && b == 0)) continue;
    const int s = mine[a].Level;
    const int t = theirs[static_cast<std::size_t>(b)].Level;
    // One text per pair of levels and connecting family.
    if (!done.insert({s, t, ancestor.ParentFamily}).second) continue;
    const std::string text = CollateralText(ancestor, s, t, second, names);
    if (!text.empty()) relations.Add(text);
  }
}

} // namespace kx
