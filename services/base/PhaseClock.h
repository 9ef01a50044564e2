#pragma once
// PhaseClock: named time stamps of one long piece of work (opening a file:
// read, parsed, merged, resolved...), kept so that a benchmark can say where
// the time went without a profiler. Marks are milliseconds since Restart.
//
// Costs one clock read and one small string per mark; a load marks about ten.
// With MeasureMemory on, each mark also reads the resident size from /proc
// (tens of microseconds), so it is off unless asked for.
// One thread at a time (the user-interface thread in the load).

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kx {

class PhaseClock {
public:
  struct Mark {
    std::string Name;
    double Milliseconds = 0;
    std::int64_t ResidentBytes = -1; // -1: not measured
  };

  PhaseClock() : start_(std::chrono::steady_clock::now()) {}

  void Restart() {
    marks_.clear();
    start_ = std::chrono::steady_clock::now();
  }
  void MeasureMemory(bool on) noexcept { measureMemory_ = on; }
  void Stamp(std::string_view name) {
    const std::chrono::duration<double, std::milli> since =
        std::chrono::steady_clock::now() - start_;
    marks_.push_back({std::string(name), since.count(), measureMemory_ ? Resident() : -1});
  }
  const std::vector<Mark>& Marks() const noexcept { return marks_; }

private:
  static std::int64_t Resident() noexcept;

  std::chrono::steady_clock::time_point start_;
  std::vector<Mark> marks_;
  bool measureMemory_ = false;
};

} // namespace kx
