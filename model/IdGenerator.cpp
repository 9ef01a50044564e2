#include "model/IdGenerator.h"

#include <cstdio>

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
  char text[32];
  std::snprintf(text, sizeof text, "%s%.*d", PrefixOf(kind), 10, static_cast<int>(serial));
  return KString(std::string_view(text));
}

void IdGenerator::ResetIdentifierCounters() {
  for (Counter& counter : counters_) {
    std::lock_guard<std::mutex> hold(counter.Lock);
    counter.Value = 0;
  }
}

} // namespace kx
