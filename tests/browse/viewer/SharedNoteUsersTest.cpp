// A GEDCOM 7 shared note is a note like any other: the viewer lists who
// uses it.

#include <gtest/gtest.h>

#include "browse/viewer/UsedByIndex.h"
#include "gedcom/LoadPipeline.h"
#include "model/JInd.h"
#include "tests/support/RecordingFrontEnd.h"
#include "tests/support/TempDir.h"

namespace kx {
namespace {

TEST(SharedNoteUsers, BothPeopleUseTheSharedNote) {
  test::TempDir dir;
  test::RecordingFrontEnd frontEnd;
  Settings settings{frontEnd, dir.path() / "Kinvex.ini"};
  DebugLog log{(dir.path() / "Kinvex.log").string()};
  LoadPipeline pipeline{frontEnd, settings, log};
  ASSERT_TRUE(pipeline.LoadFile(std::string(KINVEX_TEST_DATA) + "/gedcom7/today7.ged"));
  pipeline.WaitForBackgroundThreads();
  const UsedByIndex index(pipeline.GetModel());
  std::vector<std::string> lines;
  for (const JInd* person : index.NoteUsers("N1"))
    lines.push_back(UsedByLine(*person));
  EXPECT_EQ(lines, (std::vector<std::string>{"Anna Berg [I1]", "Karl Berg [I2]"}));
}

} // namespace
} // namespace kx
