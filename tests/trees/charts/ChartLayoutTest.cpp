// The geometry of every chart kind on small invented families: boxes never
// overlap, parents sit centred over (or beside) their children, fan rings
// fill their half or full circle, loops and collapsed pedigrees are drawn
// once per person and generation, and a chart past its size bound stops
// and says how much it left out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <utility>

#include "tests/trees/charts/ChartFamilies.h"
#include "trees/charts/ChartBoxText.h"
#include "trees/charts/ChartBuilder.h"
#include "trees/charts/ChartLayouts.h"
#include "trees/charts/FanLayout.h"

namespace kx::test {
namespace {

constexpr double kEpsilon = 1e-6;

bool Overlap(const ChartRect& a, const ChartRect& b) {
  return a.X < b.X + b.Width - kEpsilon && b.X < a.X + a.Width - kEpsilon &&
         a.Y < b.Y + b.Height - kEpsilon && b.Y < a.Y + a.Height - kEpsilon;
}

// Sorted by x, so that only neighbours that can touch are compared.
void ExpectNoOverlap(const ChartLayout& layout) {
  std::vector<const ChartBox*> boxes;
  for (const ChartBox& box : layout.Boxes)
    boxes.push_back(&box);
  std::sort(boxes.begin(), boxes.end(),
            [](const ChartBox* a, const ChartBox* b) { return a->Box.X < b->Box.X; });
  for (std::size_t i = 0; i < boxes.size(); ++i)
    for (std::size_t j = i + 1;
         j < boxes.size() && boxes[j]->Box.X < boxes[i]->Box.X + boxes[i]->Box.Width; ++j)
      EXPECT_FALSE(Overlap(boxes[i]->Box, boxes[j]->Box))
          << boxes[i]->Person->ID.str() << " and " << boxes[j]->Person->ID.str();
}

void ExpectInsideBounds(const ChartLayout& layout) {
  const ChartRect& b = layout.Bounds;
  for (const ChartBox& box : layout.Boxes) {
    EXPECT_GE(box.Box.X, b.X);
    EXPECT_GE(box.Box.Y, b.Y);
    EXPECT_LE(box.Box.X + box.Box.Width, b.X + b.Width);
    EXPECT_LE(box.Box.Y + box.Box.Height, b.Y + b.Height);
  }
}

// The person's box together with the spouse boxes beside them.
std::pair<double, double> Unit(const ChartLayout& layout, int index) {
  const ChartRect& own = layout.Boxes[static_cast<std::size_t>(index)].Box;
  double left = own.X, right = own.X + own.Width;
  for (const ChartBox& box : layout.Boxes)
    if (box.Spouse && box.From == index) right = std::max(right, box.Box.X + box.Box.Width);
  return {left, right};
}

// Each box with boxes reached from it (not spouses) sits centred over the
// outermost of them along the axis the generations do not run on: x for
// rows, y for the columns of a pedigree.
void ExpectCentredOverNext(const ChartLayout& layout, bool columns) {
  int checked = 0;
  for (std::size_t i = 0; i < layout.Boxes.size(); ++i) {
    const ChartBox& parent = layout.Boxes[i];
    if (parent.Spouse) continue;
    std::map<int, std::vector<int>> byDirection; // above and below in an hourglass
    for (std::size_t j = 0; j < layout.Boxes.size(); ++j) {
      const ChartBox& next = layout.Boxes[j];
      if (next.From != static_cast<int>(i) || next.Spouse) continue;
      byDirection[next.Generation > parent.Generation ? 1 : -1].push_back(static_cast<int>(j));
    }
    for (const auto& [direction, next] : byDirection) {
      double low = 1e300, high = -1e300;
      for (int j : next) {
        const ChartRect& r = layout.Boxes[static_cast<std::size_t>(j)].Box;
        const auto [left, right] = Unit(layout, j);
        const double centre = columns ? r.Y + r.Height / 2 : (left + right) / 2;
        low = std::min(low, centre);
        high = std::max(high, centre);
      }
      const ChartRect& r = parent.Box;
      // Ancestors of an hourglass hang from the root's own box, its
      // descendants from the root with the spouses.
      const auto [left, right] = Unit(layout, static_cast<int>(i));
      const double own = columns ? r.Y + r.Height / 2
                         : direction > 0 && layout.Kind == ChartKind::Hourglass
                             ? r.X + r.Width / 2
                             : (left + right) / 2;
      EXPECT_NEAR(own, (low + high) / 2, 1e-6) << parent.Person->ID.str();
      ++checked;
    }
  }
  EXPECT_GT(checked, 0);
}

struct Family {
  FamilyBuilder b;
  Family() {
    AddFullAncestry(b, 8);
    AddWideFamily(b);
    AddLoopFamily(b);
    AddCollapsedPedigree(b, 41);
  }
  ChartLayout Chart(ChartKind kind, const char* root, int generations,
                    std::size_t maxPeople = 20000, bool fullCircle = false) {
    ChartRequest request;
    request.Kind = kind;
    request.Root = &b.Get(root);
    request.Generations = generations;
    request.MaxPeople = maxPeople;
    request.FullCircle = fullCircle;
    return LayOutChart(b.model, request);
  }
};

Family& Families() {
  static Family family;
  return family;
}

struct BoxCase {
  ChartKind kind;
  const char* root;
  int generations;
  std::size_t boxes;
};

TEST(ChartLayoutTest, BoxChartsDoNotOverlapAndCentreParents) {
  const BoxCase cases[] = {
      {ChartKind::Pedigree, "A1", 5, 31},
      {ChartKind::Pedigree, "A4", 5, 31},
      {ChartKind::Descendant, "W", 4, 1 + 2 + 14 + 12 + 30},
      {ChartKind::Descendant, "A16", 5, 5 + 4},        // the line down to A1, with its wives
      {ChartKind::Hourglass, "A2", 4, 1 + 14 + 1 + 1}, // 3 generations up; A3 beside, A1 below
      {ChartKind::Hourglass, "W", 3, 1 + 2 + 14 + 12},
  };
  for (const BoxCase& c : cases) {
    SCOPED_TRACE(std::string(c.root) + " kind " + std::to_string(static_cast<int>(c.kind)));
    const ChartLayout layout = Families().Chart(c.kind, c.root, c.generations);
    EXPECT_EQ(layout.Boxes.size(), c.boxes);
    EXPECT_EQ(layout.LeftOut, 0u);
    EXPECT_EQ(layout.Note, "");
    ExpectNoOverlap(layout);
    ExpectInsideBounds(layout);
    ExpectCentredOverNext(layout, c.kind == ChartKind::Pedigree);
    // Every box but the root's is reached from another, and each has a line.
    EXPECT_EQ(std::count_if(layout.Boxes.begin(), layout.Boxes.end(),
                            [](const ChartBox& box) { return box.From < 0; }),
              1);
    EXPECT_EQ(layout.Lines.size(), layout.Boxes.size() - 1);
  }
}

TEST(ChartLayoutTest, BoxesOfAChartAreOfOneSizeWithTheirLines) {
  const ChartLayout layout = Families().Chart(ChartKind::Descendant, "W", 4);
  for (const ChartBox& box : layout.Boxes) {
    EXPECT_EQ(box.Box.Width, layout.Boxes[0].Box.Width);
    EXPECT_EQ(box.Box.Height, layout.Boxes[0].Box.Height);
    const ChartPoint last = BoxLineAnchor(box, box.Lines.size() - 1, layout.BoxTextSize);
    EXPECT_LE(last.Y + 0.3 * layout.BoxTextSize, box.Box.Y + box.Box.Height);
  }
  // The first wife beside Walter, the second after her.
  EXPECT_TRUE(layout.Boxes[1].Spouse);
  EXPECT_EQ(layout.Boxes[1].Person->ID, "W1");
  EXPECT_EQ(layout.Boxes[2].Person->ID, "W2");
  EXPECT_GT(layout.Boxes[2].Box.X, layout.Boxes[1].Box.X);
}

// Each ring of a fan covers the circle (or half) exactly once when the
// family is complete; its sectors follow one another without overlap.
TEST(ChartLayoutTest, FanRingsFillTheirCircle) {
  struct FanCase {
    ChartKind kind;
    const char* root;
    int generations;
    bool full;
    int fullRings; // rings that must be complete
  };
  const FanCase cases[] = {
      {ChartKind::AncestorFan, "A1", 5, false, 5},
      {ChartKind::AncestorFan, "A1", 5, true, 5},
      {ChartKind::DescendantFan, "W", 4, false, 2},
      {ChartKind::DescendantFan, "W", 4, true, 2},
  };
  for (const FanCase& c : cases) {
    SCOPED_TRACE(std::string(c.root) + (c.full ? " full" : " half"));
    const ChartLayout layout = Families().Chart(c.kind, c.root, c.generations, 20000, c.full);
    EXPECT_TRUE(layout.Boxes.empty());
    const double span = c.full ? 360 : 180;
    std::map<int, std::vector<std::pair<double, double>>> rings;
    for (const ChartSector& s : layout.Sectors) {
      EXPECT_LT(s.StartAngle, s.EndAngle);
      EXPECT_EQ(s.InnerRadius, FanLayout::InnerRadius(s.Generation));
      EXPECT_EQ(s.OuterRadius, FanLayout::OuterRadius(s.Generation));
      rings[s.Generation].emplace_back(s.StartAngle, s.EndAngle);
    }
    for (auto& [generation, sectors] : rings) {
      std::sort(sectors.begin(), sectors.end());
      double sum = 0;
      for (std::size_t i = 0; i < sectors.size(); ++i) {
        sum += sectors[i].second - sectors[i].first;
        if (i > 0) {
          EXPECT_GE(sectors[i].first, sectors[i - 1].second - kEpsilon);
        }
      }
      if (generation < c.fullRings) {
        EXPECT_NEAR(sum, span, 1e-6) << "ring " << generation;
      }
      EXPECT_LE(sum, span + kEpsilon);
    }
    // A child's sector lies within its parent's (descendant fan) or a
    // parent's within the child's (ancestor fan).
    for (const ChartSector& s : layout.Sectors) {
      if (s.From < 0) continue;
      const ChartSector& from = layout.Sectors[static_cast<std::size_t>(s.From)];
      EXPECT_GE(s.StartAngle, from.StartAngle - kEpsilon);
      EXPECT_LE(s.EndAngle, from.EndAngle + kEpsilon);
    }
    // Every line of every person is a text of their sector, upright.
    for (const ChartText& text : layout.Texts) {
      ASSERT_GE(text.Sector, 0);
      EXPECT_EQ(text.Person, layout.Sectors[static_cast<std::size_t>(text.Sector)].Person);
      EXPECT_TRUE(text.Angle <= 90 || text.Angle >= 270) << text.Angle;
      EXPECT_LE(text.Size, layout.BoxTextSize);
    }
  }
}

TEST(ChartLayoutTest, OuterRingsGetSmallerText) {
  const ChartLayout layout = Families().Chart(ChartKind::AncestorFan, "A1", 8);
  std::map<int, double> largest;
  for (const ChartText& text : layout.Texts) {
    const int g = layout.Sectors[static_cast<std::size_t>(text.Sector)].Generation;
    largest[g] = std::max(largest[g], text.Size);
  }
  EXPECT_LT(largest[7], largest[1]);
}

// Whoever is met again in the same generation, or on their own line, is
// drawn once more with the mark and not followed.
TEST(ChartLayoutTest, LoopsAndCollapsedPedigreesAreMarkedOnce) {
  struct RepeatCase {
    ChartKind kind;
    const char* root;
    int generations;
    std::size_t drawn;
    std::size_t repeated;
  };
  const RepeatCase cases[] = {
      // L1, L2, then L1 again on his own line.
      {ChartKind::Pedigree, "L1", 10, 3, 1},
      {ChartKind::Descendant, "L1", 10, 3, 1},
      {ChartKind::AncestorFan, "L1", 10, 3, 1},
      {ChartKind::DescendantFan, "L2", 10, 3, 1},
      {ChartKind::Hourglass, "L1", 10, 5, 2},
      // B1, his parents, then in each generation the couple twice.
      {ChartKind::Pedigree, "B1", 41, 1 + 2 + 39 * 4, 39 * 2},
      {ChartKind::AncestorFan, "B1", 41, 1 + 2 + 39 * 4, 39 * 2},
      {ChartKind::Descendant, "B41", 41, 1 + 2 + 39 * 4, 39 * 2},
  };
  for (const RepeatCase& c : cases) {
    SCOPED_TRACE(std::string(c.root) + " kind " + std::to_string(static_cast<int>(c.kind)));
    const ChartLayout layout = Families().Chart(c.kind, c.root, c.generations);
    std::set<std::pair<const JInd*, int>> plain;
    std::size_t drawn = 0, repeated = 0;
    const auto count = [&](const JInd* person, int generation, bool again) {
      ++drawn;
      if (again) {
        ++repeated;
      } else {
        EXPECT_TRUE(plain.insert({person, generation}).second) << person->ID.str();
      }
    };
    for (const ChartBox& box : layout.Boxes)
      if (!box.Spouse) count(box.Person, box.Generation, box.Repeated);
    for (const ChartSector& s : layout.Sectors)
      count(s.Person, s.Generation, s.Repeated);
    EXPECT_EQ(drawn, c.drawn);
    EXPECT_EQ(repeated, c.repeated);
    ExpectNoOverlap(layout);
  }
}

TEST(ChartLayoutTest, PastMaxPeopleTheChartStopsAndSaysSo) {
  const ChartLayout whole = Families().Chart(ChartKind::AncestorFan, "A1", 5);
  ASSERT_EQ(whole.Sectors.size(), 31u);
  const ChartLayout cut = Families().Chart(ChartKind::AncestorFan, "A1", 5, 10);
  EXPECT_LE(cut.Sectors.size(), 10u);
  EXPECT_EQ(cut.Sectors.size() + cut.LeftOut, 31u);
  EXPECT_EQ(cut.Note, std::to_string(cut.LeftOut) + " people were left out of this chart.");
  ASSERT_FALSE(cut.Texts.empty());
  const ChartText& note = cut.Texts.back();
  EXPECT_EQ(note.Text, cut.Note);
  EXPECT_EQ(note.Person, nullptr);
  EXPECT_LE(note.Anchor.Y, cut.Bounds.Y + cut.Bounds.Height);
  // The inner generations are whole: the walk goes generation by generation.
  for (const ChartSector& s : cut.Sectors)
    EXPECT_LE(s.Generation, 3);

  // Walter, his 14 children and two of the families below: 18 of 57.
  const ChartLayout descendants = Families().Chart(ChartKind::Descendant, "W", 4, 20);
  EXPECT_EQ(descendants.LeftOut, 57u - 18u);
  EXPECT_FALSE(descendants.Note.empty());

  // The collapsed pedigree, cut: the count goes by people, not by paths
  // (B1 and 40 couples above him).
  const ChartLayout collapsed = Families().Chart(ChartKind::Pedigree, "B1", 41, 9);
  std::set<const JInd*> shown;
  for (const ChartBox& box : collapsed.Boxes)
    shown.insert(box.Person);
  EXPECT_EQ(shown.size() + collapsed.LeftOut, 1 + 40 * 2u);
}

TEST(ChartLayoutTest, LeftOutNotes) {
  const std::pair<std::size_t, const char*> cases[] = {
      {0, ""},
      {1, "1 person was left out of this chart."},
      {2, "2 people were left out of this chart."},
      {999, "999 people were left out of this chart."},
      {1234, "1,234 people were left out of this chart."},
      {1234567, "1,234,567 people were left out of this chart."},
  };
  for (const auto& [people, note] : cases)
    EXPECT_EQ(ChartLeftOutNote(people), note);
}

TEST(ChartLayoutTest, NoRootGivesAnEmptyChart) {
  ChartRequest request;
  request.Kind = ChartKind::Hourglass;
  const ChartLayout layout = LayOutChart(Families().b.model, request);
  EXPECT_TRUE(layout.Boxes.empty());
  EXPECT_TRUE(layout.Sectors.empty());
}

TEST(ChartBoxTextTest, LinesOfABox) {
  FamilyBuilder b;
  JInd& both = b.Person("P1", "Ann Marie", "Lee", 'F');
  both.BirthDateSort = "1820";
  both.DeathDateSort = "1885";
  both.BirthPlace = "York";
  both.DeathPlace = "Leeds";
  JInd& born = b.Person("P2", "Bo", "Lee");
  born.BirthDateSort = "1820";
  born.BirthPlace = "York";
  JInd& died = b.Person("P3", "", "Lee");
  died.DeathDateSort = "1885";
  JInd& nothing = b.Person("P4", "", "");
  struct Case {
    const JInd* person;
    ChartFields show;
    SurnameCase surnames;
    std::vector<std::string> lines;
  };
  const ChartFields all{true, true, true, true};
  const Case cases[] = {
      {&both, {}, SurnameCase::AsWritten, {"Ann Marie Lee", "1820-1885"}},
      {&both, all, SurnameCase::Upper, {"Ann Marie LEE", "1820-1885", "York - Leeds", "P1"}},
      {&born, all, SurnameCase::AsWritten, {"Bo Lee", "1820-", "York", "P2"}},
      {&died, all, SurnameCase::AsWritten, {"Lee", "-1885", "P3"}},
      {&nothing, {}, SurnameCase::AsWritten, {"P4"}},
      {&both, {false, false, false, false}, SurnameCase::AsWritten, {"P1"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ChartBoxText(c.show, c.surnames).Lines(*c.person), c.lines) << c.person->ID.str();
}

} // namespace
} // namespace kx::test
