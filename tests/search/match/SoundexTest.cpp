/*
 * Checks Soundex codes for a table of names. Same-sounding pairs share a code, leading blanks and
 * inner punctuation are skipped, and text without letters gives an empty code.
 */
#include <gtest/gtest.h>

#include "search/match/Soundex.h"

namespace kx {
namespace {

TEST(Soundex, AmericanCodes) {
  struct Case {
    const char* name;
    const char* code;
  };
  const Case cases[] = {
      {"Robert", "R163"},    {"Rupert", "R163"},   {"Rubin", "R150"},
      {"Ashcraft", "A261"},  {"Ashcroft", "A261"}, {"Tymczak", "T522"},
      {"Pfister", "P236"},   {"Honeyman", "H555"}, {"Lee", "L000"},
      {"lloyd", "L300"},     {"O'Brien", "O165"},  {"  smith-jones", "S532"},
      {"Gutierrez", "G362"}, {"Jackson", "J250"},  {"", ""},
      {"123 -", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Soundex(c.name), c.code) << c.name;
}

} // namespace
} // namespace kx
