// Splits every file of the shared corpus of real GEDCOM files that loads by
// a branch chosen by rule (the root of the deepest tree and all his
// descendants, tagged) and loads the new file again through the same open
// sequence: it must hold exactly the tagged people, raise no invalid-pointer
// message, and every pointer in it must have its record. Skipped when the
// corpus is absent.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "browse/order/FamilyLinks.h"
#include "export/GedcomSplit.h"
#include "export/SplitCommand.h"
#include "gedcom/GedcomReader.h"
#include "model/Model.h"
#include "search/match/TextRoutines.h"
#include "tests/export/ExportFixture.h"
#include "tests/support/CorpusFolder.h"
#include "trees/BuildDescendantList.h"

namespace kx::test {
namespace {

namespace fs = std::filesystem;

// The root whose tree is deepest (the first in ID order of equals), or the
// first person when the statistics found no root.
JInd* ChosenRoot(const Model& model) {
  JInd* best = nullptr;
  for (int i = 1; i < model.Individuals.Count(); ++i) {
    JInd* person = model.Individuals.Item(i);
    if (!person || person->ParentFamilyID != "0") continue;
    if (!best || person->TreeDepth > best->TreeDepth) best = person;
  }
  return best ? best : model.Individuals.Count() > 1 ? model.Individuals.Item(1) : nullptr;
}

// The root and his descendants tagged; their number.
int TagBranch(JInd& root) {
  TreeList list;
  BuildDescendantList(root, list, {});
  std::unordered_set<JInd*> tagged;
  for (const JTreeInfo& entry : list.Entries()) {
    // A child pointer that leads nowhere lists the placeholder, who is
    // nobody to tag.
    if (IsPlaceholder(entry.Person)) continue;
    entry.Person->Tagged = true;
    tagged.insert(entry.Person);
  }
  FreeTreeList(list);
  return static_cast<int>(tagged.size());
}

// Pointers of the file whose record it does not hold.
std::vector<std::string> DanglingPointers(const fs::path& file) {
  RecordingFrontEnd quiet;
  GedcomReader reader(quiet);
  EXPECT_TRUE(reader.ReadGedcomFile(file.string())) << file;
  std::set<std::string> ids;
  for (const auto& group : reader.RecordGroups)
    if (!group->RecordID().empty()) ids.insert(UpperCase(group->RecordID()));
  std::vector<std::string> dangling;
  for (const auto& group : reader.RecordGroups)
    for (int i = 1; i < group->Count(); ++i) {
      const std::string_view pointer = PointerOfValue(group->Get(i).Value);
      if (!pointer.empty() && !ids.count(UpperCase(pointer)))
        dangling.push_back(std::string(group->RecordID()) + ": " + std::string(pointer));
    }
  return dangling;
}

TEST(SplitCorpusTest, EveryBranchLoadsAgainWithEveryPointerInPlace) {
  const fs::path corpus = CorpusFolder();
  if (!fs::is_directory(corpus)) GTEST_SKIP() << "no corpus at " << corpus;
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(corpus))
    if (entry.is_regular_file()) files.push_back(entry.path());
  std::sort(files.begin(), files.end());

  TempDir dir;
  RecordingFrontEnd frontEnd;
  Settings settings{frontEnd, dir.path() / "Kinvex.ini"};
  DebugLog log{(dir.path() / "Kinvex.log").string()};
  FileSession session{frontEnd, settings, log};
  // The tags set here are the test's own: nothing goes beside the corpus.
  session.MarkerState().WritesEnabled = false;
  const fs::path out = dir.path() / "branch.ged";
  int split = 0, people = 0;
  for (const fs::path& file : files) {
    SCOPED_TRACE(file.filename().string());
    session.CloseGedcomFile();
    if (!session.OpenGedcomFile(file.string())) continue;
    session.WaitForBackgroundThreads();
    JInd* root = ChosenRoot(session.GetModel());
    if (!root) continue;
    const int tagged = TagBranch(*root);
    SplitContext context{session.GetModel(), settings, frontEnd, file, log};
    ASSERT_EQ(SplitToFile(context, out), ExportOutcome::Written);
    session.CloseGedcomFile();

    frontEnd.messages.clear();
    ASSERT_TRUE(session.OpenGedcomFile(out.string()));
    EXPECT_EQ(session.GetModel().Individuals.Count() - 1, tagged);
    for (const std::string& message : frontEnd.messages)
      EXPECT_EQ(message.find("Invalid pointer"), std::string::npos) << message;
    EXPECT_EQ(DanglingPointers(out), std::vector<std::string>{});
    ++split;
    people += tagged;
    session.CloseGedcomFile();
  }
  RecordProperty("files", split);
  RecordProperty("people", people);
  EXPECT_GT(split, 0);
}

} // namespace
} // namespace kx::test
