#include "markers/MarkerRecords.h"

#include <algorithm>
#include <cstdint>

#include "search/match/TextRoutines.h"

namespace kx {

namespace {

// Field offsets of the 'T' record.
constexpr std::size_t kToDoReserved1 = 2, kToDoPerson = 13, kToDoReserved2 = 36, kToDoDone = 38,
                      kToDoText = 39, kToDoCreated = 265, kToDoModified = 274, kToDoChecked = 283,
                      kToDoReserved3 = 292, kToDoReserved4 = 301, kToDoCategory = 302;

void PutShortString(std::string& record, std::size_t offset, std::size_t maxLength,
                    std::string_view text) {
  const std::size_t length = std::min(text.size(), maxLength);
  record[offset] = static_cast<char>(length);
  record.replace(offset + 1, length, text.substr(0, length));
}

std::string_view ShortString(std::string_view record, std::size_t offset, std::size_t maxLength) {
  const std::size_t length =
      std::min<std::size_t>(static_cast<unsigned char>(record[offset]), maxLength);
  return record.substr(offset + 1, length);
}

std::string Trimmed(std::string_view record, std::size_t offset, std::size_t maxLength) {
  return std::string(Trim(ShortString(record, offset, maxLength)));
}

std::string NewRecord(char kind) {
  std::string record(kMarkerRecordSize, '\0');
  record[0] = kind;
  return record;
}

std::uint8_t Byte(std::string_view record, std::size_t offset) {
  return static_cast<std::uint8_t>(record[offset]);
}

} // namespace

std::string CommentRecord(std::string_view id, std::string_view comment) {
  std::string record = NewRecord('U');
  PutShortString(record, 1, kMarkerIdLength, id);
  PutShortString(record, 24, kMarkerCommentLength, comment);
  return record;
}

std::string MarksRecord(std::string_view id, bool tagged, bool bookmarked, bool watched,
                        int colorCode) {
  std::string record = NewRecord('+');
  PutShortString(record, 1, kMarkerIdLength, id);
  record[24] = tagged ? 1 : 0;
  record[25] = bookmarked ? 1 : 0;
  record[26] = watched ? 1 : 0;
  record[27] = static_cast<char>(colorCode & 0xFF);
  return record;
}

std::string ToDoRecord(const TToDoItem& item) {
  std::string record = NewRecord('T');
  PutShortString(record, kToDoReserved1, 10, item.Reserved1.view());
  PutShortString(record, kToDoPerson, kMarkerIdLength, item.PersonID.view());
  const auto reserved2 = static_cast<std::uint16_t>(item.Reserved2);
  record[kToDoReserved2] = static_cast<char>(reserved2 & 0xFF);
  record[kToDoReserved2 + 1] = static_cast<char>(reserved2 >> 8);
  record[kToDoDone] = item.Done ? 1 : 0;
  PutShortString(record, kToDoText, kMarkerCommentLength, item.Text.view());
  PutShortString(record, kToDoCreated, 8, item.Created.view());
  PutShortString(record, kToDoModified, 8, item.Modified.view());
  PutShortString(record, kToDoChecked, 8, item.Checked.view());
  PutShortString(record, kToDoReserved3, 8, item.Reserved3.view());
  record[kToDoReserved4] = static_cast<char>(item.Reserved4);
  PutShortString(record, kToDoCategory, 10, item.Category.view());
  return record;
}

std::vector<MarkerRecord> ReadMarkerRecords(std::string_view bytes) {
  std::vector<MarkerRecord> records;
  records.reserve(bytes.size() / kMarkerRecordSize);
  for (std::size_t at = 0; at + kMarkerRecordSize <= bytes.size(); at += kMarkerRecordSize) {
    const std::string_view raw = bytes.substr(at, kMarkerRecordSize);
    MarkerRecord& record = records.emplace_back();
    record.Kind = raw[0];
    record.Bytes = std::string(raw);
    if (record.Kind == 'U') {
      record.ID = Trimmed(raw, 1, kMarkerIdLength);
      record.Comment = std::string(ShortString(raw, 24, kMarkerCommentLength));
    } else if (record.Kind == '+') {
      record.ID = Trimmed(raw, 1, kMarkerIdLength);
      record.Tagged = Byte(raw, 24) != 0;
      record.Bookmarked = Byte(raw, 25) != 0;
      record.Watched = Byte(raw, 26) != 0;
      record.ColorCode = Byte(raw, 27) <= 6 ? Byte(raw, 27) : 0;
    } else if (record.Kind == 'T') {
      TToDoItem& item = record.ToDo;
      item.Reserved1 = Trimmed(raw, kToDoReserved1, 10);
      item.PersonID = Trimmed(raw, kToDoPerson, kMarkerIdLength);
      item.Reserved2 =
          static_cast<std::int16_t>(Byte(raw, kToDoReserved2) | Byte(raw, kToDoReserved2 + 1) << 8);
      item.Done = Byte(raw, kToDoDone) != 0;
      item.Text = Trimmed(raw, kToDoText, kMarkerCommentLength);
      item.Created = Trimmed(raw, kToDoCreated, 8);
      item.Modified = Trimmed(raw, kToDoModified, 8);
      item.Checked = Trimmed(raw, kToDoChecked, 8);
      item.Reserved3 = Trimmed(raw, kToDoReserved3, 8);
      item.Reserved4 = Byte(raw, kToDoReserved4);
      item.Category = Trimmed(raw, kToDoCategory, 10);
    }
  }
  return records;
}

} // namespace kx
