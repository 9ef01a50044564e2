#pragma once
// CheckContext: what the rules of one data check share: the model, the
// options, a dense number for every real person (the placeholder "0" has
// none), the spans of births and deaths, and the rows found so far.
//
// Built once per check; reads the model only. One thread at a time.

#include <cstdint>
#include <string>
#include <vector>

#include "checks/CheckOptions.h"
#include "checks/CheckProblem.h"
#include "checks/DateSpan.h"
#include "model/Model.h"

namespace kx {

class CheckContext {
public:
  CheckContext(const Model& model, const CheckOptions& options);

  const Model& GetModel() const noexcept { return model_; }
  const CheckOptions& Options() const noexcept { return options_; }
  bool On(CheckRule rule) const { return options_.On(rule); }
  int Threshold(CheckRule rule) const { return options_.Threshold(rule); }

  // People are numbered 0..PersonCount()-1 in the order of Individuals.
  int PersonCount() const noexcept { return static_cast<int>(people_.size()); }
  JInd* Person(int index) const { return people_[static_cast<std::size_t>(index)]; }
  // -1 for nullptr, the placeholder and anybody not in Individuals.
  int IndexOf(const JInd* person) const;
  // Every family but the placeholder, in the order of Families.
  const std::vector<JFam*>& Families() const noexcept { return families_; }

  // Spans of the births and deaths; ReadSpans fills them on first need.
  void ReadSpans();
  const DateSpan& Birth(int index) const { return births_[static_cast<std::size_t>(index)]; }
  const DateSpan& Death(int index) const { return deaths_[static_cast<std::size_t>(index)]; }
  DateSpan SpanOf(std::string_view text, std::string_view sortYear) const {
    return ReadDateSpan(text, sortYear, options_.AboutYears);
  }

  // Adds a row when its rule is on.
  void Add(CheckRule rule, JInd* person, JFam* family, std::string facts);
  std::vector<CheckProblem>& Problems() noexcept { return problems_; }

private:
  const Model& model_;
  const CheckOptions& options_;
  std::vector<JInd*> people_;
  std::vector<JFam*> families_;
  // Open addressing by address, for IndexOf: one probe or two per look-up
  // on a million people, where a sorted search would miss the cache twenty
  // times.
  std::vector<std::pair<const JInd*, int>> slots_;
  std::size_t mask_ = 0;
  std::size_t SlotOf(const JInd* person) const;
  std::vector<DateSpan> births_;
  std::vector<DateSpan> deaths_;
  std::vector<CheckProblem> problems_;
};

} // namespace kx
