#pragma once
// ConditionEvaluator: decides for one person whether it meets the criteria
// of a search, walking the criteria keys in order and recording the outcome
// in the person's InResults. With MatchAll a person is in when every key's
// test is met (the walk stops at the first that is not); otherwise when at
// least one is.
//
// Holds references to the request, the keys and the working sets of one
// search (MainSearch); they must outlive it. User-interface thread.

#include <string>

#include "model/JInd.h"
#include "search/find/CriteriaKeys.h"
#include "search/find/SearchRequest.h"
#include "search/find/SearchWorkingSets.h"
#include "services/base/FrontEnd.h"

namespace kx {

class ConditionEvaluator {
public:
  // request as BuildCriteriaKeys left it.
  ConditionEvaluator(const SearchRequest& request, const CriteriaKeyList& keys,
                     const SearchWorkingSets& sets, FrontEnd& frontEnd);

  // Sets and returns person.InResults. The placeholder person "0" stands
  // for nobody: it is never in the results.
  bool EvaluateCriteria(JInd& person) const;
  // The test of one key (for a key without a test: the message box
  // "Unknown Condition Code: " + key, and false).
  bool KeyMet(CriteriaKey key, const JInd& person) const;

private:
  bool NameMet(const JInd& p) const;
  bool MarriedNameMet(const JInd& p) const;
  bool LastNameMet(std::string_view pattern, bool soundex, const std::string& code,
                   bool usesOperators, const JInd& person) const;
  bool DeathYearMet(const JInd& p) const;
  bool AnyYearMet(const JInd& p) const;
  bool DeathStateMet(const JInd& p) const;
  bool DeathPlaceMet(const JInd& p) const;
  bool DeathPlaceBlankMet(const JInd& p) const;
  bool NoteMet(const JInd& p) const;
  bool SourceMet(const JInd& p) const;
  bool CommentMet(const JInd& p) const;
  bool GenderMet(const JInd& p) const;
  bool EventMet(const JInd& p) const;
  bool ColorCodeMet(const JInd& p) const;

  const SearchRequest& request_;
  const CriteriaKeyList& keys_;
  const SearchWorkingSets& sets_;
  FrontEnd& frontEnd_;
  // Soundex codes of LastName and HusbandLastName, made once per search.
  std::string lastNameCode_;
  std::string husbandNameCode_;
};

} // namespace kx
