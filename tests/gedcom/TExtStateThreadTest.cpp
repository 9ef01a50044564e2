/*
 * Tests a worker that derives state codes from the place texts of people, families and their
 * events, and counts each place in a state index. The fixture builds a model by hand. Each test
 * runs the worker, either in the calling thread through Execute or on its own thread through Start
 * and Join, and only afterwards moves the results into the model with ApplyResults, ApplyStep or
 * ApplyPending. The tests rely on that order: codes stay "INVALID" and the index stays empty until
 * results are applied, and a finished run can be applied only once.
 */
#include "gedcom/TExtStateThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <regex>
#include <string>

namespace kx {
namespace {

class ExtStateThreadTest : public ::testing::Test {
protected:
  // Every test's model holds the placeholder person and family, so
  // PlaceholderAndBlankPlacesAreSkipped can check that the worker passes over them.
  ExtStateThreadTest() { model.CreatePlaceholders(); }

  JInd& AddPerson(std::string_view id) {
    // The test keeps only a reference; the person is filed in Individuals under its own ID, so
    // places can be set after adding.
    auto* person = new JInd;
    person->ID = id;
    model.Individuals.AddItem(person->ID, person);
    return *person;
  }

  JFam& AddFamily(std::string_view id) {
    auto* family = new JFam;
    family->ID = id;
    model.Families.AddItem(family->ID, family);
    return *family;
  }

  JGEDEvent& AddEvent(JInd& person, std::string_view place, std::string_view place2) {
    // The event is moved into the person, so the reference is taken before the move; tests read
    // State and State2 through it later.
    auto event = std::make_unique<JGEDEvent>(model.Ids);
    event->Place = place;
    event->Place2 = place2;
    JGEDEvent& result = *event;
    person.AddEvent(std::move(event));
    return result;
  }

  // Linear search by place text and state code; 0 stands both for a missing entry and for a zero
  // count.
  int IndexCount(std::string_view place, std::string_view state) const {
    for (int i = 0; i < model.StateIndex.Count(); ++i) {
      const JIndexRecord& record = model.StateIndex.At(i);
      if (record.MainName == place && record.Given == state) return record.Count;
    }
    return 0;
  }

  Model model;
};

TEST_F(ExtStateThreadTest, DerivesEveryStateAndBuildsTheIndex) {
  JInd& person = AddPerson("I1");
  person.BirthPlace = "Boston, Suffolk, Massachusetts, USA";
  person.DeathPlace = "Springfield, IL.";
  person.BurialPlace = "Paris, France";
  JGEDEvent& event = AddEvent(person, "Toronto, Ontario, Canada", "Dallas, TX");
  JFam& family = AddFamily("F1");
  family.MarriagePlace = "Cambridge (Middlesex) Mass";
  auto familyEvent = std::make_unique<JGEDEvent>(model.Ids);
  familyEvent->Place = "Salem, Oregon";
  JGEDEvent& familyEventRef = *familyEvent;
  family.AddEvent(std::move(familyEvent));

  TExtStateThread thread(model, true);
  thread.Execute();
  EXPECT_EQ(thread.ResultCode(), WorkerResult::Completed);
  // Nothing reaches the model before the owning thread applies the results.
  EXPECT_EQ(person.BirthState, "INVALID");
  EXPECT_EQ(model.StateIndex.Count(), 0);

  // Spellings differ but codes agree: "Springfield, IL." gives IL despite the dot, and "Boston,
  // Suffolk, Massachusetts, USA" and "Cambridge (Middlesex) Mass" both give MA.
  ASSERT_TRUE(thread.ApplyResults());
  EXPECT_EQ(person.BirthState, "MA");
  EXPECT_EQ(person.DeathState, "IL");
  EXPECT_EQ(person.WillState, "INVALID");
  // Burial in Paris yields no code and stays "INVALID", yet it is still indexed under "__", as
  // checked below.
  EXPECT_EQ(person.BurialState, "INVALID");
  EXPECT_EQ(event.State, "ON");
  EXPECT_EQ(event.State2, "TX");
  EXPECT_EQ(family.MarriageState, "MA");
  EXPECT_EQ(family.DivorceState, "INVALID");
  EXPECT_EQ(familyEventRef.State, "OR");
  EXPECT_EQ(familyEventRef.State2, "INVALID");
  // One entry per distinct non-blank place: Boston, Springfield, Paris, Toronto, Dallas, Cambridge
  // and Salem make seven.
  EXPECT_EQ(model.StateIndex.Count(), 7);
  EXPECT_EQ(IndexCount("Paris, France", "__"), 1);
  EXPECT_EQ(IndexCount("Cambridge (Middlesex) Mass", "MA"), 1);
  EXPECT_FALSE(thread.ApplyResults()); // once only
}

// Applied one record at a time, every field is either still "INVALID" or
// final, the index comes with the last step, and the end is the same.
TEST_F(ExtStateThreadTest, StepwiseApplyEndsLikeTheWholeApply) {
  JInd& first = AddPerson("I1");
  first.BirthPlace = "Boston, MA";
  JInd& second = AddPerson("I2");
  second.DeathPlace = "Springfield, IL";
  JGEDEvent& event = AddEvent(second, "Dallas, TX", "");
  JFam& family = AddFamily("F1");
  family.MarriagePlace = "Salem, Oregon";
  TExtStateThread thread(model, true);
  thread.Execute();

  // One step covers one record with its events and returns false while records remain; I1 is final
  // while I2 is untouched and the index waits.
  EXPECT_FALSE(thread.ApplyStep(1)); // I1
  EXPECT_EQ(first.BirthState, "MA");
  EXPECT_EQ(second.DeathState, "INVALID");
  EXPECT_EQ(model.StateIndex.Count(), 0);
  EXPECT_FALSE(thread.ApplyStep(1)); // I2 and its event
  EXPECT_EQ(second.DeathState, "IL");
  EXPECT_EQ(event.State, "TX");
  EXPECT_EQ(family.MarriageState, "INVALID");
  // ApplyPending reports true while a step is left, here F1.
  EXPECT_TRUE(thread.ApplyPending());
  // The last record's step also writes the index and returns true; the blank Place2 adds nothing,
  // so Boston, Springfield, Dallas and Salem give 4 entries.
  ASSERT_TRUE(thread.ApplyStep(1)); // F1, and the index
  EXPECT_EQ(family.MarriageState, "OR");
  EXPECT_EQ(model.StateIndex.Count(), 4);
  // Stepwise and whole applies share one result, so once the last step is done every apply call
  // returns false.
  EXPECT_FALSE(thread.ApplyPending());
  EXPECT_FALSE(thread.ApplyStep(1));
  EXPECT_FALSE(thread.ApplyResults());
}

TEST_F(ExtStateThreadTest, SamePlaceOnTenPersonsIsOneEntry) {
  for (int i = 1; i <= 10; ++i)
    AddPerson("I" + std::to_string(i)).BirthPlace = "Boston, MA";
  TExtStateThread thread(model, true);
  thread.Execute();
  ASSERT_TRUE(thread.ApplyResults());
  ASSERT_EQ(model.StateIndex.Count(), 1);
  // Ten persons with the same place text make one entry whose Count is 10.
  EXPECT_EQ(IndexCount("Boston, MA", "MA"), 10);
}

TEST_F(ExtStateThreadTest, PlaceholderAndBlankPlacesAreSkipped) {
  // The placeholders carry a place that would give MA, and the real person has only spaces, yet
  // the index must end empty.
  model.PlaceholderPerson()->BirthPlace = "Boston, MA";
  model.PlaceholderFamily()->MarriagePlace = "Boston, MA";
  AddPerson("I1").BirthPlace = "   ";
  TExtStateThread thread(model, true);
  thread.Execute();
  ASSERT_TRUE(thread.ApplyResults());
  EXPECT_EQ(model.PlaceholderPerson()->BirthState, "INVALID");
  EXPECT_EQ(model.PlaceholderFamily()->MarriageState, "INVALID");
  EXPECT_EQ(model.StateIndex.Count(), 0);
}

TEST_F(ExtStateThreadTest, UsaOffLeavesCodesInvalidAndIndexesEveryPlace) {
  JInd& person = AddPerson("I1");
  person.BirthPlace = "Boston, MA";
  person.DeathPlace = "Toronto, Ontario";
  // With false as the second argument no code is derived, but every place is still indexed under
  // "__".
  TExtStateThread thread(model, false);
  thread.Execute();
  ASSERT_TRUE(thread.ApplyResults());
  EXPECT_EQ(person.BirthState, "INVALID");
  EXPECT_EQ(person.DeathState, "INVALID");
  EXPECT_EQ(IndexCount("Boston, MA", "__"), 1);
  EXPECT_EQ(IndexCount("Toronto, Ontario", "__"), 1);
}

// Each log line is "hh:nn:ss.zzz: " + the message.
std::string Message(const std::string& line) {
  // Drops the 14-character prefix "hh:nn:ss.zzz: "; a line no longer than that is returned whole.
  return line.size() > 14 ? line.substr(14) : line;
}

// Matches the time stamp used both as the line prefix and at the end of each message.
const std::string kTime = "[0-9]{2}:[0-9]{2}:[0-9]{2}\\.[0-9]{3}";

TEST_F(ExtStateThreadTest, LogOfANormalRun) {
  AddPerson("I1");
  TExtStateThread thread(model, true);
  thread.Execute();
  const auto log = thread.LogLines();
  // A person without places still gives exactly four lines: start, the family phase, normal
  // completion and leaving.
  ASSERT_EQ(log.size(), 4u);
  const std::string expected[] = {
      "Starting ExtState thread 1 at " + kTime,
      " > ExtState thread processing Family data at " + kTime,
      "ExtState Thread Execution Completed Normally 1  at " + kTime,
      "Leaving ExtState Thread Execute method 1  at " + kTime,
  };
  for (std::size_t i = 0; i < 4; ++i) {
    // The whole line must begin with a time stamp; the message part is then matched with its own
    // trailing time.
    EXPECT_TRUE(std::regex_match(log[i], std::regex(kTime + ": .*"))) << log[i];
    EXPECT_TRUE(std::regex_match(Message(log[i]), std::regex(expected[i]))) << log[i];
  }
  EXPECT_TRUE(thread.Finished());
  EXPECT_EQ(thread.FailureMessage(), "");
}

TEST_F(ExtStateThreadTest, StopRequestEndsAtOnceWithoutResults) {
  AddPerson("I1").BirthPlace = "Boston, MA";
  TExtStateThread thread(model, true);
  // A stop requested before Execute makes the run end at once: only the start and the terminating
  // line are logged, the result is Terminated and nothing can be applied.
  thread.RequestStop();
  thread.Execute();
  EXPECT_EQ(thread.ResultCode(), WorkerResult::Terminated);
  const auto log = thread.LogLines();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_TRUE(std::regex_match(
      Message(log[1]),
      std::regex("\\*\\*\\* TERMINATING ExtState THREAD \\*\\*\\* 1  at " + kTime)))
      << log[1];
  EXPECT_FALSE(thread.ApplyResults());
  EXPECT_EQ(model.StateIndex.Count(), 0);
}

TEST_F(ExtStateThreadTest, RunsOnItsOwnThread) {
  for (int i = 1; i <= 2000; ++i)
    AddPerson("I" + std::to_string(i)).BirthPlace = "Springfield, IL";
  TExtStateThread thread(model, true);
  std::atomic<bool> called{false};
  // Join waits for the worker, so the flag set by the end callback is read only after it has run.
  thread.Start([&called] { called = true; });
  thread.Join();
  EXPECT_TRUE(called);
  EXPECT_TRUE(thread.Finished());
  ASSERT_TRUE(thread.ApplyResults());
  EXPECT_EQ(IndexCount("Springfield, IL", "IL"), 2000);
}

TEST_F(ExtStateThreadTest, DestroyedWhileRunningStopsAndWaits) {
  for (int i = 1; i <= 20000; ++i)
    AddPerson("I" + std::to_string(i)).BirthPlace = "Springfield, IL";
  // Twenty thousand persons keep the worker busy, so reset meets it while it runs; the destructor
  // is expected to stop and wait, and since nothing was applied the person checked keeps
  // "INVALID".
  auto thread = std::make_unique<TExtStateThread>(model, true);
  thread->Start();
  thread.reset(); // must not outlive the model nor touch it afterwards
  EXPECT_EQ(model.Individuals.Item(1)->BirthState, "INVALID");
}

} // namespace
} // namespace kx
