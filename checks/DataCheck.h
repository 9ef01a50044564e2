#pragma once
// The data check: runs every rule the options turn on over a loaded model
// and returns its rows, sorted by rule name, then by ID (as the ID orders
// of the program compare them), then by facts.
//
// Reads the model only and keeps nothing; the rows refer to the model's
// people and families. Any one thread, while nothing changes the model.

#include <cstdint>
#include <string>
#include <vector>

#include "checks/CheckOptions.h"
#include "checks/CheckProblem.h"

namespace kx {

class Model;

struct CheckReport {
  std::vector<CheckProblem> Problems;
  // People entered by the loop walk: at most one visit per person.
  std::int64_t LoopVisits = 0;
};

CheckReport RunDataCheck(const Model& model, const CheckOptions& options);

// One row as the cli prints it: ID, rule name and facts, tab-separated.
std::string ProblemLine(const CheckProblem& problem);

} // namespace kx
