#include "checks/CheckContext.h"

#include <algorithm>

#include "browse/order/FamilyLinks.h"

namespace kx {

CheckContext::CheckContext(const Model& model, const CheckOptions& options)
    : model_(model), options_(options) {
  const int count = model.Individuals.Count();
  people_.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i)
    if (JInd* person = model.Individuals.Item(i); person && !IsPlaceholder(person))
      people_.push_back(person);
  byAddress_.reserve(people_.size());
  for (std::size_t i = 0; i < people_.size(); ++i)
    byAddress_.emplace_back(people_[i], static_cast<int>(i));
  std::sort(byAddress_.begin(), byAddress_.end());
  for (int i = 0; i < model.Families.Count(); ++i)
    if (JFam* family = model.Families.Item(i); family && family != model.PlaceholderFamily())
      families_.push_back(family);
}

int CheckContext::IndexOf(const JInd* person) const {
  if (!person) return -1;
  const auto it = std::lower_bound(byAddress_.begin(), byAddress_.end(),
                                   std::pair<const JInd*, int>(person, -1));
  return it != byAddress_.end() && it->first == person ? it->second : -1;
}

void CheckContext::ReadSpans() {
  if (!births_.empty() || people_.empty()) return;
  births_.reserve(people_.size());
  deaths_.reserve(people_.size());
  for (const JInd* person : people_) {
    births_.push_back(SpanOf(person->BirthDate, person->BirthDateSort));
    deaths_.push_back(SpanOf(person->DeathDate, person->DeathDateSort));
  }
}

void CheckContext::Add(CheckRule rule, JInd* person, JFam* family, std::string facts) {
  if (!On(rule)) return;
  problems_.push_back({rule, person, InfoOf(rule).OfFamily ? family : nullptr, std::move(facts)});
}

} // namespace kx
