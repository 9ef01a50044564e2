/*
 * Tests TParseThread: groups are placed in WorkGroups as borrowed pointers, then run by Execute on
 * the calling thread or by Start and Join on a thread of its own. Parsed persons, families, notes,
 * sources, citations and source titles gather in the thread's own collections. Each finished group
 * is emptied and marked processed. Log lines are stamped with the time and filtered by log level.
 * ResultCode reports a completed run, a run halted by an error, or a run stopped on request.
 */
#include "gedcom/TParseThread.h"

#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "model/JSour.h"
#include "tests/gedcom/ParserTestSupport.h"

namespace kx {
namespace {

using parsertest::LogTexts;
using parsertest::ReadGroups;
using parsertest::ThreadSetup;

// Every stored log line starts with an hours:minutes:seconds.milliseconds stamp followed by ": ".
const std::regex kStamped(R"(\d\d:\d\d:\d\d\.\d\d\d: .*)");
// End-of-run lines close with "  at" and a time, optionally followed by " - " and an error text.
const std::regex kEndsAtTime(R"(.*  at \d\d:\d\d:\d\d\.\d\d\d( - .*)?)");

// Seven level-0 groups: HEAD, I1, I2, F1, N1, S1 and TRLR. Both persons cite the same inline
// title.
const char* const kFile = "0 HEAD\n1 CHAR ANSI\n"
                          "0 @I1@ INDI\n1 NAME John /Smith/\n1 SOUR Census\n"
                          "0 @I2@ INDI\n1 NAME Mary /Jones/\n1 SOUR Census\n"
                          "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n"
                          "0 @N1@ NOTE A note\n"
                          "0 @S1@ SOUR\n1 TITL Register\n"
                          "0 TRLR";

class ParseThreadRun : public ::testing::Test {
protected:
  // The fixture owns the groups, and the thread only borrows them, so they must outlive the run.
  void Deal(std::string_view text) {
    groups = ReadGroups(text);
    for (auto& group : groups)
      setup.thread.WorkGroups.push_back(group.get());
  }

  ThreadSetup setup{0};
  std::vector<std::unique_ptr<JGEDList>> groups;
};

TEST_F(ParseThreadRun, ParsesEveryKindOfGroupAndReleasesEachGroup) {
  Deal(kFile);
  TParseThread& thread = setup.thread;
  thread.Execute();
  EXPECT_EQ(thread.ResultCode(), WorkerResult::Completed);
  EXPECT_EQ(thread.ProcessedCount.load(), 7);
  ASSERT_EQ(thread.ThreadIndividuals.size(), 2u);
  EXPECT_EQ(thread.ThreadIndividuals[0]->ID, "I1");
  EXPECT_EQ(thread.ThreadIndividuals[1]->Surname, "Jones");
  ASSERT_EQ(thread.ThreadFamilies.size(), 1u);
  EXPECT_EQ(thread.ThreadFamilies[0]->WifeID, "I2");
  ASSERT_EQ(thread.ThreadNotes.size(), 1u);
  EXPECT_EQ(thread.ThreadNotes[0]->ID, "N1");
  EXPECT_EQ(thread.ThreadNotes[0]->Text, "A note");
  // The inline "Census" of both persons is one source, made before S1.
  ASSERT_EQ(thread.ThreadSources.Count(), 2);
  EXPECT_TRUE(thread.ThreadSources.Item(0)->IsEmbedded);
  EXPECT_EQ(thread.ThreadSources.Item(1)->ID, "S1");
  EXPECT_EQ(thread.ThreadSources.Find("s1"), thread.ThreadSources.Item(1));
  EXPECT_EQ(thread.ThreadCitations.size(), 2u);
  EXPECT_EQ(thread.ThreadCitations[0]->Source, thread.ThreadCitations[1]->Source);
  EXPECT_EQ(thread.ThreadSourceTitles().Count(), 1);
  // After parsing, each group keeps only its record ID, which is why groups[1] still reports I1.
  for (const auto& group : groups) {
    EXPECT_TRUE(group->Processed()) << group->RecordID();
    EXPECT_EQ(group->Count(), 0) << group->RecordID();
    // Only the identifier is kept.
    EXPECT_LE(group->StorageBytes(), group->RecordID().size()) << group->RecordID();
  }
  EXPECT_EQ(groups[1]->RecordID(), "I1");
  EXPECT_TRUE(thread.FailureMessage.empty());
}

TEST_F(ParseThreadRun, KeepsOnlyTheRunLinesAtLevelZero) {
  Deal(kFile);
  setup.thread.Execute();
  const auto& lines = setup.thread.ThreadLogLines;
  // Even at log level 0, the start, completion and leaving lines are kept.
  ASSERT_EQ(lines.size(), 3u);
  for (const std::string& line : lines)
    EXPECT_TRUE(std::regex_match(line, kStamped)) << line;
  const auto texts = LogTexts(setup.thread);
  EXPECT_EQ(texts[0], "Starting thread 0");
  EXPECT_EQ(texts[1].rfind("Thread Execution Completed Normally 0  at ", 0), 0u) << texts[1];
  EXPECT_TRUE(std::regex_match(texts[1], kEndsAtTime)) << texts[1];
  EXPECT_EQ(texts[2].rfind("Leaving Thread Execute method 0  at ", 0), 0u) << texts[2];
}

std::vector<std::string> LogOfOnePerson(int logLevel) {
  ThreadSetup setup(logLevel);
  auto groups = ReadGroups("0 @I1@ INDI\n1 NAME John /Smith/\n1 BIRT\n2 DATE 1900\n"
                           "2 SOUR @S1@\n1 FAMC @F1@\n1 FAMS @F2@\n1 NOTE @N1@\n1 NOTE text",
                           10);
  setup.thread.WorkGroups.push_back(groups[0].get());
  setup.thread.Execute();
  auto texts = LogTexts(setup.thread);
  // The last two lines carry the time; the run tests look at them.
  texts.resize(texts.size() >= 2 ? texts.size() - 2 : 0);
  return texts;
}

// At level 2, BIRT and DATE write no line of their own, and the inline note writes none either.
TEST(ParseThreadLog, OnePersonAtMediumDetail) {
  EXPECT_EQ(LogOfOnePerson(2), (std::vector<std::string>{
                                   "Starting thread 0",
                                   "Processing INDI:  [10/18]",
                                   "Processing INDI for I1 [10/18]",
                                   "Processing Name for I1 [11/18]",
                                   "Processing Source Citation at line:  [10/4]",
                                   "--Done processing Source ref @ 1",
                                   "Processing FAMC for I1 [15/18]",
                                   "Processing FAMS for I1 [16/18]",
                                   "--Done processing Note ref @ 1",
                                   "++++++  Done Processing INDI for I1 [8/0]",
                               }));
}

TEST(ParseThreadLog, VerboseAddsTheInlineNoteLineQuietKeepsTheRecordLines) {
  const auto verbose = LogOfOnePerson(3);
  ASSERT_EQ(verbose.size(), 11u);
  EXPECT_EQ(verbose[9], "-- Done processing regualr Note @ 2");
  EXPECT_EQ(LogOfOnePerson(1),
            (std::vector<std::string>{"Starting thread 0", "Processing INDI:  [10/18]",
                                      "++++++  Done Processing INDI for I1 [8/0]"}));
}

TEST(ParseThreadLog, KeepsALineWhenTheLevelIsSetAndNotAboveTheLogLevel) {
  struct Case {
    int logLevel, level;
    bool kept;
  };
  // A line is kept only when its level is from 1 up to the thread's log level. Level 0 is never
  // kept, and log level 0 keeps nothing passed through ThreadLog.
  for (const Case c : {Case{0, 1, false}, Case{3, 0, false}, Case{2, 2, true}, Case{2, 3, false},
                       Case{3, 1, true}}) {
    ThreadSetup setup(c.logLevel);
    setup.thread.ThreadLog(c.level, "text");
    EXPECT_EQ(setup.thread.ThreadLogLines.size(), c.kept ? 1u : 0u) << c.logLevel << " " << c.level;
  }
}

// A thread whose group "BAD" raises the list error of a read past its end.
class FailingThread : public TParseThread {
public:
  using TParseThread::TParseThread;
  // Joining here stops the worker from calling the ParseGroup override after the derived part has
  // been destroyed.
  ~FailingThread() override { Join(); }

protected:
  void ParseGroup(JGEDList& group) override {
    // Get at index Count reads one past the end. BAD holds three lines, hence "(3)" in the
    // message.
    if (group.RecordID() == "BAD") (void)group.Get(group.Count());
    TParseThread::ParseGroup(group);
  }
};

TEST(ParseThreadFailure, ListErrorEndsTheRunWithCodeTwoAndAMessage) {
  YearRange years;
  FailingThread thread(3, years, ParseOptions{"", "\r\n", 0, 2024});
  auto groups = ReadGroups("0 @I1@ INDI\n0 @BAD@ INDI\n1 NAME X\n1 SEX M\n0 @I2@ INDI");
  for (auto& group : groups)
    thread.WorkGroups.push_back(group.get());
  thread.Execute();
  EXPECT_EQ(thread.ResultCode(), WorkerResult::HaltedAbnormally);
  EXPECT_EQ(thread.FailureMessage,
            "ParseThread Execution Halted Abnormally 3\r\nList index out of bounds (3)");
  // I1 is parsed, and BAD halts the run before its own parse. I2 is never reached, so BAD stays
  // unprocessed with all three lines.
  ASSERT_EQ(thread.ThreadIndividuals.size(), 1u);
  EXPECT_EQ(thread.ProcessedCount.load(), 1);
  EXPECT_FALSE(groups[1]->Processed());
  EXPECT_EQ(groups[1]->Count(), 3);
  const auto texts = LogTexts(thread);
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[1].rfind("ParseThread Execution Halted Abnormally 3  at ", 0), 0u);
  EXPECT_TRUE(std::regex_match(texts[1], kEndsAtTime)) << texts[1];
  // 31 is the length of " - List index out of bounds (3)".
  EXPECT_EQ(texts[1].substr(texts[1].size() - 31), " - List index out of bounds (3)");
  EXPECT_EQ(texts[2].rfind("Leaving Thread Execute method 3  at ", 0), 0u);
}

TEST_F(ParseThreadRun, StopRequestEndsTheRunAfterTheCurrentGroup) {
  Deal("0 @I1@ INDI\n0 @I2@ INDI\n0 @I3@ INDI");
  // The stop is asked for before the run, yet one group is still parsed before the request is
  // checked.
  setup.thread.RequestStop();
  EXPECT_TRUE(setup.thread.StopRequested());
  setup.thread.Execute();
  EXPECT_EQ(setup.thread.ResultCode(), WorkerResult::Terminated);
  EXPECT_EQ(setup.thread.ProcessedCount.load(), 1);
  EXPECT_EQ(setup.thread.ThreadIndividuals.size(), 1u);
  EXPECT_FALSE(groups[1]->Processed());
  EXPECT_EQ(groups[1]->Count(), 1);
  const auto texts = LogTexts(setup.thread);
  // A stopped run logs only the start line and the terminating line, with no leaving line.
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[1].rfind("*** TERMINATING THREAD *** 0  at ", 0), 0u) << texts[1];
}

TEST_F(ParseThreadRun, StartRunsTheWorkOnItsOwnThread) {
  Deal(kFile);
  // Start runs the same work on a new thread, and Join waits for it before the results are read.
  setup.thread.Start();
  setup.thread.Join();
  EXPECT_EQ(setup.thread.ResultCode(), WorkerResult::Completed);
  EXPECT_EQ(setup.thread.ThreadIndividuals.size(), 2u);
  EXPECT_EQ(setup.thread.ProcessedCount.load(), 7);
}

TEST(ParseThreadSources, TitlesAreSortedWithoutRegardToCase) {
  ThreadSetup setup;
  // "B" matches "b" without regard to case, so it shares that source: three sources, and three
  // titles sorted without regard to case, each keeping its first spelling.
  auto groups = ReadGroups("0 @I1@ INDI\n1 SOUR b\n1 SOUR A\n1 SOUR c\n1 SOUR B");
  setup.thread.WorkGroups.push_back(groups[0].get());
  setup.thread.Execute();
  TStringListEx& titles = setup.thread.ThreadSourceTitles();
  ASSERT_EQ(titles.Count(), 3);
  EXPECT_EQ(titles.Names(0), "A");
  EXPECT_EQ(titles.Names(1), "b");
  EXPECT_EQ(titles.Names(2), "c");
  EXPECT_EQ(titles.ValueOf("B"), setup.thread.ThreadSources.Item(0)->ID);
  EXPECT_EQ(setup.thread.ThreadSources.Count(), 3);
  // A source taken by the merge is gone from the thread's index.
  std::unique_ptr<JSour> taken = setup.thread.ThreadSources.Take(0);
  EXPECT_EQ(setup.thread.ThreadSources.Item(0), nullptr);
  EXPECT_EQ(setup.thread.ThreadSources.Find(taken->ID), nullptr);
}

TEST(ParseThreadSample, TwoThreadsShareTheSampleFileBetweenThem) {
  test::RecordingFrontEnd frontEnd;
  GedcomReader reader(frontEnd);
  // KINVEX_SOURCE_DIR points the test at the sample file in the source tree.
  ASSERT_TRUE(reader.ReadGedcomFile(KINVEX_SOURCE_DIR "/examples/sample.ged"));
  YearRange years;
  std::vector<std::unique_ptr<TParseThread>> threads;
  for (int number = 0; number < 2; ++number)
    threads.push_back(
        std::make_unique<TParseThread>(number, years, ParseOptions{"", "\r\n", 3, 2024}));
  // Groups are dealt alternately, and both threads widen one shared YearRange. The totals are
  // summed over both threads.
  for (std::size_t k = 0; k < reader.RecordGroups.size(); ++k)
    threads[k % 2]->WorkGroups.push_back(reader.RecordGroups[k].get());
  for (auto& thread : threads)
    thread->Start();
  std::size_t persons = 0, families = 0;
  for (auto& thread : threads) {
    thread->Join();
    EXPECT_EQ(thread->ResultCode(), WorkerResult::Completed);
    persons += thread->ThreadIndividuals.size();
    families += thread->ThreadFamilies.size();
  }
  EXPECT_EQ(persons, 41u);
  EXPECT_EQ(families, 15u);
  for (const auto& group : reader.RecordGroups)
    EXPECT_TRUE(group->Processed());
}

} // namespace
} // namespace kx
