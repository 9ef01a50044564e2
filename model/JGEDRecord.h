#pragma once
// JGEDRecord: one GEDCOM line as the record parsers see it, handed out by
// value from its record group (JGEDList::Get).
//
// The text fields are views into the group's own text buffer: they stay valid
// until the group gets a new line (Add), is cleared, releases its storage or
// is destroyed. Deleting lines leaves the views of the other lines valid.
// Copy a field into a string or KString to keep it longer.

#include <cstdint>
#include <string_view>

namespace kx {

struct JGEDRecord {
  std::uint8_t Level = 0; // 0-99
  bool IsCustom = false;  // tag begins with "_", or the line lies beneath such a line
  std::string_view Tag;
  std::string_view Value;     // the rest of the line after the tag
  std::string_view RecordID;  // identifier of the enclosing level-0 record, without "@"
  std::string_view ParentTag; // tag of the most recent level-1 line, for levels 2 and deeper
  std::string_view Pointer;   // for a value "@xref@": xref; else empty
  std::string_view RawLine;   // the line as read; kept only when the reader is asked to
};

} // namespace kx
