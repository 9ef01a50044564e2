#pragma once
// The records of the marker state file (GEDCOM path + ".KX"): fixed
// records of 314 bytes, no header, the first byte giving the kind.
//   'U' a user comment: ID (short string of at most 22) at 1, comment (at
//       most 225) at 24.
//   '+' the markers: ID at 1, then one byte each for tagged, bookmarked,
//       watched and the colour code at 24 to 27.
//   'T' a to-do item: the fields of TToDoItem at fixed offsets.
// A short string is a length byte and the characters, the field being one
// wider than the longest text; unused bytes are 0, longer texts are cut.
// Pure; any thread.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "model/TToDoItem.h"

namespace kx {

inline constexpr std::size_t kMarkerRecordSize = 314;
inline constexpr std::size_t kMarkerIdLength = 22;
inline constexpr std::size_t kMarkerCommentLength = 225;

// One record as read: its kind, its bytes unchanged (to be written back as
// they were) and its fields, texts trimmed.
struct MarkerRecord {
  char Kind = 0;
  std::string Bytes;
  std::string ID;                                           // 'U', '+'
  std::string Comment;                                      // 'U'
  bool Tagged = false, Bookmarked = false, Watched = false; // '+'
  int ColorCode = 0;                                        // '+': a byte above 6 counts as 0
  TToDoItem ToDo;                                           // 'T'
};

std::string CommentRecord(std::string_view id, std::string_view comment);
std::string MarksRecord(std::string_view id, bool tagged, bool bookmarked, bool watched,
                        int colorCode);
std::string ToDoRecord(const TToDoItem& item);

// Every whole record of the file's bytes, in order; a trailing partial
// record is ignored.
std::vector<MarkerRecord> ReadMarkerRecords(std::string_view bytes);

} // namespace kx
