#pragma once
// OutputModel: the one filter between the loaded model and everything that
// leaves the program. Every report and export is given View() in place of
// the model: with the choice "include" that is the model itself; otherwise
// a copy made once per run in which the people the living rule finds are
//   - private: given names "Living", nickname, prefix and suffix, dates,
//     places, occupation, comment, notes, sources, events, attachments and
//     to-dos gone; sex, surname and family links kept;
//   - excluded: gone, together with every link to them (a spouse left out
//     becomes nobody; a family both of whose spouses are left out is gone,
//     its children keep no parent family), their to-dos and bookmarks.
// A family with a spouse who is living (private or excluded) loses its
// dates, places, notes, sources, events and attachments. Notes and
// citations that only people or families left out or made private use are
// not copied; everything else is, with the marks (tags, results, partial
// list, colour codes, tree depths, text-search hits).
//
// Ownership: the copy is owned here; the source must outlive this object and
// not change while it exists (a run on the user-interface thread).
// InPartial and OutlineNode set on the copy (the TreePad export) are carried
// back to the source by CopyMarksBack.
#include <memory>
#include <unordered_map>

#include "services/privacy/LivingChoice.h"
#include "services/privacy/LivingRule.h"

namespace kx {

class JInd;
class Model;

class OutputModel {
public:
  OutputModel(Model& source, LivingChoice choice, const LivingRule& rule);
  ~OutputModel();
  OutputModel(const OutputModel&) = delete;
  OutputModel& operator=(const OutputModel&) = delete;

  // What the writers read.
  Model& View() const noexcept { return copy_ ? *copy_ : source_; }
  LivingChoice Choice() const noexcept { return choice_; }
  // Whether a person of the source is living by the rule.
  bool IsLiving(const JInd& person) const { return rule_.IsLiving(person); }
  // The copy's person for a person of the source (the person itself with
  // "include"); nullptr when left out.
  JInd* Counterpart(const JInd* person) const;
  void CopyMarksBack() const;

private:
  void Build();

  Model& source_;
  LivingChoice choice_;
  const LivingRule& rule_;
  std::unique_ptr<Model> copy_;
  std::unordered_map<const JInd*, JInd*> people_;
};

} // namespace kx
