// The user comment file: how each line is split, and that the file is read
// as it stands.

#include <gtest/gtest.h>

#include "markers/UserCommentFile.h"
#include "tests/markers/MarkedFile.h"

namespace kx {
namespace {

// The ID before the first '@' is trimmed and matched without regard to case. The text after it is
// kept as it stands, later '@' signs and spaces included. Lines without '@' and unknown IDs are
// skipped. A bare line feed and a last line without an end are both read. A person not in the file
// keeps the comment already set.
TEST(UserCommentFileTest, LinesAreSplitAtTheFirstAt) {
  test::MarkedFile file;
  file.person("I4").UserComment = "kept";
  file.dir.write("marks.ged.UCL", "I1@Comment from the old file\r\n"
                                  " I2 @second@with at \r\n"
                                  "no at sign\r\n"
                                  "I99@nobody\r\n"
                                  "i3@lower-case ID\n"
                                  "I5@last line without an end");
  ReadUserComments(file.model(), file.gedcomPath, file.frontEnd, file.log);
  EXPECT_EQ(file.person("I1").UserComment, "Comment from the old file");
  EXPECT_EQ(file.person("I2").UserComment, "second@with at "); // untrimmed
  EXPECT_EQ(file.person("I3").UserComment, "lower-case ID");
  EXPECT_EQ(file.person("I4").UserComment, "kept");
  EXPECT_EQ(file.person("I5").UserComment, "last line without an end");
  EXPECT_TRUE(file.frontEnd.messages.empty());
}

// A missing .UCL file gives no message. A directory in its place is reported with its error number
// and text.
TEST(UserCommentFileTest, MissingIsSilentUnreadableIsReported) {
  test::MarkedFile file;
  ReadUserComments(file.model(), file.gedcomPath, file.frontEnd, file.log);
  EXPECT_TRUE(file.frontEnd.messages.empty());
  std::filesystem::create_directory(file.gedcomPath + ".UCL");
  ReadUserComments(file.model(), file.gedcomPath, file.frontEnd, file.log);
  ASSERT_EQ(file.frontEnd.messages.size(), 1u);
  EXPECT_EQ(file.frontEnd.messages[0], "Cannot open User Comment file: \r\n21:Is a directory");
}

} // namespace
} // namespace kx
