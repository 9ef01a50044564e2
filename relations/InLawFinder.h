#pragma once
// The in-law finder: the in-laws of a person through one spouse S: S's
// father and mother, brothers and sisters with their spouses and children,
// and S's aunts and uncles with their spouses and children (S's cousins).
// The blood relatives of S among them (parents, siblings, aunts and uncles)
// are marked InPartial for the results view.
//
// User-interface thread, like the model; the caller shows the results.

#include <functional>
#include <string>
#include <vector>

namespace kx {

class FrontEnd;
class JInd;
class Model;

struct InLaws {
  JInd* FatherInLaw = nullptr;
  JInd* MotherInLaw = nullptr;
  std::vector<JInd*> Siblings, SiblingSpouses, SiblingChildren;
  // Also receives the spouses of the aunts and uncles.
  std::vector<JInd*> AuntsUncles;
  std::vector<JInd*> Cousins;
};

// Fills the lists for spouse and sets InPartial on the blood relatives (not
// on the placeholder). Children of a parent are those of all his or her
// spouse families, so half-siblings count.
InLaws ComputeInLaws(Model& model, JInd& spouse);

// "FIL: ", "MIL: ", "SIB: ", "SibSp: ", "SibCh: ", "A/U: ", "Csn: " lines
// joined by CR LF.
std::string InLawMessage(const InLaws& inLaws);

struct InLawRun {
  // The spouse choice when the person has more than one spouse family:
  // the items ("Given Surname [#ID]"), the first selected; returns the
  // chosen index, or -1 when not confirmed (the first spouse is used).
  std::function<int(const std::vector<std::string>& items)> ChooseSpouse;
  // Sets ResultKind INLAW and shows the results (DisplaySR).
  std::function<void()> ShowResults;
};

// "In-Law Finder" for person: the "not married" message, or the in-law
// message and the results, with the status texts. Returns the in-laws
// found (empty when he was not married).
InLaws FindInLaws(Model& model, JInd& person, FrontEnd& frontEnd, const InLawRun& run);

} // namespace kx
