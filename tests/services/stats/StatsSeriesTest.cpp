/*
 * Checks StatsSeries::Count, which goes over a Model's people and, when given one, a tree list.
 * From these it produces births and deaths per decade, ages at death in ten-year bands, the twenty
 * most common surnames and the number of people per generation. FamilyBuilder makes the people.
 * Dated sets the sortable birth and death strings that the decade and age counts read, with
 * "INVALID" standing for a date that gives no year.
 */
#include "services/stats/StatsSeries.h"

#include <gtest/gtest.h>

#include "tests/trees/FamilyBuilder.h"

namespace kx {
namespace {

using test::FamilyBuilder;

JInd& Dated(FamilyBuilder& family, const char* id, const char* surname, const char* born,
            const char* died) {
  JInd& person = family.Person(id, "X", surname);
  person.BirthDateSort = born;
  person.DeathDateSort = died;
  return person;
}

TEST(StatsSeriesTest, DecadesRunFromFirstToLastWithGapsAndLeaveOutTypingErrors) {
  FamilyBuilder family;
  Dated(family, "I1", "A", "1851", "1859");
  Dated(family, "I2", "A", "1850", "INVALID");
  Dated(family, "I3", "A", "INVALID", "1882");
  // "INVALID" is skipped without being counted. The years 0185 and 9999 are skipped but counted,
  // one each, which gives YearsLeftOut 2.
  Dated(family, "I4", "A", "0185", "9999"); // both left out, counted as such
  const StatsSeries series = StatsSeries::Count(family.model, nullptr);
  ASSERT_EQ(series.Decades.size(), 4u);
  // Decades span 1850 (I2's birth) to 1880 (I3's death), and the empty 1860s and 1870s are kept.
  // The 1850s hold births 1851 and 1850 and the death in 1859, and the 1880s hold the death in
  // 1882.
  const std::pair<std::size_t, std::size_t> expected[] = {{2, 1}, {0, 0}, {0, 0}, {0, 1}};
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(series.Decades[i].Decade, 1850 + 10 * static_cast<int>(i));
    EXPECT_EQ(series.Decades[i].Births, expected[i].first);
    EXPECT_EQ(series.Decades[i].Deaths, expected[i].second);
  }
  EXPECT_EQ(series.YearsLeftOut, 2u);
}

TEST(StatsSeriesTest, AgesAtDeathInBandsOfTenTheOldestInTheLast) {
  struct Case {
    const char* born;
    const char* died;
    int band; // -1: not counted
  };
  // The band is (death year - birth year) / 10. A death 115 or 190 years after birth still lands
  // in band 11, so that band holds every greater age. A death before birth, or either date without
  // a year, is counted in no band.
  const Case cases[] = {
      {"1800", "1800", 0},  {"1800", "1809", 0},     {"1800", "1810", 1},
      {"1800", "1899", 9},  {"1800", "1915", 11},    {"1800", "1990", 11},
      {"1850", "1849", -1}, {"INVALID", "1900", -1}, {"1800", "INVALID", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.born) + "-" + c.died);
    FamilyBuilder family;
    Dated(family, "I1", "A", c.born, c.died);
    const StatsSeries series = StatsSeries::Count(family.model, nullptr);
    for (int band = 0; band < StatsSeries::kAgeBands; ++band)
      EXPECT_EQ(series.AgesAtDeath[static_cast<std::size_t>(band)], band == c.band ? 1u : 0u)
          << band;
  }
}

TEST(StatsSeriesTest, TwentySurnamesMostFrequentFirstTiesByNameBlanksNotCounted) {
  FamilyBuilder family;
  int id = 0;
  auto add = [&](const std::string& surname, int times) {
    for (int i = 0; i < times; ++i)
      family.Person("I" + std::to_string(++id), "X", surname);
  };
  // Na through Ny appear once each. Walker appears 3 times, and Hale and Moss twice each.
  for (int name = 0; name < 25; ++name)
    add("N" + std::string(1, static_cast<char>('a' + name)), 1);
  add("Walker", 3);
  add("Hale", 2);
  add("   ", 5); // no surname: not a surname, however many
  add("Moss", 2);
  const StatsSeries series = StatsSeries::Count(family.model, nullptr);
  // The list is cut to twenty: Walker, then Hale and Moss tied at 2 and ordered by name, then
  // seventeen of the single names, Na to Nq. The five blank surnames are not counted at all.
  ASSERT_EQ(series.Surnames.size(), 20u);
  EXPECT_EQ(series.Surnames[0].Name, "Walker");
  EXPECT_EQ(series.Surnames[0].Count, 3u);
  EXPECT_EQ(series.Surnames[1].Name, "Hale");
  EXPECT_EQ(series.Surnames[2].Name, "Moss");
  EXPECT_EQ(series.Surnames[3].Name, "Na");
  EXPECT_EQ(series.Surnames[19].Name, "Nq");
}

TEST(StatsSeriesTest, GenerationsCountPeopleOnceEvenWhenTheTreeReachesThemTwice) {
  FamilyBuilder family;
  JInd& root = family.Person("I1", "Root", "A");
  JInd& child = family.Person("I2", "Child", "A");
  JInd& other = family.Person("I3", "Other", "A");
  JInd& grandchild = family.Person("I4", "Grand", "A");
  // I4 is reached both through I2 and through I3, at level 3 each time, yet counted once. This
  // gives generations of 1, 2 and 1.
  const std::vector<JTreeInfo> tree = {
      {&root, nullptr, 1, nullptr},      {&child, &root, 2, nullptr},
      {&grandchild, &child, 3, nullptr}, {&other, &root, 2, nullptr},
      {&grandchild, &other, 3, nullptr},
  };
  const StatsSeries built = StatsSeries::Count(family.model, &tree);
  EXPECT_TRUE(built.TreeBuilt);
  EXPECT_EQ(built.PerGeneration, (std::vector<std::size_t>{1, 2, 1}));

  const std::vector<JTreeInfo> none;
  // A null tree and an empty tree both mean no tree was built, and both leave PerGeneration empty.
  for (const std::vector<JTreeInfo>* list :
       {static_cast<const std::vector<JTreeInfo>*>(nullptr), &none}) {
    const StatsSeries empty = StatsSeries::Count(family.model, list);
    EXPECT_FALSE(empty.TreeBuilt);
    EXPECT_TRUE(empty.PerGeneration.empty());
  }
}

} // namespace
} // namespace kx
