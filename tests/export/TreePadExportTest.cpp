/*
 * Tests the TreePad outline exports against golden files: the tree outline of the sample GEDCOM,
 * the notes outline under each tag choice, refused overwrites, and the escaping of note text that
 * would end a node. The fixture context writes into a temp folder with a fixed date, so the golden
 * files stay stable, and it records paths instead of opening them.
 */
#include "export/TreePadExport.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

#include "model/JNote.h"
#include "model/Model.h"
#include "tests/export/ExportFixture.h"

namespace kx::test {
namespace {

namespace fs = std::filesystem;

class TreePadExportTest : public ExportFixture {
protected:
  void SetUp() override { Open("family.ged"); }
  TreePadContext Context() {
    TreePadContext context{session.GetModel(), settings, frontEnd, gedcom, log};
    context.folder = dir.path();
    context.date = "01/02/2024";
    context.open = [this](const std::string& path) { opened.push_back(path); };
    return context;
  }
  std::vector<std::string> opened;
};

// The node ids run 1, 2, 3, ... and every "idnode://" link of the file
// leads to one of them.
void ExpectSoundOutline(const std::string& text) {
  // Each id line, found at the text's start or after CR LF, must carry the next number in order;
  // the numbers seen are kept so that every idnode link can be checked against them.
  std::set<int> ids;
  int expected = 1;
  const std::regex id("(^|\r\n)id=([0-9]+)\r\n");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), id); it != std::sregex_iterator();
       ++it, ++expected) {
    EXPECT_EQ(std::stoi((*it)[2]), expected);
    ids.insert(expected);
  }
  const std::regex link("idnode://([0-9]+)");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), link); it != std::sregex_iterator();
       ++it)
    EXPECT_TRUE(ids.count(std::stoi((*it)[1]))) << (*it)[0];
  // The first LF in the text must sit just after the first CR LF, so the first line end is CR LF.
  EXPECT_EQ(text.find_first_of('\n'), text.find("\r\n") + 1) << "lines end with CR LF";
}

// One tree from each root couple; Pierre (I4) is reached from his parents'
// tree and as Ann's husband, so he gets one node, a link node and a "see
// also" line; accents and braces are escaped in the RTF nodes.
TEST_F(TreePadExportTest, TreeOutlineMatchesItsGoldenFile) {
  fs::path written;
  ASSERT_EQ(ExportTreePad(Context(), &written), ExportOutcome::Written);
  EXPECT_EQ(written, dir.path() / "family.HJT");
  const std::string text = TempDir::read(written);
  ExpectGolden(text, "family.HJT");
  ExpectSoundOutline(text);
  EXPECT_EQ(frontEnd.statuses.back().text, "TreePad Export File Generated.");
  EXPECT_EQ(opened, std::vector<std::string>{written.string()});
  // Afterwards the partial name list holds the people who got a node.
  const Model& model = session.GetModel();
  // After the export, every person's OutlineNode is back at -1, and InPartial is set exactly for
  // those whose node text appears in the file.
  for (int i = 1; i < model.Individuals.Count(); ++i) {
    const JInd& person = *model.Individuals.Item(i);
    EXPECT_EQ(person.OutlineNode, -1) << person.ID.str();
    const std::string node =
        "This node is about " + person.GivenName.str() + " " + person.Surname.str() + " (depth:";
    EXPECT_EQ(person.InPartial, text.find(node) != std::string::npos) << person.ID.str();
  }
}

// All three choices write the same file name, so each pass replaces the previous output before it
// is compared with its own golden file.
TEST_F(TreePadExportTest, NotesOutlineMatchesItsGoldenFileForEachTagChoice) {
  Tag({"I1", "I5"});
  const std::vector<std::pair<TagChoice, const char*>> choices{
      {TagChoice::All, "family_Notes.HJT"},
      {TagChoice::TaggedOnly, "family_Notes_tagged.HJT"},
      {TagChoice::ExcludeTagged, "family_Notes_untagged.HJT"},
  };
  for (const auto& [choice, golden] : choices) {
    SCOPED_TRACE(golden);
    fs::path written;
    ASSERT_EQ(ExportNotesTreePad(Context(), choice, &written), ExportOutcome::Written);
    EXPECT_EQ(written, dir.path() / "family_Notes.HJT");
    ExpectGolden(TempDir::read(written), golden);
  }
  EXPECT_EQ(frontEnd.statuses.back().text, "TreePad Notes Export File Generated.");
}

TEST_F(TreePadExportTest, RefusedOverwriteLeavesTheOldFile) {
  dir.write("family.HJT", "old");
  dir.write("family_Notes.HJT", "old");
  // One Cancel answers each export's overwrite question, in the order the exports run.
  frontEnd.answers = {Answer::Cancel, Answer::Cancel};
  frontEnd.statuses.clear();
  EXPECT_EQ(ExportTreePad(Context()), ExportOutcome::Cancelled);
  EXPECT_EQ(ExportNotesTreePad(Context(), TagChoice::All), ExportOutcome::Cancelled);
  EXPECT_EQ(TempDir::read(dir.path() / "family.HJT"), "old");
  EXPECT_EQ(TempDir::read(dir.path() / "family_Notes.HJT"), "old");
  ASSERT_EQ(frontEnd.statuses.size(), 2u);
  EXPECT_EQ(frontEnd.statuses[0].text, "TreePad Export Cancelled.");
  EXPECT_EQ(frontEnd.statuses[1].text, "TreePad Notes Export Cancelled.");
  EXPECT_TRUE(opened.empty());
}

// Builds a one-person model without the fixture to check that note text cannot close its node.
TEST(TreePadNodeTest, NoTextEndsItsNodeEarly) {
  TempDir dir;
  RecordingFrontEnd frontEnd;
  Settings settings{frontEnd, dir.path() / "Kinvex.ini"};
  Model model;
  model.CreatePlaceholders();
  auto* person = new JInd;
  person->ID = "I1";
  person->GivenName = "Ann";
  model.Individuals.AddItem("I1", person);
  model.NavigationList.AddItem("I1", person);
  auto* note = new JNote("N1");
  // The note holds a lone CR and a line that starts with the node's end marker.
  note->Text = "first\r<end node> 5P9i0s8y19Z\nlast";
  model.Notes.AddItem("N1", note);
  person->Notes().AddItem("N1", note);
  const fs::path gedcom = dir.write("tiny.ged", "0 HEAD\r\n0 TRLR\r\n");
  TreePadContext context{model, settings, frontEnd, gedcom};
  context.date = "d";
  fs::path written;
  ASSERT_EQ(ExportNotesTreePad(context, TagChoice::All, &written), ExportOutcome::Written);
  const std::string text = TempDir::read(written);
  // The lone CR comes out as CR LF, the marker line gains a leading space so it no longer ends the
  // node, and only the final marker line does.
  EXPECT_NE(text.find("N1\r\nfirst\r\n <end node> 5P9i0s8y19Z\r\nlast\r\n \r\n<end node>"),
            std::string::npos)
      << text;
}

} // namespace
} // namespace kx::test
