#pragma once
// ModelBytes: what a loaded model holds in memory, by kind of record and by
// field: the objects themselves, the texts too long to sit inside their
// fields, and the lists. `kinvex-cli load --memory` prints it per person
// beside the resident size after each step of the open, so that the memory
// work knows what each person costs and where.
//
// Counts what the model owns, not what the allocator rounds or keeps; the
// caller reads the model only after the load's threads have ended.

#include <cstdint>
#include <string>
#include <vector>

namespace kx {

class Model;

struct ModelBytesLine {
  std::string Name;
  std::uint64_t Bytes = 0;
};

std::vector<ModelBytesLine> CountModelBytes(const Model& model);

} // namespace kx
