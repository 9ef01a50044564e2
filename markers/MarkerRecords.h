#pragma once
// The records of the marker state file (GEDCOM path + ".KX"): fixed
// records of 314 bytes, no header, the first byte giving the kind.
//   'U' a user comment: ID (short string of at most 22) at 1, comment (at
//       most 225 bytes) at 24.
//   '+' the markers: ID at 1, then one byte each for tagged, bookmarked,
//       watched and the colour code at 24 to 27.
//   'T' a to-do item: the fields of TToDoItem at fixed offsets.
//   'L' a long text of ours, completing the record that follows it: at 1
//       the field ('I' its ID, 'C' its comment or to-do text), at 2 the
//       length of this piece (at most 255), the piece at 3, and at 258 a 1
//       when another 'L' of the same field follows. Readers that know only
//       the first three kinds skip it and see the cut texts.
// A short string is a length byte and the characters, the field being one
// wider than the longest text; unused bytes are 0, longer texts are cut
// between characters. An ID that fills its field (22 bytes or more) is
// always written whole in 'L' records too, so that a 22-byte ID without
// them is known to come from a writer that may have cut it. Comments and
// to-do texts keep at most 225 characters; those longer than the field's
// 225 bytes are written whole in 'L' records.
// Pure; any thread.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "gedcom/FileCharacterSet.h"
#include "model/TToDoItem.h"

namespace kx {

inline constexpr std::size_t kMarkerRecordSize = 314;
inline constexpr std::size_t kMarkerIdLength = 22;
inline constexpr std::size_t kMarkerCommentLength = 225; // characters, and bytes of the field

// One record as read: its kind, its bytes unchanged (with the 'L' records
// before it: to be written back as they were) and its fields, texts trimmed.
struct MarkerRecord {
  char Kind = 0;
  std::string Bytes;
  std::string ID;                                           // 'U', '+'
  bool IdMayBeCut = false;                                  // 22 bytes, no 'L' to say it is whole
  std::string Comment;                                      // 'U'
  bool Tagged = false, Bookmarked = false, Watched = false; // '+'
  int ColorCode = 0;                                        // '+': a byte above 6 counts as 0
  TToDoItem ToDo;                                           // 'T'
};

// Each returns the record with the 'L' records it needs before it.
std::string CommentRecord(std::string_view id, std::string_view comment,
                          FileCharacterSet set = FileCharacterSet::Windows1252);
std::string MarksRecord(std::string_view id, bool tagged, bool bookmarked, bool watched,
                        int colorCode);
std::string ToDoRecord(const TToDoItem& item, FileCharacterSet set = FileCharacterSet::Windows1252);

// Every whole record of the file's bytes, in order, 'L' records folded into
// the record they complete; a trailing partial record, and 'L' records with
// nothing after them, are left out.
std::vector<MarkerRecord> ReadMarkerRecords(std::string_view bytes);

// The key under which two files' records of the same thing meet: kind and
// ID for 'U' and '+', the bytes for everything else.
std::string MarkerRecordKey(const MarkerRecord& record);

// The records of several files of the same GEDCOM file, newest file first:
// every record of the newest, then each record of an older file whose key
// no newer file has. In that order.
std::vector<MarkerRecord> MergeMarkerRecords(std::vector<std::vector<MarkerRecord>> newestFirst);

} // namespace kx
