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

TEST(MarkerRecordsTest, LongTextsAreCut) {
  const std::string id(30, 'X');
  const std::string comment(300, 'c');
  const auto records = ReadMarkerRecords(CommentRecord(id, comment));
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].ID, std::string(22, 'X'));
  EXPECT_EQ(records[0].Comment, std::string(225, 'c'));
  TToDoItem item;
  item.Category = "A category too long";
  item.Created = "2024-01-02 10:00";
  const TToDoItem read = ReadMarkerRecords(ToDoRecord(item))[0].ToDo;
  EXPECT_EQ(read.Category.str(), "A category");
  EXPECT_EQ(read.Created.str(), "2024-01-");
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
