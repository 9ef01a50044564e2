// A person of a GEDCOM 7 file in the panel: the shared note among the
// notes, what did not happen and the identifiers of other systems on the
// Other tab, the date with its phrase, the attachments by record and URI.

#include "browse/ComposePanel.h"

#include "gedcom/LoadPipeline.h"
#include "tests/browse/BrowseFixture.h"

namespace kx::test {
namespace {

class Gedcom7PanelTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(pipeline.LoadFile(std::string(KINVEX_TEST_DATA) + "/gedcom7/today7.ged"));
    pipeline.WaitForBackgroundThreads();
    session.FileOpened();
    ASSERT_TRUE(session.GoToPersonID("I1", WindowTarget::Main));
  }
  const PanelContent& panel() { return session.Main().Panel(); }
  std::string EventID(int index) {
    return pipeline.GetModel().Individuals.ItemOf("I1")->Events().Item(index)->ID.str();
  }

  TempDir dir;
  RecordingFrontEnd frontEnd;
  Settings settings{frontEnd, dir.path() / "Kinvex.ini"};
  DebugLog log{(dir.path() / "Kinvex.log").string()};
  LoadPipeline pipeline{frontEnd, settings, log};
  JStateChange changes;
  BrowseSession session{pipeline.GetModel(), settings, frontEnd, changes};
};

TEST_F(Gedcom7PanelTest, SharedNotesAssertionsAndIdentifiers) {
  EXPECT_EQ(panel().Born, "JULIAN 12 JAN 1700 (Twelfth Night, old style) ");
  EXPECT_EQ(panel().Died, "shortly after the war ");
  EXPECT_EQ(panel().Notes, (std::vector<std::string>{
                               "The Berg family came from Dalarna.\r\nBoth lived in Uppsala.", " ",
                               "@Anna's own words\r\nsecond line", " "}));
  EXPECT_EQ(panel().Other, (std::vector<std::string>{
                               EventID(0) + " External identifier",
                               "Text: 123-456",
                               "Text2: https://www.example.org/tree",
                               " ",
                               EventID(1) + " Residence",
                               "Date1: FROM 1720 TO 1730",
                               "Place1: Uppsala",
                               " ",
                               EventID(2) + " Event",
                               "Text: Emigration wish",
                               "Date1: BET 1740 AND 1745",
                               " ",
                               EventID(3) + " Did not happen",
                               "Text: Marriage",
                               "Date1: TO 1760",
                               " ",
                           }));
  std::vector<std::string> attachments;
  for (const AttachmentItem& item : panel().Attachments)
    attachments.push_back(item.Text);
  EXPECT_EQ(attachments,
            (std::vector<std::string>{"Portrait of Anna", "Anna on the web", "A letter"}));
  // The marriage tab says what the family did not do, too.
  EXPECT_NE(std::find(panel().Marriages.begin(), panel().Marriages.end(), "    Text: Divorce"),
            panel().Marriages.end());
}

} // namespace
} // namespace kx::test
