#pragma once
// IdGenerator: the identifiers given to notes, sources, citations, events
// and attachments that have none in the file: a three-letter prefix and a
// ten-digit zero-padded serial, one counter per kind starting at 1.
//
// Owned by the Model and shared by the parse threads of one load: Next is
// safe from any thread (each kind has its own lock). The counters are reset
// when a file is closed, so each file numbers from 1.

#include "model/KString.h"

#include <array>
#include <cstdint>
#include <mutex>

namespace kx {

enum class IdKind { Note, Source, Citation, Event, Attachment };

class IdGenerator {
public:
  IdGenerator() = default;
  IdGenerator(const IdGenerator&) = delete;
  IdGenerator& operator=(const IdGenerator&) = delete;

  // "KXN", "KXS", "KXC", "KXE" or "KXA" and the next serial of that kind.
  KString Next(IdKind kind);
  void ResetIdentifierCounters();

private:
  struct Counter {
    std::mutex Lock;
    std::int32_t Value = 0;
  };
  std::array<Counter, 5> counters_;
};

} // namespace kx
