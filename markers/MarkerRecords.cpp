/*
 * Builds and parses the fixed 314-byte records of the marker state file. The writers fill a zeroed
 * record with length-prefixed short strings and single bytes, and put 'L' records before it when
 * an ID or text does not fit its field. ReadMarkerRecords walks the bytes one record at a time and
 * gathers 'L' pieces into a LongTexts until the next other record arrives. ReadFields then
 * completes that record's fields from the pieces, and the record keeps the gathered raw bytes so
 * it can be written back unchanged. MergeMarkerRecords joins the records of several files by
 * MarkerRecordKey, and the newest file wins.
 */
#include "markers/MarkerRecords.h"

#include <algorithm>
#include <cstdint>
#include <unordered_set>

#include "markers/MarkerText.h"
#include "search/match/TextRoutines.h"

namespace kx {

namespace {

// Field offsets of the 'T' record.
constexpr std::size_t kToDoReserved1 = 2, kToDoPerson = 13, kToDoReserved2 = 36, kToDoDone = 38,
                      kToDoText = 39, kToDoCreated = 265, kToDoModified = 274, kToDoChecked = 283,
                      kToDoReserved3 = 292, kToDoReserved4 = 301, kToDoCategory = 302;

// The 'L' record.
constexpr char kLongKind = 'L', kLongId = 'I', kLongText = 'C';
// kLongMore is 3 + 255, the byte just after the longest possible piece.
constexpr std::size_t kLongField = 1, kLongLength = 2, kLongPiece = 3, kLongMore = 258;
constexpr std::size_t kLongPieceMax = 255;

// The record must already be kMarkerRecordSize long: replace swaps kept.size() bytes for
// kept.size() bytes, so the size never changes. IDs and dates use the default set.
void PutShortString(std::string& record, std::size_t offset, std::size_t maxLength,
                    std::string_view text, FileCharacterSet set = FileCharacterSet::Windows1252) {
  const std::string_view kept = FitBytes(text, maxLength, set);
  record[offset] = static_cast<char>(kept.size());
  record.replace(offset + 1, kept.size(), kept);
}

std::string_view ShortString(std::string_view record, std::size_t offset, std::size_t maxLength) {
  // The length byte is capped so a bad byte cannot read past its field: 250 in the ID field at 1
  // yields only 22 characters.
  const std::size_t length =
      std::min<std::size_t>(static_cast<unsigned char>(record[offset]), maxLength);
  return record.substr(offset + 1, length);
}

std::string Trimmed(std::string_view record, std::size_t offset, std::size_t maxLength) {
  return std::string(Trim(ShortString(record, offset, maxLength)));
}

std::string NewRecord(char kind) {
  // Zero-filled, because unused bytes must be 0 and short strings are written over it.
  std::string record(kMarkerRecordSize, '\0');
  record[0] = kind;
  return record;
}

std::uint8_t Byte(std::string_view record, std::size_t offset) {
  return static_cast<std::uint8_t>(record[offset]);
}

// The 'L' records that carry text whole.
std::string LongRecords(char field, std::string_view text) {
  // Pieces are cut by bytes, not characters, which is harmless because the reader joins them
  // again. For example, a 300-byte text gives two records: 255 bytes with the more-flag 1, then 45
  // bytes with 0.
  std::string records;
  do {
    const std::string_view piece = text.substr(0, kLongPieceMax);
    text.remove_prefix(piece.size());
    std::string record = NewRecord(kLongKind);
    record[kLongField] = field;
    record[kLongLength] = static_cast<char>(piece.size());
    record.replace(kLongPiece, piece.size(), piece);
    record[kLongMore] = text.empty() ? 0 : 1;
    records += record;
  } while (!text.empty());
  return records;
}

std::string IdRecords(std::string_view id) {
  // An ID of exactly 22 bytes fits the field but still gets an 'L' record. That is what lets
  // readId treat a full field with no 'L' record as possibly cut.
  return id.size() >= kMarkerIdLength ? LongRecords(kLongId, id) : std::string();
}

// The 'L' texts gathered before a record.
struct LongTexts {
  std::string Id, Text;
  bool HasId = false, HasText = false;
  // The raw 'L' records, kept so they are written back in front of their record.
  std::string Bytes;
};

// The whole text when the 'L' records carry one that the cut field begins;
// otherwise the field as it is.
std::string Completed(bool has, const std::string& whole, std::string_view cut) {
  // The starts_with test rejects an 'L' text that does not belong to this field. With cut "abc",
  // whole "abcdef" gives "abcdef", but whole "xyz" gives "abc".
  return has && whole.starts_with(cut) ? whole : std::string(cut);
}

void ReadFields(std::string_view raw, const LongTexts& longs, MarkerRecord& record) {
  const auto readId = [&](std::size_t offset) {
    const std::string_view cut = ShortString(raw, offset, kMarkerIdLength);
    const bool whole = longs.HasId && longs.Id.starts_with(cut);
    // Only a full 22-byte field can hide a cut; a shorter ID is known to be whole.
    record.IdMayBeCut = !whole && cut.size() == kMarkerIdLength;
    return std::string(Trim(whole ? std::string_view(longs.Id) : cut));
  };
  if (record.Kind == 'U') {
    record.ID = readId(1);
    record.Comment =
        Completed(longs.HasText, longs.Text, ShortString(raw, 24, kMarkerCommentLength));
  } else if (record.Kind == '+') {
    record.ID = readId(1);
    record.Tagged = Byte(raw, 24) != 0;
    record.Bookmarked = Byte(raw, 25) != 0;
    record.Watched = Byte(raw, 26) != 0;
    record.ColorCode = Byte(raw, 27) <= 6 ? Byte(raw, 27) : 0;
  } else if (record.Kind == 'T') {
    TToDoItem& item = record.ToDo;
    item.Reserved1 = Trimmed(raw, kToDoReserved1, 10);
    item.PersonID = readId(kToDoPerson);
    // For 'T', ID is copied from PersonID so the store can look the person up; MarkerRecordKey
    // uses the bytes for 'T' instead.
    record.ID = item.PersonID.str();
    item.Reserved2 =
        static_cast<std::int16_t>(Byte(raw, kToDoReserved2) | Byte(raw, kToDoReserved2 + 1) << 8);
    item.Done = Byte(raw, kToDoDone) != 0;
    item.Text = std::string(Trim(
        Completed(longs.HasText, longs.Text, ShortString(raw, kToDoText, kMarkerCommentLength))));
    item.Created = Trimmed(raw, kToDoCreated, 8);
    item.Modified = Trimmed(raw, kToDoModified, 8);
    item.Checked = Trimmed(raw, kToDoChecked, 8);
    item.Reserved3 = Trimmed(raw, kToDoReserved3, 8);
    item.Reserved4 = Byte(raw, kToDoReserved4);
    item.Category = Trimmed(raw, kToDoCategory, 10);
  }
}

} // namespace

std::string CommentRecord(std::string_view id, std::string_view comment, FileCharacterSet set) {
  // FirstCharacters keeps at most 225 characters. In a multibyte set that can exceed 225 bytes;
  // the field then gets the byte-fitted cut, and the whole text goes into 'L' records.
  comment = FirstCharacters(comment, kMarkerCommentLength, set);
  std::string record = NewRecord('U');
  PutShortString(record, 1, kMarkerIdLength, id);
  PutShortString(record, 24, kMarkerCommentLength, comment, set);
  const std::string longText =
      comment.size() > kMarkerCommentLength ? LongRecords(kLongText, comment) : std::string();
  // The order matters: the reader applies the 'L' records gathered before a record to that record.
  return IdRecords(id) + longText + record;
}

std::string MarksRecord(std::string_view id, bool tagged, bool bookmarked, bool watched,
                        int colorCode) {
  std::string record = NewRecord('+');
  PutShortString(record, 1, kMarkerIdLength, id);
  record[24] = tagged ? 1 : 0;
  record[25] = bookmarked ? 1 : 0;
  record[26] = watched ? 1 : 0;
  // Only the low byte is stored; ReadFields reads any byte above 6 back as 0.
  record[27] = static_cast<char>(colorCode & 0xFF);
  return IdRecords(id) + record;
}

std::string ToDoRecord(const TToDoItem& item, FileCharacterSet set) {
  const std::string_view text = FirstCharacters(item.Text.view(), kMarkerCommentLength, set);
  std::string record = NewRecord('T');
  PutShortString(record, kToDoReserved1, 10, item.Reserved1.view(), set);
  PutShortString(record, kToDoPerson, kMarkerIdLength, item.PersonID.view());
  // Cast through uint16 so a negative value splits into its two's-complement bytes.
  const auto reserved2 = static_cast<std::uint16_t>(item.Reserved2);
  record[kToDoReserved2] = static_cast<char>(reserved2 & 0xFF);
  record[kToDoReserved2 + 1] = static_cast<char>(reserved2 >> 8);
  record[kToDoDone] = item.Done ? 1 : 0;
  PutShortString(record, kToDoText, kMarkerCommentLength, text, set);
  PutShortString(record, kToDoCreated, 8, item.Created.view());
  PutShortString(record, kToDoModified, 8, item.Modified.view());
  PutShortString(record, kToDoChecked, 8, item.Checked.view());
  PutShortString(record, kToDoReserved3, 8, item.Reserved3.view(), set);
  record[kToDoReserved4] = static_cast<char>(item.Reserved4);
  PutShortString(record, kToDoCategory, 10, item.Category.view(), set);
  const std::string longText =
      text.size() > kMarkerCommentLength ? LongRecords(kLongText, text) : std::string();
  // The 'L' texts come before the record they complete, as in CommentRecord.
  return IdRecords(item.PersonID.view()) + longText + record;
}

std::vector<MarkerRecord> ReadMarkerRecords(std::string_view bytes) {
  std::vector<MarkerRecord> records;
  records.reserve(bytes.size() / kMarkerRecordSize);
  LongTexts longs;
  bool continuing = false; // the last 'L' said another of its field follows
  char continuedField = 0;
  // The loop condition drops a trailing partial record. 'L' records with no record after them
  // never reach emplace_back.
  for (std::size_t at = 0; at + kMarkerRecordSize <= bytes.size(); at += kMarkerRecordSize) {
    const std::string_view raw = bytes.substr(at, kMarkerRecordSize);
    if (raw[0] == kLongKind) {
      const char field = raw[kLongField];
      const std::string_view piece =
          raw.substr(kLongPiece, std::min<std::size_t>(Byte(raw, kLongLength), kLongPieceMax));
      // A new text of a field begins unless the one before said it goes on.
      const bool goesOn = continuing && continuedField == field;
      if (field == kLongId) {
        if (!goesOn) longs.Id.clear();
        longs.Id += piece;
        longs.HasId = true;
      } else if (field == kLongText) {
        if (!goesOn) longs.Text.clear();
        longs.Text += piece;
        longs.HasText = true;
      }
      continuing = Byte(raw, kLongMore) != 0;
      continuedField = field;
      longs.Bytes += raw;
      continue;
    }
    MarkerRecord& record = records.emplace_back();
    record.Kind = raw[0];
    record.Bytes = longs.Bytes;
    record.Bytes += raw;
    ReadFields(raw, longs, record);
    // Reset so the gathered 'L' texts complete only the next record.
    longs = LongTexts();
    continuing = false;
  }
  return records;
}

std::string MarkerRecordKey(const MarkerRecord& record) {
  if (record.Kind == 'U' || record.Kind == '+')
    return std::string(1, record.Kind) + UpperCase(record.ID);
  return record.Bytes;
}

std::vector<MarkerRecord> MergeMarkerRecords(std::vector<std::vector<MarkerRecord>> newestFirst) {
  if (newestFirst.empty()) return {};
  // Every record of the newest file is kept, even two with the same key.
  std::vector<MarkerRecord> merged = std::move(newestFirst.front());
  std::unordered_set<std::string> seen;
  for (const MarkerRecord& record : merged)
    seen.insert(MarkerRecordKey(record));
  for (std::size_t file = 1; file < newestFirst.size(); ++file) {
    std::vector<std::string> keys;
    for (MarkerRecord& record : newestFirst[file]) {
      std::string key = MarkerRecordKey(record);
      if (seen.contains(key)) continue;
      keys.push_back(std::move(key));
      merged.push_back(std::move(record));
    }
    // Keys are added only after a whole older file is done, so duplicates within one older file
    // all survive, while later files skip them. For example, with newest {"+I1"} and older {"+i1",
    // "UI2"}, only "UI2" is appended.
    seen.insert(keys.begin(), keys.end());
  }
  return merged;
}

} // namespace kx
