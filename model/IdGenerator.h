#pragma once
// IdGenerator: the identifiers given to notes, sources, citations, events
// and attachments that have none in the file: a three-letter prefix and a
// ten-digit zero-padded serial, one counter per kind starting at 1.
//
// A load numbers them in file order whatever thread parses which record
// group: each parse thread has a generator of its own, restarted for every
// group, and the merge shifts each group's serials by the numbers the groups
// before it in the file used (ShiftSerial). So the same file always gets the
// same identifiers, the same as one thread would give, and each opened file
// numbers from 1.
//
// Not shared: one thread at a time.

#include "model/KString.h"

#include <array>
#include <cstdint>

namespace kx {

enum class IdKind { Note, Source, Citation, Event, Attachment };

// One number per IdKind, in the order of the enum.
using IdCounts = std::array<std::int32_t, 5>;

class IdGenerator {
public:
  IdGenerator() = default;
  IdGenerator(const IdGenerator&) = delete;
  IdGenerator& operator=(const IdGenerator&) = delete;

  // "KXN", "KXS", "KXC", "KXE" or "KXA" and the next serial of that kind.
  KString Next(IdKind kind);
  // How many identifiers of each kind were made since the last reset.
  const IdCounts& Issued() const noexcept { return counters_; }
  void ResetIdentifierCounters() noexcept { counters_ = {}; }

  // Adds offsets[kind] to the serial of a generated identifier, in place.
  // Returns false, changing nothing, for a text not of the generated form.
  static bool ShiftSerial(KString& id, const IdCounts& offsets) noexcept;

private:
  IdCounts counters_{};
};

} // namespace kx
