/*
 * Tests the reference tables filled by BuildReferenceTables: their sizes and order, place-name
 * lookup to a short code, which tags are skipped, and lower-case Roman numerals.
 */
#include "model/ReferenceTables.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace kx {
namespace {

TEST(ReferenceTablesTest, SizesAndOrder) {
  // The tables are filled here before any count is read.
  BuildReferenceTables();
  EXPECT_EQ(TagDescriptions().Count(), 139);
  EXPECT_EQ(PlaceAbbreviations().Count(), 173);
  std::set<std::string> codes;
  // Each place entry reads name=code, and the text after the first '=' is kept, so the set counts
  // distinct codes; several names share one code, giving 68 codes for 173 entries.
  for (const StringItem& entry : PlaceAbbreviations())
    codes.insert(entry.Text.str().substr(entry.Text.view().find('=') + 1));
  EXPECT_EQ(codes.size(), 68u);
  EXPECT_TRUE(TagDescriptions().Sorted());
  EXPECT_EQ(TagDescriptions().Strings(0), "ABBR=Abbreviation");
  EXPECT_EQ(TagDescriptions().Strings(2), "ADOP=Adoption");
}

TEST(ReferenceTablesTest, PlaceLookups) {
  struct Case {
    const char* name;
    const char* code;
  };
  // Lookup ignores case and accepts short or dotted forms ('O', 'n. c', 'P.E.I'), while a trailing
  // space, an unknown name or an empty string gives an empty code.
  const Case cases[] = {
      {"massachusetts", "MA"},
      {"Washington", "WA"},
      {"Washington DC", "DC"},
      {"O", "OH"},
      {"n. c", "NC"},
      {"P.E.I", "PE"},
      {"yukon", "YT"},
      {"Wyo", "WY"},
      {"Texas ", ""},
      {"Atlantis", ""},
      {"", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(LookupPlaceAbbreviation(c.name), c.code) << c.name;
}

TEST(ReferenceTablesTest, SkippedTags) {
  struct Case {
    const char* tag;
    bool skipped;
  };
  // 'CHANX' is kept while 'chan' is skipped, so a tag is matched whole and not by prefix.
  const Case cases[] = {{"chan", true}, {"", true},      {"_uid", true},
                        {"FILE", true}, {"SOUR", false}, {"CHANX", false}};
  for (const Case& c : cases)
    EXPECT_EQ(IsSkippedTag(c.tag), c.skipped) << c.tag;
}

TEST(ReferenceTablesTest, RomanNumerals) {
  EXPECT_EQ(RomanNumeral(1), "i");
  EXPECT_EQ(RomanNumeral(4), "iv");
  EXPECT_EQ(RomanNumeral(19), "xix");
  EXPECT_EQ(RomanNumeral(30), "xxx");
  // Both 0 and 31 give an empty string, so the tested range is bounded on both sides.
  EXPECT_EQ(RomanNumeral(0), "");
  EXPECT_EQ(RomanNumeral(31), "");
}

} // namespace
} // namespace kx
