#include "model/JGEDList.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace kx {
namespace {

struct Line {
  int level;
  bool custom;
  std::string recordID, tag, value, parentTag, pointer, rawLine;
};

void ExpectLine(const JGEDRecord& r, const Line& e) {
  EXPECT_EQ(r.Level, e.level);
  EXPECT_EQ(r.IsCustom, e.custom);
  EXPECT_EQ(r.RecordID, e.recordID);
  EXPECT_EQ(r.Tag, e.tag);
  EXPECT_EQ(r.Value, e.value);
  EXPECT_EQ(r.ParentTag, e.parentTag);
  EXPECT_EQ(r.Pointer, e.pointer);
  EXPECT_EQ(r.RawLine, e.rawLine);
}

int AddLine(JGEDList& g, const Line& l) {
  return g.Add(static_cast<std::uint8_t>(l.level), l.custom, l.recordID, l.tag, l.value,
               l.parentTag, l.pointer, l.rawLine);
}

// A group whose lines have the given levels (tags L0, L1, ... by index).
JGEDList GroupWithLevels(const std::vector<int>& levels) {
  JGEDList g;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const std::string tag = "L" + std::to_string(i);
    g.Add(static_cast<std::uint8_t>(levels[i]), false, "", tag, "", "", "", "");
  }
  return g;
}

std::vector<std::string> Tags(const JGEDList& g) {
  std::vector<std::string> tags;
  for (int i = 0; i < g.Count(); ++i)
    tags.emplace_back(g.Get(i).Tag);
  return tags;
}

TEST(JGEDList, StartsEmptyWithCapacity100) {
  JGEDList g;
  EXPECT_EQ(g.Count(), 0);
  EXPECT_EQ(g.Capacity(), 100);
  EXPECT_EQ(g.RecordID(), "");
  EXPECT_FALSE(g.Processed());
  EXPECT_EQ(g.RecordKind(), ' ');
  EXPECT_EQ(g.FirstLine(), 0);
}

// Every field comes back as given, whether it fits the compact slot or not.
TEST(JGEDList, AddAndGetKeepEveryField) {
  const std::string longText(300, 'x');
  const std::vector<Line> lines = {
      {0, false, "I1", "INDI", "", "", "", ""},
      {1, false, "I1", "NAME", "John /Smith/", "", "", ""},
      {2, false, "I1", "GIVN", "John", "NAME", "", ""},
      {1, false, "I1", "FAMC", "@F3@", "", "F3", ""},
      {1, false, "I1", "NOTE", "@N1@ and more", "", "N1", ""},
      {1, true, "I9", "_UID", "12AB", "", "", ""},
      {3, true, "I1", "DATE", "1900", "BIRT", "", "3 DATE 1900"},
      {1, false, "I1", longText, "v", "", "", ""},
      {2, false, "I1", "CONC", " def", longText, "", ""},
      {1, false, "I1", "NOTE", "@@", "", "", ""},
      {9, false, "", "", "", "", "", ""},
  };
  JGEDList g;
  g.SetRecordID("I1");
  for (std::size_t i = 0; i < lines.size(); ++i)
    EXPECT_EQ(AddLine(g, lines[i]), int(i));
  ASSERT_EQ(g.Count(), int(lines.size()));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(i);
    ExpectLine(g.Get(int(i)), lines[i]);
  }
}

// Texts handed back by Get may be passed to Add of the same group, even when
// the group must grow its buffer for the new line.
TEST(JGEDList, AddAcceptsViewsIntoItsOwnText) {
  JGEDList g;
  g.Add(1, false, "", "BIRT", "a long enough value to be copied", "", "", "");
  g.Add(2, false, "", "DATE", "1 JAN 1900", "BIRT", "", "2 DATE 1 JAN 1900");
  for (int i = 0; i < 200; ++i) {
    const JGEDRecord a = g.Get(0);
    const JGEDRecord b = g.Get(1);
    g.Add(2, false, b.Tag, a.Tag, a.Value, b.ParentTag, "", b.RawLine);
  }
  const JGEDRecord last = g.Get(g.Count() - 1);
  EXPECT_EQ(last.Tag, "BIRT");
  EXPECT_EQ(last.Value, "a long enough value to be copied");
  EXPECT_EQ(last.ParentTag, "BIRT");
  EXPECT_EQ(last.RecordID, "DATE");
  EXPECT_EQ(last.RawLine, "2 DATE 1 JAN 1900");
  // The same for the common line: a standard tag, no text of its own.
  JGEDList h;
  h.Add(1, false, "", "NOTE", "a long enough value to be copied", "", "", "");
  for (int i = 0; i < 200; ++i)
    h.Add(2, false, "", "CONT", h.Get(i).Value, "NOTE", "", "");
  EXPECT_EQ(h.Get(h.Count() - 1).Value, "a long enough value to be copied");
  EXPECT_EQ(h.Get(h.Count() - 1).ParentTag, "NOTE");
}

TEST(JGEDList, GrowsEagerlyAfterThe100thAnd125thAdd) {
  JGEDList g;
  const std::vector<std::pair<int, int>> addsToCapacity = {{99, 100},  {100, 125}, {124, 125},
                                                           {125, 156}, {155, 156}, {156, 195}};
  int added = 0;
  for (auto [adds, capacity] : addsToCapacity) {
    while (added < adds) {
      g.Add(1, false, "", "NOTE", "x", "", "", "");
      ++added;
    }
    EXPECT_EQ(g.Capacity(), capacity) << "after " << adds << " adds";
    EXPECT_LT(g.Count(), g.Capacity());
  }
}

TEST(JGEDList, GrowDeltaDependsOnCapacity) {
  const std::vector<std::pair<int, int>> fromTo = {{0, 4},   {1, 5},   {8, 12},   {9, 25},
                                                   {64, 80}, {65, 81}, {100, 125}};
  for (auto [from, to] : fromTo) {
    JGEDList g;
    g.SetCapacity(from);
    g.Grow();
    EXPECT_EQ(g.Capacity(), to) << "from " << from;
  }
}

void ExpectError(const std::function<void()>& call, const std::string& message) {
  try {
    call();
    ADD_FAILURE() << "no error, expected " << message;
  } catch (const EGEDListError& e) {
    EXPECT_EQ(std::string(e.what()), message);
  }
}

TEST(JGEDList, BadIndexOrCapacityRaisesTheListError) {
  JGEDList g = GroupWithLevels({0, 1, 1});
  ExpectError([&] { g.Get(3); }, "List index out of bounds (3)");
  ExpectError([&] { g.Get(-1); }, "List index out of bounds (-1)");
  ExpectError([&] { g.Delete(3); }, "List index out of bounds (3)");
  ExpectError([&] { g.LevelAt(7); }, "List index out of bounds (7)");
  ExpectError([&] { g.SetCapacity(2); }, "List capacity out of bounds (2)");
  ExpectError([&] { g.SetCapacity(134217728); }, "List capacity out of bounds (134217728)");
  g.SetCapacity(134217727);
  EXPECT_EQ(g.Capacity(), 134217727);
  EXPECT_EQ(g.Count(), 3);
}

TEST(JGEDList, DeleteMovesLaterLinesUpAndKeepsTheirViews) {
  JGEDList g = GroupWithLevels({0, 1, 2, 1});
  const std::string_view lastTag = g.Get(3).Tag;
  g.Delete(1);
  EXPECT_EQ(g.Count(), 3);
  EXPECT_EQ(Tags(g), (std::vector<std::string>{"L0", "L2", "L3"}));
  EXPECT_EQ(lastTag, "L3");
}

TEST(JGEDList, ClearForgetsLinesAndFacts) {
  JGEDList g = GroupWithLevels({0, 1});
  g.SetRecordID("I1");
  g.SetFirstLine(12);
  g.SetProcessed(true);
  g.SetRecordKind('I');
  for (int i = 0; i < 150; ++i)
    g.Add(1, false, "I1", "NOTE", "", "", "", "");
  g.Clear();
  EXPECT_EQ(g.Count(), 0);
  EXPECT_EQ(g.Capacity(), 100);
  EXPECT_EQ(g.RecordID(), "");
  EXPECT_EQ(g.FirstLine(), 0);
  EXPECT_FALSE(g.Processed());
  EXPECT_EQ(g.RecordKind(), ' ');
  g.Add(0, false, "", "HEAD", "", "", "", "");
  EXPECT_EQ(g.Get(0).Tag, "HEAD");
}

TEST(JGEDList, ReleaseStorageFreesLinesButKeepsTheFacts) {
  JGEDList g = GroupWithLevels({0, 1, 1});
  g.SetRecordID("I12345678");
  g.SetFirstLine(7);
  g.SetRecordKind('I');
  g.SetProcessed(true);
  g.ReleaseStorage();
  EXPECT_EQ(g.Count(), 0);
  EXPECT_EQ(g.RecordID(), "I12345678");
  EXPECT_EQ(g.FirstLine(), 7);
  EXPECT_EQ(g.RecordKind(), 'I');
  EXPECT_TRUE(g.Processed());
  EXPECT_LE(g.StorageBytes(), std::size_t(9));
}

// The reader keeps exact-size copies of its groups. A line costs its slot of
// 16 bytes and its value; a standard tag and a repeated parent tag cost
// nothing more, other tags their bytes.
TEST(JGEDList, CopyIsExactSizeAndIndependent) {
  JGEDList g;
  g.SetRecordID("I1");
  g.Add(1, false, "I1", "BIRT", "", "", "", "");
  for (int i = 0; i < 500; ++i)
    g.Add(2, false, "I1", "DATE", "1900", "BIRT", "", "");
  g.Add(1, true, "I1", "_EVT", "", "", "", "");
  for (int i = 0; i < 500; ++i)
    g.Add(2, true, "I1", "_DAT", "1900", "_EVT", "", "");
  JGEDList copy(g);
  EXPECT_EQ(copy.StorageBytes(), 1002 * 16 + 2 + 500 * 4 + 4 + 500 * 8);
  g.Delete(0);
  g.SetRecordID("I2");
  ASSERT_EQ(copy.Count(), 1002);
  ExpectLine(copy.Get(500), {2, false, "I1", "DATE", "1900", "BIRT", "", ""});
  ExpectLine(copy.Get(1001), {2, true, "I1", "_DAT", "1900", "_EVT", "", ""});
  EXPECT_EQ(copy.Capacity(), g.Capacity());
}

// The reader's copies share slabs; each is released by whichever parse
// thread parsed it, some after the slabs' owner is gone, and a slab must
// live exactly as long as its last group (sanitizer builds check the rest).
TEST(JGEDList, CopiesCutFromSlabsStayIntactUntilEachIsReleased) {
  std::vector<std::unique_ptr<JGEDList>> copies;
  {
    GroupSlabs slabs;
    JGEDList scratch;
    for (int i = 0; i < 3000; ++i) {
      scratch.Clear();
      const std::string id = "I" + std::to_string(i);
      scratch.SetRecordID(id);
      scratch.Add(0, false, id, "INDI", "", "", "", "");
      // Every twentieth group is too large for a slab and comes from the heap.
      const int lines = i % 20 == 0 ? 5000 : 1 + i % 30;
      for (int k = 0; k < lines; ++k)
        scratch.Add(1, false, id, "NOTE", "line " + std::to_string(k), "", "", "");
      copies.push_back(std::make_unique<JGEDList>(scratch, slabs));
    }
  }
  auto check = [&](std::size_t i) {
    const JGEDList& copy = *copies[i];
    const std::string id = "I" + std::to_string(i);
    ASSERT_EQ(copy.RecordID(), id);
    const int last = copy.Count() - 1;
    ExpectLine(copy.Get(last),
               {1, false, id, "NOTE", "line " + std::to_string(last - 1), "", "", ""});
  };
  std::thread other([&] {
    for (std::size_t i = 1; i < copies.size(); i += 2) {
      check(i);
      copies[i]->ReleaseStorage();
    }
  });
  for (std::size_t i = 0; i < copies.size(); i += 2) {
    check(i);
    copies[i]->ReleaseStorage();
  }
  other.join();
  for (const auto& copy : copies)
    EXPECT_EQ(copy->Count(), 0);
}

// The reader hands every line the group's own copy of the record identifier;
// lines kept whole (raw lines) grow the buffer under that view, and nothing
// may read it there afterwards (a sanitizer build reads the freed bytes).
TEST(JGEDList, ItsOwnRecordIdentifierSurvivesTheBufferGrowing) {
  JGEDList g;
  g.SetRecordID("I123456789");
  for (int i = 0; i < 300; ++i) {
    const std::string raw = "1 NOTE @N" + std::to_string(i) + "@ raw";
    g.Add(1, false, g.RecordID(), "NOTE", "@N" + std::to_string(i) + "@ raw", "", "N1", raw);
  }
  g.Add(1, false, "OTHER", "NOTE", "x", "", "", "1 NOTE x");
  ASSERT_EQ(g.Count(), 301);
  ExpectLine(g.Get(299),
             {1, false, "I123456789", "NOTE", "@N299@ raw", "", "N1", "1 NOTE @N299@ raw"});
  ExpectLine(g.Get(300), {1, false, "OTHER", "NOTE", "x", "", "", "1 NOTE x"});
}

TEST(JGEDList, SkipSubtreeFindsTheNextLineNotDeeper) {
  const JGEDList g = GroupWithLevels({0, 1, 2, 2, 1, 2, 3, 1});
  const std::vector<std::pair<int, int>> indexToNext = {{0, 8}, {1, 4}, {2, 3}, {3, 4},
                                                        {4, 7}, {5, 7}, {6, 7}, {7, 8}};
  for (auto [index, next] : indexToNext)
    EXPECT_EQ(SkipSubtree(g, index), next) << index;
  EXPECT_EQ(SkipSubtree(GroupWithLevels({0}), 0), 1);
}

TEST(JGEDList, DeleteSubtreeLeavesTheNextSameLevelLineBehind) {
  JGEDList g = GroupWithLevels({0, 1, 2, 3, 2, 1, 2});
  EXPECT_EQ(DeleteSubtree(g, 1), 2);
  EXPECT_EQ(Tags(g), (std::vector<std::string>{"L0", "L1", "L5", "L6"}));
  EXPECT_EQ(DeleteSubtree(g, 1), 2); // no lines beneath: nothing goes
  EXPECT_EQ(g.Count(), 4);
  EXPECT_EQ(DeleteSubtree(g, 2), 3); // the subtree runs to the end
  EXPECT_EQ(Tags(g), (std::vector<std::string>{"L0", "L1", "L5"}));
}

} // namespace
} // namespace kx
