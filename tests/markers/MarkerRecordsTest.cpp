// The fixed records of the marker state file: field places, cut texts and
// the bytes a reader must not trust.

#include <gtest/gtest.h>

#include "markers/MarkerRecords.h"

namespace kx {
namespace {

TEST(MarkerRecordsTest, FieldsSitAtTheirOffsets) {
  const std::string comment = CommentRecord("I1", "Hello");
  ASSERT_EQ(comment.size(), kMarkerRecordSize);
  EXPECT_EQ(comment.substr(0, 4), std::string("U\x02I1", 4));
  EXPECT_EQ(comment.substr(24, 6), std::string("\x05Hello", 6));
  EXPECT_EQ(comment.find_first_not_of('\0', 30), std::string::npos);

  const std::string marks = MarksRecord("I22", true, false, true, 6);
  EXPECT_EQ(marks.substr(0, 5), std::string("+\x03I22", 5));
  EXPECT_EQ(marks.substr(24, 4), std::string("\x01\x00\x01\x06", 4));
  EXPECT_EQ(marks.find_first_not_of('\0', 28), std::string::npos);

  TToDoItem item;
  item.Reserved1 = "R1";
  item.PersonID = "I7";
  item.Reserved2 = 0x1234;
  item.Done = true;
  item.Text = "Write";
  item.Created = "20240102";
  item.Modified = "20240103";
  item.Checked = "20240104";
  item.Reserved3 = "R3";
  item.Reserved4 = 9;
  item.Category = "Letters";
  const std::string todo = ToDoRecord(item);
  ASSERT_EQ(todo.size(), kMarkerRecordSize);
  EXPECT_EQ(todo.substr(0, 5), std::string("T\0\x02R1", 5));
  EXPECT_EQ(todo.substr(13, 3), std::string("\x02I7", 3));
  EXPECT_EQ(todo.substr(36, 3), std::string("\x34\x12\x01", 3));
  EXPECT_EQ(todo.substr(39, 6), std::string("\x05Write", 6));
  EXPECT_EQ(todo.substr(265, 9), std::string("\x08"
                                             "20240102",
                                             9));
  EXPECT_EQ(todo.substr(274, 9), std::string("\x08"
                                             "20240103",
                                             9));
  EXPECT_EQ(todo.substr(283, 9), std::string("\x08"
                                             "20240104",
                                             9));
  EXPECT_EQ(todo.substr(292, 3), std::string("\x02R3", 3));
  EXPECT_EQ(todo[301], 9);
  EXPECT_EQ(todo.substr(302, 8), std::string("\x07Letters", 8));
  EXPECT_EQ(todo[313], 0);

  const auto records = ReadMarkerRecords(comment + marks + todo);
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].ID, "I1");
  EXPECT_EQ(records[0].Comment, "Hello");
  EXPECT_TRUE(records[1].Tagged && records[1].Watched && !records[1].Bookmarked);
  EXPECT_EQ(records[1].ColorCode, 6);
  const TToDoItem& read = records[2].ToDo;
  EXPECT_EQ(ToDoRecord(read), todo); // every field, the reserved ones too
}

// IDs of any length come back whole: those that fill the field are also
// written in 'L' records, which the reader folds into the record.
TEST(MarkerRecordsTest, IdsOfAnyLengthComeBackWhole) {
  for (const std::size_t length : {1, 20, 21, 22, 23, 200, 255, 256, 600}) {
    SCOPED_TRACE(length);
    std::string id(length, 'X');
    id[0] = 'P';
    TToDoItem item;
    item.PersonID = id;
    item.Text = "Ask";
    const std::string bytes =
        CommentRecord(id, "Hello") + MarksRecord(id, true, true, false, 2) + ToDoRecord(item);
    const std::size_t longRecords = length < 22 ? 0 : (length + 254) / 255;
    EXPECT_EQ(bytes.size(), kMarkerRecordSize * 3 * (1 + longRecords));
    const auto records = ReadMarkerRecords(bytes);
    ASSERT_EQ(records.size(), 3u);
    for (const MarkerRecord& record : records) {
      EXPECT_EQ(record.ID, id);
      EXPECT_FALSE(record.IdMayBeCut);
      EXPECT_EQ(record.Bytes.size(), kMarkerRecordSize * (1 + longRecords));
    }
    EXPECT_EQ(records[0].Comment, "Hello");
    EXPECT_EQ(records[2].ToDo.PersonID.str(), id);
    // The old reader's view: the record itself holds the first 22 bytes.
    const std::string own = bytes.substr(kMarkerRecordSize * longRecords, kMarkerRecordSize);
    EXPECT_EQ(own.substr(1, 1 + std::min<std::size_t>(length, 22)),
              static_cast<char>(std::min<std::size_t>(length, 22)) + id.substr(0, 22));
  }
}

TEST(MarkerRecordsTest, ACutIdIsKnownForOne) {
  // A record of 22 bytes of ID and nothing to say it is whole: an earlier
  // writer may have cut it. 'L' records that do not begin with the cut ID
  // belong to nothing.
  std::string cut = MarksRecord("PERSON_ABCDEFGHIJKLMNOPQ", false, false, true, 0);
  cut.erase(0, kMarkerRecordSize);
  const std::string stray =
      MarksRecord("SOMEBODY_ELSE_ENTIRELY_1", false, false, true, 0).substr(0, kMarkerRecordSize);
  const auto records = ReadMarkerRecords(cut + stray + cut);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].ID, "PERSON_ABCDEFGHIJKLMNO");
  EXPECT_TRUE(records[0].IdMayBeCut);
  EXPECT_EQ(records[1].ID, "PERSON_ABCDEFGHIJKLMNO");
  EXPECT_TRUE(records[1].IdMayBeCut);
  EXPECT_EQ(records[1].Bytes.size(), 2 * kMarkerRecordSize); // written back with the stray
}

// Comments and to-do texts keep 225 characters, cut between characters; the
// record's field holds the start that fits in its 225 bytes, whole
// characters only, and 'L' records hold the rest.
TEST(MarkerRecordsTest, TextsAreCutBetweenCharacters) {
  const std::string e = "\xC3\xA9"; // é in UTF-8
  const std::string anselE = "\xE2"
                             "e"; // é in ANSEL: the mark, then the letter
  std::string repeated[3];
  for (int i = 0; i < 300; ++i) {
    repeated[0] += e;
    repeated[1] += anselE;
    repeated[2] += '\xE9'; // é in Windows-1252
  }
  struct Case {
    const char* name;
    FileCharacterSet set;
    const std::string& text;
    std::size_t characterBytes;
  };
  const Case cases[] = {
      {"UTF-8", FileCharacterSet::Utf8, repeated[0], 2},
      {"ANSEL", FileCharacterSet::Ansel, repeated[1], 2},
      {"Windows-1252", FileCharacterSet::Windows1252, repeated[2], 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TToDoItem item;
    item.PersonID = "I1";
    item.Text = c.text;
    const auto records =
        ReadMarkerRecords(CommentRecord("I1", c.text, c.set) + ToDoRecord(item, c.set));
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].Comment, c.text.substr(0, 225 * c.characterBytes));
    EXPECT_EQ(records[1].ToDo.Text.str(), c.text.substr(0, 225 * c.characterBytes));
    // What a reader that skips 'L' records finds: whole characters.
    const std::string own = records[0].Bytes.substr(records[0].Bytes.size() - kMarkerRecordSize);
    const auto length = static_cast<unsigned char>(own[24]);
    EXPECT_EQ(length % c.characterBytes, 0u);
    EXPECT_GT(length, 225 - c.characterBytes);
    EXPECT_EQ(own.substr(25, length), c.text.substr(0, length));
  }
  TToDoItem item;
  item.Category = "A category too long";
  item.Created = "2024-01-02 10:00";
  const TToDoItem read = ReadMarkerRecords(ToDoRecord(item))[0].ToDo;
  EXPECT_EQ(read.Category.str(), "A category");
  EXPECT_EQ(read.Created.str(), "2024-01-");
}

TEST(MarkerRecordsTest, MergingKeepsTheNewerRecordOfAPerson) {
  const auto newer =
      ReadMarkerRecords(MarksRecord("I1", false, false, true, 1) + CommentRecord("I2", "newer") +
                        std::string("Q") + std::string(kMarkerRecordSize - 1, 'q'));
  const auto older = ReadMarkerRecords(MarksRecord("i1", false, false, false, 5) +
                                       CommentRecord("I2", "older") + CommentRecord("I3", "only") +
                                       std::string("Q") + std::string(kMarkerRecordSize - 1, 'q'));
  const auto merged = MergeMarkerRecords({newer, older});
  ASSERT_EQ(merged.size(), 4u);
  EXPECT_EQ(merged[0].ColorCode, 1);
  EXPECT_EQ(merged[1].Comment, "newer");
  EXPECT_EQ(merged[2].Kind, 'Q'); // the same unknown record once
  EXPECT_EQ(merged[3].Comment, "only");
}

TEST(MarkerRecordsTest, BytesOutsideTheRulesAreTamed) {
  std::string marks = MarksRecord("I1", false, false, false, 0);
  marks[27] = 7; // no such colour code
  std::string lying = CommentRecord("I2", "short");
  lying[1] = static_cast<char>(200); // a length past the field
  lying[24] = static_cast<char>(255);
  const std::string partial = MarksRecord("I3", true, true, true, 1).substr(0, 100);

  const auto records = ReadMarkerRecords(marks + lying + partial);
  ASSERT_EQ(records.size(), 2u); // the partial record at the end is ignored
  EXPECT_EQ(records[0].ColorCode, 0);
  EXPECT_EQ(records[1].ID, "I2"); // read to the end of its field, the padding trimmed
  EXPECT_EQ(records[1].Comment.size(), 225u);
  EXPECT_TRUE(ReadMarkerRecords(partial).empty());
}

} // namespace
} // namespace kx
