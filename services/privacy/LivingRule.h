#pragma once
// LivingRule: who is probably living, judged from the loaded file alone.
//
// Dead: a death (date, place or year), a burial place, or a DEAT, BURI or
// CREM event. Otherwise the latest year the person can have been born is
// taken from the person's own dates (born no later than any of them), the
// marriages and divorces (no later than their year - parentMin) and the
// children's own dates (no later than their year - parentMin). A person
// with such a year is living when it lies no more than `years` before this
// year. A person with none is judged by the nearest relatives that have
// one, at most `steps` links away (parents, spouses, children): each link
// moves the bound (to a parent + parentMax, to a spouse + spouseGap, to a
// child - parentMin); among the relatives at the nearest distance the
// latest bound counts, so that doubt keeps a person private. Nothing
// dated within reach: living.
//
// "This year" is given, not read, so a judgement does not change with the
// day the tests run (SystemYear is the clock the program passes).
//
// Reads the model, keeps per-person answers; one thread at a time. The walk
// visits each person once per question (family data has cycles).
#include <optional>
#include <unordered_map>

namespace kx {

class JInd;
class Model;

struct LivingThresholds {
  int years = 100;
  int parentMin = 15;
  int parentMax = 50;
  int spouseGap = 25;
  int steps = 3;
};

// The current calendar year of the system clock.
int SystemYear();

class LivingRule {
public:
  LivingRule(const Model& model, LivingThresholds thresholds, int thisYear);

  bool IsLiving(const JInd& person) const;
  // The person's own death evidence (see above).
  static bool HasDeathEvidence(const JInd& person);
  // The latest year the person can have been born, from the person's own
  // record and the children's; nullopt when nothing there is dated.
  std::optional<int> OwnBirthBound(const JInd& person) const;

  int ThisYear() const noexcept { return thisYear_; }
  const LivingThresholds& Thresholds() const noexcept { return thresholds_; }

private:
  std::optional<int> NearestBound(const JInd& person) const;
  bool Judge(const JInd& person) const;

  const Model& model_;
  LivingThresholds thresholds_;
  int thisYear_;
  mutable std::unordered_map<const JInd*, bool> answers_;
};

} // namespace kx
