#include "gedcom/GroupTallies.h"

#include <gtest/gtest.h>

namespace kx {
namespace {

// Numbers of one byte, of several bytes and zero come back as written, with
// each group's objects following the group before it.
TEST(GroupTallies, ReadsBackEveryGroupInOrder) {
  GroupTallies tallies;
  tallies.Add({1, 0, 2, 300, 0}, {1, 0, 1, 0, 2}, false);
  tallies.Add({0, 0, 0, 0, 0}, {1, 0, 1, 0, 2}, false);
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
  EXPECT_EQ(group.Begin.Notes, 1u);
  EXPECT_EQ(group.End.Notes, 70001u);
  EXPECT_EQ(group.Begin.Families, 0u);
  EXPECT_EQ(group.End.Families, 1u);
  EXPECT_EQ(group.End.Citations, 200u);
  EXPECT_TRUE(group.EndsWithRecordNote);
  EXPECT_FALSE(reader.Next(group));
}

} // namespace
} // namespace kx
