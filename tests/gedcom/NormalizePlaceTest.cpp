/*
 * Checks that NormalizePlace drops outer blanks and empty comma parts, puts one blank after each
 * kept comma, and keeps blanks before a comma and a trailing comma.
 */
#include "gedcom/NormalizePlace.h"

#include <gtest/gtest.h>

namespace kx {
namespace {

TEST(NormalizePlaceTest, TidiesCommas) {
  const std::pair<const char*, const char*> cases[] = {
      {"Boston,,Suffolk ,MA", "Boston, Suffolk , MA"},
      {",Boston", "Boston"},
      {" , ,, Boston", "Boston"},
      {" , , ", ""}, // only blanks and commas
      {",,,", ""},
      {"A,B,C", "A, B, C"},
      {"A, B", "A, B"},
      {"A, ,B", "A, B"},
      {"Boston,", "Boston,"},
      {"  Boston  ", "Boston"},
      {"", ""},
  };
  for (const auto& [place, expected] : cases)
    EXPECT_EQ(NormalizePlace(place), expected) << '"' << place << '"';
}

} // namespace
} // namespace kx
