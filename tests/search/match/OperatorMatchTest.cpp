/*
 * Table-driven checks of OperatorMatch. Each case pairs a pattern built with "|" (or), "&" (and)
 * or "^" (but not) with a text and one of three results: match, no match or invalid. The
 * parameterised test runs every case once.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "search/match/OperatorMatch.h"

namespace kx {
namespace {

struct OperatorCase {
  const char* pattern;
  const char* text;
  OperatorMatchResult expected;
};

// Lets gtest name the failing pattern and text.
std::ostream& operator<<(std::ostream& out, const OperatorCase& c) {
  return out << '"' << c.pattern << "\" vs \"" << c.text << '"';
}

class OperatorMatchTest : public ::testing::TestWithParam<OperatorCase> {};

TEST_P(OperatorMatchTest, Matches) {
  const OperatorCase& c = GetParam();
  EXPECT_EQ(OperatorMatch(c.pattern, c.text), c.expected);
}

// These cases fix the rules for empty terms. A lone "|" has no alternatives and matches nothing. A
// lone "&" or "^" has no required or forbidden term and matches everything, the empty text
// included.
constexpr OperatorCase kCases[] = {
    // No operator: a trimmed substring test; "*" is an ordinary character.
    {"  smith ", "John Smith", omMatch},
    {"smyth", "John Smith", omNoMatch},
    {"SM*TH", "SMITH", omNoMatch},
    {"SM*TH", "xSM*THx", omMatch},
    // Or.
    {"smith|jones", "Jones", omMatch},
    {"smith | jones", "Brown", omNoMatch},
    {"|", "anything", omNoMatch},
    {"||", "", omNoMatch},
    // And.
    {"john&smith", "Smith, John", omMatch},
    {"john & smith", "John Brown", omNoMatch},
    {"&", "anything", omMatch},
    {"&", "", omMatch},
    // But not.
    {"A ^ B", "xAx", omMatch},
    {"A ^ B", "xAxBx", omNoMatch},
    {"A^B", "xBx", omNoMatch},
    {"A^B^C", "A C", omNoMatch},
    {"A^B^C", "A D", omMatch},
    {"^A^B", "C", omMatch},
    {"^A^B", "B", omNoMatch},
    {"^", "anything", omMatch},
    // And with but-not: "^" binds to the term right after it.
    {"^A&B", "B", omMatch},
    {"^A&B", "AB", omNoMatch},
    {"^A&B", "C", omNoMatch},
    {"A&B^C&D", "ABD", omMatch},
    {"A&B^C&D", "ABCD", omNoMatch},
    {"A&B^C&D", "AB", omNoMatch},
    {"A&B^C&D", "AD", omNoMatch},
    // Mixing "|" with "&" or "^" is invalid, whatever the text.
    {"A|B&C", "ABC", omInvalid},
    {"A|B^C", "A", omInvalid},
    {"|&", "", omInvalid},
    {"^|", "x", omInvalid},
};

// Creates one test instance for each entry of kCases.
INSTANTIATE_TEST_SUITE_P(Cases, OperatorMatchTest, ::testing::ValuesIn(kCases));

} // namespace
} // namespace kx
