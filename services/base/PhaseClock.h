#pragma once
// PhaseClock: named time stamps of one long piece of work (opening a file:
// read, parsed, merged, resolved...), kept so that a benchmark can say where
// the time went without a profiler. Marks are milliseconds since Restart.
//
// Costs one clock read and one small string per mark; a load marks about ten.
// One thread at a time (the user-interface thread in the load).

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace kx {

class PhaseClock {
public:
  struct Mark {
    std::string Name;
    double Milliseconds = 0;
  };

  PhaseClock() : start_(std::chrono::steady_clock::now()) {}

  void Restart() {
    marks_.clear();
    start_ = std::chrono::steady_clock::now();
  }
  void Stamp(std::string_view name) {
    const std::chrono::duration<double, std::milli> since =
        std::chrono::steady_clock::now() - start_;
    marks_.push_back({std::string(name), since.count()});
  }
  const std::vector<Mark>& Marks() const noexcept { return marks_; }

private:
  std::chrono::steady_clock::time_point start_;
  std::vector<Mark> marks_;
};

} // namespace kx
