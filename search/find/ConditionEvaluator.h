#pragma once
// ConditionEvaluator: decides for one person whether it meets the criteria
// of a search and records the outcome in the person's InResults. With
// MatchAll a person is in when every key's test is met; otherwise when at
// least one is. The tests are tried cheapest first (a birth year before a
// name, a name before a walk over the families), and the first that
// decides the outcome ends the evaluation; the patterns of the request are
// taken apart once, when the evaluator is made.
//
// Holds references to the request and the working sets of one search
// (MainSearch); they must outlive it. User-interface thread.

#include <string>

#include "model/JInd.h"
#include "search/find/CriteriaKeys.h"
#include "search/find/SearchRequest.h"
#include "search/find/SearchWorkingSets.h"
#include "search/match/WildcardPattern.h"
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
  // The outcome of the tests alone: InResults is not touched and the
  // placeholder is not told apart (the caller does that).
  bool Meets(const JInd& person) const;
  // A walk over a million people asks the memory for what the tests will
  // read a few people ahead: Prefetch for the field of the person the first
  // test reads, and a little later, when it has come, PrefetchTexts for the
  // bytes of the names when they are that field.
  void Prefetch(const JInd& person) const;
  void PrefetchTexts(const JInd& person) const;
  // The test of one key (for a key without a test: the message box
  // "Unknown Condition Code: " + key, and false).
  bool KeyMet(CriteriaKey key, const JInd& person) const;

private:
  bool NameMet(const JInd& p) const;
  bool MarriedNameMet(const JInd& p) const;
  bool LastNameMet(const WildcardPattern& pattern, bool soundex, const std::string& code,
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
  // The keys in the order they are tried.
  CriteriaKeyList order_;
  const SearchWorkingSets& sets_;
  FrontEnd& frontEnd_;
  WildcardPattern firstName_, lastName_, wifeFirstName_, husbandLastName_;
  WildcardPattern birthPlace_, marrPlace_, deathPlace_, comment_;
  // Soundex codes of LastName and HusbandLastName, made once per search.
  std::string lastNameCode_;
  std::string husbandNameCode_;
  bool namesFirst_;
};

} // namespace kx
