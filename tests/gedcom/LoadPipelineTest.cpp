#include "gedcom/LoadPipeline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include <memory>
#include <string>
#include <vector>

#include "model/JSour.h"
#include "model/JSourCite.h"
#include "tests/support/RecordingFrontEnd.h"
#include "tests/support/TempDir.h"

namespace kx {
namespace {

using Status = test::RecordingFrontEnd::Status;

// A file: the header, the records given (each a level-0 line with its
// subordinate lines, separated by "\n"), the trailer; lines end in CR LF.
std::string Gedcom(const std::vector<std::string>& records) {
  std::string text = "0 HEAD\r\n1 CHAR ANSI\r\n";
  for (const std::string& record : records) {
    for (char c : record)
      text += c == '\n' ? std::string("\r\n") : std::string(1, c);
    text += "\r\n";
  }
  return text + "0 TRLR\r\n";
}

// count people P1, P2, ... (one record group each).
std::vector<std::string> Filler(int count, int first = 1) {
  std::vector<std::string> records;
  for (int i = first; i < first + count; ++i)
    records.push_back("0 @P" + std::to_string(i) + "@ INDI\n1 NAME Filler /Person/");
  return records;
}

std::vector<std::string> Concat(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class LoadPipelineTest : public ::testing::Test {
protected:
  LoadPipeline& Load(const std::vector<std::string>& records) {
    // One pipeline for every load of a test, as the program reuses it.
    if (!pipeline) pipeline = std::make_unique<LoadPipeline>(frontEnd, settings, log);
    pipeline->LoadFile(dir.write("test.ged", Gedcom(records)).string());
    pipeline->WaitForBackgroundThreads();
    return *pipeline;
  }
  Model& model() { return pipeline->GetModel(); }
  const JInd* Person(std::string_view id) { return model().Individuals.ItemOf(id); }
  std::string LogText() const { return test::TempDir::read(dir.path() / "Kinvex.log"); }
  void OpenLog(int level) {
    log.OpenLog(false, frontEnd);
    log.SetLogLevel(level);
  }

  test::TempDir dir;
  test::RecordingFrontEnd frontEnd;
  Settings settings{frontEnd, dir.path() / "Kinvex.ini"};
  DebugLog log{(dir.path() / "Kinvex.log").string()};
  std::unique_ptr<LoadPipeline> pipeline;
};

TEST(ParseThreadCount, GrowsWithTheNumberOfRecordGroups) {
  const struct {
    std::size_t groups;
    int threads;
  } cases[] = {{0, 1},     {5000, 1},  {5001, 2},  {10000, 2}, {10001, 3},
               {40000, 3}, {40001, 4}, {75000, 4}, {75001, 5}, {1000000, 5}};
  for (const auto& c : cases)
    EXPECT_EQ(LoadPipeline::ParseThreadCount(c.groups), c.threads) << c.groups << " groups";
}

TEST(DealGroups, DealsRoundRobinInFileOrder) {
  std::vector<std::unique_ptr<JGEDList>> groups;
  for (int i = 0; i < 7; ++i)
    groups.push_back(std::make_unique<JGEDList>());
  const auto work = LoadPipeline::DealGroups(groups, 3);
  ASSERT_EQ(work.size(), 3u);
  const std::vector<JGEDList*> first{groups[0].get(), groups[3].get(), groups[6].get()};
  const std::vector<JGEDList*> second{groups[1].get(), groups[4].get()};
  EXPECT_EQ(work[0], first);
  EXPECT_EQ(work[1], second);
  EXPECT_EQ(work[2].size(), 2u);
}

TEST_F(LoadPipelineTest, FiveThousandGroupsTakeOneThreadAndOneMoreTakesTwo) {
  OpenLog(1); // the threads' lines are logged: as many as the records say
  // Header and trailer are groups too.
  Load(Filler(4998));
  EXPECT_EQ(pipeline->LastThreadCount(), 1);
  EXPECT_EQ(model().Individuals.Count(), 4999);
  Load(Filler(4999));
  EXPECT_EQ(pipeline->LastThreadCount(), 2);
  EXPECT_EQ(model().Individuals.Count(), 5000);
  EXPECT_TRUE(frontEnd.messages.empty());
}

// Nobody sees how many threads parse when the log keeps none of their lines:
// the parse begins with the first group, on two to five threads, and the
// model is the same (see LoadDeterminismTest).
TEST_F(LoadPipelineTest, WithoutThreadLinesTheThreadsFollowTheMachine) {
  const int machine = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 2, 5);
  for (int count : {3, 5001, 80000}) {
    Load(Filler(count));
    EXPECT_EQ(pipeline->LastThreadCount(), machine) << count;
    EXPECT_EQ(model().Individuals.Count(), count + 1) << count;
  }
  OpenLog(2); // a level that keeps thread lines
  Load(Filler(3));
  EXPECT_EQ(pipeline->LastThreadCount(), 1);
  EXPECT_TRUE(frontEnd.messages.empty());
}

TEST_F(LoadPipelineTest, LoadsTheRecordsAndReportsItsSteps) {
  Load({"0 @I1@ INDI\n1 NAME John /Smith/\n1 FAMS @F1@\n1 SOUR @S1@",
        "0 @I2@ INDI\n1 NAME Mary /Jones/\n1 BIRT\n2 PLAC Boston, MA", "0 @F1@ FAM\n1 HUSB @I1@",
        "0 @N1@ NOTE Text", "0 @S1@ SOUR\n1 TITL Census"});
  EXPECT_EQ(model().Individuals.Count(), 3);
  EXPECT_EQ(model().Individuals.Item(0), model().PlaceholderPerson());
  EXPECT_EQ(model().Families.Count(), 2);
  EXPECT_EQ(model().Families.Item(0), model().PlaceholderFamily());
  EXPECT_EQ(model().Notes.Count(), 1);
  EXPECT_EQ(model().Sources.Count(), 1);
  EXPECT_EQ(model().Citations.size(), 1u);
  EXPECT_EQ(model().Citations[0]->Source, model().Sources.Item(0));
  EXPECT_EQ(Person("I1")->SpouseFamilies().Item(0), model().Families.ItemOf("F1"));
  // The state thread's results are in once it has been waited for.
  EXPECT_TRUE(pipeline->PlacesReady());
  EXPECT_EQ(Person("I2")->BirthState, "MA");
  const std::vector<Status> expected{
      {'I', "Loading..."}, {'S', "Loading..."}, {'I', "Parsing..."}, {'S', "Parsing..."}};
  ASSERT_GE(frontEnd.statuses.size(), expected.size());
  EXPECT_EQ(std::vector<Status>(frontEnd.statuses.begin(), frontEnd.statuses.begin() + 4),
            expected);
  EXPECT_EQ(frontEnd.statuses.back(), (Status{'S', "Done."}));
  EXPECT_TRUE(frontEnd.messages.empty());
}

TEST_F(LoadPipelineTest, RefusedFileStopsWithTheErrorStatus) {
  pipeline = std::make_unique<LoadPipeline>(frontEnd, settings, log);
  EXPECT_FALSE(pipeline->LoadFile(dir.write("x.ged", "<html>\r\n0 HEAD\r\n").string()));
  EXPECT_TRUE(pipeline->InvalidFile());
  EXPECT_EQ(frontEnd.statuses.back(),
            (Status{'E', "An Error occurred processing the GEDCOM file."}));
  EXPECT_EQ(pipeline->Reader(), nullptr); // the groups are freed
  EXPECT_FALSE(pipeline->PlacesReady());
  pipeline->WaitForBackgroundThreads(); // nothing to wait for
}

TEST_F(LoadPipelineTest, DuplicatePersonFamilyAndNoteAreDroppedSilently) {
  Load({"0 @I1@ INDI\n1 NAME First /One/", "0 @i1@ INDI\n1 NAME Second /One/",
        "0 @F1@ FAM\n1 HUSB @I1@", "0 @f1@ FAM", "0 @N1@ NOTE first", "0 @N1@ NOTE second"});
  EXPECT_EQ(model().Individuals.Count(), 2);
  EXPECT_EQ(Person("I1")->GivenName, "First");
  EXPECT_EQ(model().Families.Count(), 2);
  EXPECT_EQ(model().Families.ItemOf("F1")->HusbandID, "I1");
  EXPECT_EQ(model().Notes.Count(), 1);
  EXPECT_EQ(model().Notes.Item(0)->Text, "first");
  EXPECT_TRUE(frontEnd.messages.empty());
}

TEST_F(LoadPipelineTest, DuplicateLevel0SourcesAreBothKeptWithTwoWarnings) {
  Load({"0 @S1@ SOUR\n1 TITL First", "0 @s1@ SOUR\n1 TITL Second", "0 @S2@ SOUR\n1 TITL Other"});
  ASSERT_EQ(model().Sources.Count(), 3);
  EXPECT_EQ(model().Sources.ItemOf("S1")->Title, "First"); // the first one added is found
  const std::vector<std::string> expected{
      "Warning: This file has duplicate source keys, beginning with: s1",
      "Warning: There are 1 duplicate Source keys in this file."};
  EXPECT_EQ(frontEnd.messages, expected);
}

TEST_F(LoadPipelineTest, EqualInlineSourcesOfDifferentThreadsBecomeOne) {
  OpenLog(1); // the threads' lines are logged: as many as the records say
  // Groups 1 and 2 go to threads 1 and 0 of two.
  Load(
      Concat({"0 @A1@ INDI\n1 SOUR Parish book of Hill", "0 @A2@ INDI\n1 SOUR parish BOOK of hill"},
             Filler(5000)));
  ASSERT_EQ(pipeline->LastThreadCount(), 2);
  ASSERT_EQ(model().Sources.Count(), 1);
  const JSour* source = model().Sources.Item(0);
  for (const char* id : {"A1", "A2"}) {
    const JSourCite* citation = Person(id)->Citations().Item(0);
    EXPECT_EQ(citation->Source, source) << id;
    EXPECT_EQ(citation->SourceID, source->ID) << id;
  }
}

TEST_F(LoadPipelineTest, LargeFileIsParsedWhileReadWithTheSameResult) {
  OpenLog(1); // the threads' lines are logged: as many as the records say
  // Past 75,000 groups the five threads start while the file is still read;
  // groups dealt before and after that point land in the same threads as
  // they would after a whole read, so the same duplicate survives.
  auto records =
      Concat(Filler(80000), {"0 @D1@ INDI\n1 NAME Group /One/", "0 @d1@ INDI\n1 NAME Group /Two/"});
  records.insert(records.begin() + 10, "0 @E1@ INDI\n1 NAME Early /One/");
  records.push_back("0 @e1@ INDI\n1 NAME Late /Two/");
  for (int run = 0; run < 2; ++run) {
    Load(records);
    ASSERT_EQ(pipeline->LastThreadCount(), 5);
    EXPECT_EQ(model().Individuals.Count(), 80003);
    EXPECT_EQ(Person("E1")->Surname, "One");
    // D1 is group 80,002 (thread 2), d1 group 80,003 (thread 3).
    EXPECT_EQ(Person("D1")->Surname, "One");
    EXPECT_EQ(Person("P80000")->GivenName, "Filler");
  }
  EXPECT_TRUE(frontEnd.messages.empty());
}

TEST_F(LoadPipelineTest, LargeFileFailingPartWayLoadsNothing) {
  auto records = Filler(80000);
  records.push_back("X broken level");
  EXPECT_FALSE(Load(records).GetModel().Individuals.Count() > 1);
  ASSERT_FALSE(frontEnd.messages.empty());
  EXPECT_EQ(frontEnd.messages.back().rfind("Invalid Level Number in GEDCOM file at line ", 0), 0u);
}

TEST_F(LoadPipelineTest, DuplicatesResolveInFileOrderEveryTime) {
  OpenLog(1); // the threads' lines are logged: as many as the records say
  // Group 1 (thread 1) and group 2 (thread 0) hold the same person. Thread
  // 0 gets the long records, so it ends last; the first in the file stays,
  // as with one thread, whatever the thread numbers.
  auto records = Concat({"0 @D1@ INDI\n1 NAME Thread /One/", "0 @d1@ INDI\n1 NAME Thread /Zero/"},
                        Filler(5000));
  std::string longNote = "\n1 NOTE start";
  for (int i = 0; i < 40; ++i)
    longNote += "\n2 CONT more text of a long note";
  for (std::size_t i = 3; i < records.size(); i += 2)
    records[i] += longNote;
  for (int run = 0; run < 4; ++run) {
    Load(records);
    ASSERT_EQ(pipeline->LastThreadCount(), 2);
    EXPECT_EQ(Person("D1")->Surname, "One") << "run " << run;
    EXPECT_EQ(model().Individuals.Count(), 5002);
  }
}

// The source viewer names a source's repository from the REPO records:
// the first record of an identifier in the file, also when another thread
// read it; the call number comes from the source's REPO line.
TEST_F(LoadPipelineTest, RepositoriesAreNamedByTheirFirstRecord) {
  OpenLog(1); // the threads' lines are logged: as many as the records say
  // Groups 1 and 2 go to threads 1 and 0 of two.
  Load(Concat({"0 @R1@ REPO\n1 ADDR Main St\n1 NAME City Lib\n2 CONC rary",
               "0 @r1@ REPO\n1 NAME Second",
               "0 @S1@ SOUR\n1 TITL Deeds\n1 REPO @R1@\n2 NOTE shelf\n2 CALN  929.3 LEE ",
               "0 @R2@ REPO\n1 ADDR no name", "0 @S2@ SOUR\n1 REPO @R2@"},
              Filler(5000)));
  ASSERT_EQ(pipeline->LastThreadCount(), 2);
  const TStringListEx& repositories = model().Repositories;
  EXPECT_EQ(repositories.Count(), 2);
  EXPECT_EQ(repositories.ValueOf("R1"), "City Library");
  EXPECT_EQ(repositories.ValueOf("R2"), "");
  const JSour* deeds = model().Sources.ItemOf("S1");
  EXPECT_EQ(deeds->RepositoryID, "R1");
  EXPECT_EQ(deeds->CallNumber, "929.3 LEE");
  EXPECT_TRUE(model().Sources.ItemOf("S2")->CallNumber.empty());

  Load({"0 @I1@ INDI"});
  EXPECT_EQ(model().Repositories.Count(), 0);
}

TEST_F(LoadPipelineTest, RecordsWithoutIdentifierAreSkippedWithALogLine) {
  OpenLog(1);
  Load(
      {"0 INDI\n1 NAME No /Identifier/", "0 @I1@ INDI\n1 NAME John /Smith/", "0 FAM\n1 HUSB @I1@"});
  EXPECT_EQ(model().Individuals.Count(), 2);
  EXPECT_EQ(model().Individuals.Item(0), model().PlaceholderPerson());
  EXPECT_EQ(model().Families.Count(), 1);
  EXPECT_EQ(model().Families.Item(0), model().PlaceholderFamily());
  const std::string text = LogText();
  EXPECT_NE(text.find("Skipped INDI record without identifier at line 3\r\n"), std::string::npos);
  EXPECT_NE(text.find("Skipped FAM record without identifier at line 7\r\n"), std::string::npos);
}

TEST_F(LoadPipelineTest, ThreadLogsGoToTheDebugLog) {
  OpenLog(1);
  Load({"0 @I1@ INDI\n1 NAME John /Smith/", "0 @I2@ INDI"});
  const std::string text = LogText();
  const std::vector<std::string> inOrder{": ------begin QThread Log for thread# 0------\r\n",
                                         ": > ",
                                         "Initializing Thread 0\r\n",
                                         "Starting thread 0\r\n",
                                         "  Thread 0 processed 2 IND rows\r\n",
                                         ": ------end QThread Log for thread# 0------\r\n",
                                         ": QThread # 0 Finished with code: 1\r\n",
                                         ": ------begin ExtThread Log------\r\n",
                                         "Initializing ExtState Thread \r\n",
                                         "Starting ExtState thread 1",
                                         ": ------end ExtThread Log------\r\n",
                                         ": Places thread ended: 1\r\n"};
  std::size_t at = 0;
  for (const std::string& piece : inOrder) {
    const std::size_t found = text.find(piece, at);
    ASSERT_NE(found, std::string::npos) << piece << "\n" << text;
    at = found + piece.size();
  }
}

TEST_F(LoadPipelineTest, FreeModelStopsTheStateThreadFirst) {
  // No waiting: the state thread may still be running when the model goes.
  for (int run = 0; run < 3; ++run) {
    pipeline = std::make_unique<LoadPipeline>(frontEnd, settings, log);
    ASSERT_TRUE(pipeline->LoadFile(dir.write("big.ged", Gedcom(Filler(3000))).string()));
    pipeline->FreeModel();
    EXPECT_EQ(model().Individuals.Count(), 0);
    EXPECT_FALSE(pipeline->PlacesReady());
  }
  // And the destructor alone does the same.
  pipeline = std::make_unique<LoadPipeline>(frontEnd, settings, log);
  ASSERT_TRUE(pipeline->LoadFile(dir.write("big.ged", Gedcom(Filler(3000))).string()));
  pipeline.reset();
}

TEST_F(LoadPipelineTest, SecondLoadStartsFromAnEmptyModelAndFreshIdentifiers) {
  Load({"0 @I1@ INDI\n1 SOUR Inline text"});
  const std::string firstID = model().Citations.at(0)->ID.str();
  Load({"0 @I1@ INDI\n1 SOUR Inline text"});
  Load({"0 @I1@ INDI\n1 SOUR Inline text"});
  EXPECT_EQ(model().Individuals.Count(), 2);
  EXPECT_EQ(model().Citations.size(), 1u);
  EXPECT_EQ(model().Citations.at(0)->ID.str(), firstID);
}

} // namespace
} // namespace kx
