#include "model/IdGenerator.h"

#include <cstring>

namespace kx {
namespace {

const char* PrefixOf(IdKind kind) {
  switch (kind) {
  case IdKind::Note:
    return "KXN";
  case IdKind::Source:
    return "KXS";
  case IdKind::Citation:
    return "KXC";
  case IdKind::Event:
    return "KXE";
  case IdKind::Attachment:
    return "KXA";
  }
  return "KX?";
}

} // namespace

KString IdGenerator::Next(IdKind kind) {
  Counter& counter = counters_[static_cast<size_t>(kind)];
  std::int32_t serial = 0;
  {
    std::lock_guard<std::mutex> hold(counter.Lock);
    serial = ++counter.Value;
  }
  // "%.*d" with precision 10, written by hand: this runs millions of times.
  char text[16];
  std::memcpy(text, PrefixOf(kind), 3);
  auto value = static_cast<std::uint32_t>(serial);
  for (int i = 12; i >= 3; --i) {
    text[i] = static_cast<char>('0' + value % 10);
    value /= 10;
  }
  return KString(std::string_view(text, 13));
}

void IdGenerator::ResetIdentifierCounters() {
  for (Counter& counter : counters_) {
    std::lock_guard<std::mutex> hold(counter.Lock);
    counter.Value = 0;
  }
}

} // namespace kx
