/*
 * Tests GroupTallies, which stores for each record group its IdCounts, the list end positions
 * after the group, and a record-note flag. A Reader then gives the groups back one by one in the
 * order they were added. Each GroupTally read back has Begin equal to the previous group's End
 * (zero for the first), End as added, and the flag. Values are checked for zero, one-byte and
 * multi-byte numbers, and over 40000 groups.
 */
#include "gedcom/GroupTallies.h"

#include <gtest/gtest.h>

namespace kx {
namespace {

// Numbers of one byte, of several bytes and zero come back as written, with
// each group's objects following the group before it; so do counts past a
// chunk of storage.
TEST(GroupTallies, ReadsBackEveryGroupInOrder) {
  GroupTallies tallies;
  // As the first group, its Begin is all zero and its End is exactly what was passed.
  tallies.Add({1, 0, 2, 300, 0}, {1, 0, 1, 0, 2}, false);
  tallies.Add({0, 0, 0, 0, 0}, {1, 0, 1, 0, 2}, false);
  // 70000 and 70001 need more than one byte each. The true flag comes back as EndsWithRecordNote.
  tallies.Add({70000, 5, 0, 0, 1}, {1, 1, 70001, 1, 200}, true);
  EXPECT_EQ(tallies.Count(), 3u);

  GroupTallies::Reader reader(tallies);
  GroupTally group;
  ASSERT_TRUE(reader.Next(group));
  EXPECT_EQ(group.Ids, (IdCounts{1, 0, 2, 300, 0}));
  EXPECT_EQ(group.Begin.Citations, 0u);
  EXPECT_EQ(group.End.Citations, 2u);
  EXPECT_FALSE(group.EndsWithRecordNote);
  ASSERT_TRUE(reader.Next(group));
  EXPECT_EQ(group.Ids, IdCounts{});
  EXPECT_EQ(group.Begin.Notes, 1u);
  EXPECT_EQ(group.End.Notes, 1u);
  ASSERT_TRUE(reader.Next(group));
  EXPECT_EQ(group.Ids, (IdCounts{70000, 5, 0, 0, 1}));
  // Begin.Notes is 1 because that was the previous group's End.Notes.
  EXPECT_EQ(group.Begin.Notes, 1u);
  EXPECT_EQ(group.End.Notes, 70001u);
  EXPECT_EQ(group.Begin.Families, 0u);
  EXPECT_EQ(group.End.Families, 1u);
  EXPECT_EQ(group.End.Citations, 200u);
  EXPECT_TRUE(group.EndsWithRecordNote);
  // Next returns false once the last group has been read.
  EXPECT_FALSE(reader.Next(group));
}

TEST(GroupTallies, ManyGroupsAndTwoPersonsInOneGroupReadBack) {
  GroupTallies tallies;
  ListEnds end;
  for (std::uint32_t i = 1; i <= 40000; ++i) {
    // Group 7 holds two persons, so from then on the Individuals end runs one ahead of the group
    // number.
    end.Individuals += i == 7 ? 2 : 1;
    end.Citations += i % 3;
    // The IdCounts slot 2 carries the same i % 3 that is added to the citations end.
    tallies.Add({0, 0, static_cast<std::int32_t>(i % 3), 0, 0}, end, false);
  }
  GroupTallies::Reader reader(tallies);
  GroupTally group;
  ListEnds expected;
  for (std::uint32_t i = 1; i <= 40000; ++i) {
    ASSERT_TRUE(reader.Next(group)) << i;
    // Begin is checked before expected advances, so it must equal the previous group's End.
    ASSERT_EQ(group.Begin.Individuals, expected.Individuals) << i;
    expected.Individuals += i == 7 ? 2 : 1;
    expected.Citations += i % 3;
    ASSERT_EQ(group.End.Individuals, expected.Individuals) << i;
    ASSERT_EQ(group.End.Citations, expected.Citations) << i;
    ASSERT_EQ(group.Ids[2], static_cast<std::int32_t>(i % 3)) << i;
  }
  EXPECT_FALSE(reader.Next(group));
}

} // namespace
} // namespace kx
