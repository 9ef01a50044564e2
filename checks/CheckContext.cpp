/*
 * Gathers the model's real people and families into dense arrays and builds an address hash that
 * maps a person pointer to its dense number. Birth and death spans are read only on request, into
 * arrays parallel to people_.
 */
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
  // The table size is a power of two, at least 16 and at least twice the number of people, so at
  // most half the slots are used and mask_ replaces a modulo: 20 people give 64 slots.
  std::size_t size = 16;
  while (size < people_.size() * 2)
    size *= 2;
  slots_.assign(size, {nullptr, -1});
  mask_ = size - 1;
  for (std::size_t i = 0; i < people_.size(); ++i) {
    std::size_t slot = SlotOf(people_[i]);
    // Linear probing: take the next slot, wrapping around, until an empty one is found.
    while (slots_[slot].first)
      slot = (slot + 1) & mask_;
    slots_[slot] = {people_[i], static_cast<int>(i)};
  }
  for (int i = 0; i < model.Families.Count(); ++i)
    if (JFam* family = model.Families.Item(i); family && family != model.PlaceholderFamily())
      families_.push_back(family);
}

std::size_t CheckContext::SlotOf(const JInd* person) const {
  // The slot comes from bits 32 and up of the mixed address, masked to the table size.
  auto bits = reinterpret_cast<std::uintptr_t>(person);
  bits ^= bits >> 17;
  bits *= 0x9E3779B97F4A7C15ULL;
  return static_cast<std::size_t>(bits >> 32) & mask_;
}

int CheckContext::IndexOf(const JInd* person) const {
  if (!person) return -1;
  for (std::size_t slot = SlotOf(person);; slot = (slot + 1) & mask_) {
    if (slots_[slot].first == person) return slots_[slot].second;
    // An empty slot ends the probe: entries are never removed, so the person is not in the table.
    if (!slots_[slot].first) return -1;
  }
}

void CheckContext::ReadSpans() {
  // Runs once: a later call returns at once because births_ is filled, and with no people there is
  // nothing to read.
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
  // The family is kept only for rules marked OfFamily and is stored as null otherwise.
  problems_.push_back({rule, person, InfoOf(rule).OfFamily ? family : nullptr, std::move(facts)});
}

} // namespace kx
