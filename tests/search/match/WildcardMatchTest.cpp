#include <gtest/gtest.h>

#include <ostream>

#include "search/match/WildcardMatch.h"
#include "search/match/WildcardPattern.h"

#include <vector>

namespace kx {
namespace {

struct WildcardCase {
  const char* pattern;
  const char* text;
  MatchMode mode;
  bool expected;
};

std::ostream& operator<<(std::ostream& out, const WildcardCase& c) {
  return out << '"' << c.pattern << "\" vs \"" << c.text << "\" mode " << int(c.mode);
}

class WildcardMatchTest : public ::testing::TestWithParam<WildcardCase> {};

TEST_P(WildcardMatchTest, Matches) {
  const WildcardCase& c = GetParam();
  EXPECT_EQ(WildcardMatch(c.pattern, c.text, c.mode), c.expected);
}

constexpr WildcardCase kCases[] = {
    // Without a star the mode decides; case never matters.
    {"smith", "SMITH", mmStartsWith, true},
    {"mit", "SMITH", mmContains, true},
    {"mit", "SMITH", mmStartsWith, false},
    {"smi", "Smithson", mmStartsWith, true},
    {"smithson", "SMITH", mmContains, false},
    {"", "", mmContains, true},
    // Stars: first piece anchored unless the pattern starts with a star,
    // never anchored at the end, mode irrelevant.
    {"SM*TH", "SMITHSON", mmContains, true},
    {"SM*TH", "SMITHSON", mmStartsWith, true},
    {"sm*th", "Smythe", mmStartsWith, true},
    {"SM*TH", "SMITH", mmContains, true},
    {"SM*TH", "XSMITH", mmContains, false},
    {"SM*TH", "SMALL", mmContains, false},
    {"*TH", "SMITHSON", mmStartsWith, true},
    {"*SON", "JOHNSON", mmStartsWith, true},
    {"*SON", "SMITH", mmContains, false},
    {"*SON*", "ANDERSONS", mmStartsWith, true},
    {"**SON", "SMITH", mmContains, false},
    {"**SON", "MASON", mmContains, true},
    {"JO*", "JONES", mmContains, true},
    {"JO*", "MAJOR", mmContains, false},
    {"jo *", "Jones", mmContains, true},
    {"A*A", "A", mmContains, false},
    {"A*A", "AA", mmContains, true},
    {"A*B*C", "AXBXC", mmContains, true},
    {"A*B*C", "ACB", mmContains, false},
    {"*B*A", "AB", mmContains, false},
    // Only stars (and blanks) match everything, the empty text included.
    {"*", "", mmContains, true},
    {"*", "ANYTHING", mmStartsWith, true},
    {"**", "", mmStartsWith, true},
    {"**", "ANY", mmContains, true},
    {"* *", "ANY", mmContains, true},
    // Operator characters are literal here.
    {"A&B", "A&BC", mmStartsWith, true},
    {"A|B", "A", mmContains, false},
};

INSTANTIATE_TEST_SUITE_P(Cases, WildcardMatchTest, ::testing::ValuesIn(kCases));

// A search takes its patterns apart once and keeps them; a kept pattern
// that was moved (a vector growing) must still find its pieces.
TEST(WildcardPatternTest, KeptPatternsMatchAsTheFunctionDoes) {
  std::vector<WildcardPattern> patterns;
  for (const WildcardCase& c : kCases)
    patterns.emplace_back(c.pattern, c.mode);
  for (std::size_t i = 0; i < patterns.size(); ++i) {
    const WildcardCase& c = kCases[i];
    EXPECT_EQ(patterns[i].Matches(c.text), c.expected) << c;
  }
}

} // namespace
} // namespace kx
