/*
 * Tests StateOfPlace, which gives a state or province code from the last comma part of a place
 * that names one, or "INVALID" when none does or the USA switch is off. It also tests LookupState,
 * which matches a single name or abbreviation, and AddToStateIndex, which counts places with their
 * code in a sorted index that folds duplicates.
 */
#include "gedcom/StateOfPlace.h"

#include <gtest/gtest.h>

namespace kx {
namespace {

// A part that names nothing is passed over, so a trailing country does not hide the state.
// Punctuation around a name is ignored, and so is letter case.
TEST(StateOfPlaceTest, CodeOfTheLastPartThatNamesAState) {
  const std::pair<const char*, const char*> cases[] = {
      {"Boston, Suffolk, Massachusetts, USA", "MA"}, // USA is not in the table
      {"Springfield, IL.", "IL"},
      {"Toronto, Ontario, Canada", "ON"},
      {"Cambridge (Middlesex) Mass", "MA"}, // through its blank-separated pieces
      {"Salem, Mass., USA", "MA"},
      {"Portland, Oregon-USA", "OR"},
      {"Dallas, TX?", "TX"},
      {"Ontario, Oregon", "OR"}, // the last part wins
      {"boston, massachusetts", "MA"},
      {"Paris, France", "INVALID"},
      {"", "INVALID"},
      {" , , ", "INVALID"},
  };
  for (const auto& [place, code] : cases)
    EXPECT_EQ(StateOfPlace(place, true), code) << '"' << place << '"';
}

TEST(StateOfPlaceTest, UsaOffGivesNoCode) {
  EXPECT_EQ(StateOfPlace("Boston, Massachusetts", false), "INVALID");
}

TEST(StateOfPlaceTest, LookupState) {
  EXPECT_EQ(LookupState("mass"), "MA");
  EXPECT_EQ(LookupState("Ontario"), "ON");
  EXPECT_EQ(LookupState("USA"), "INVALID");
  EXPECT_EQ(LookupState(""), "INVALID");
}

// A sorted index that folds duplicates, as AddToStateIndex needs to count repeats.
JIndexList StateIndex() {
  JIndexList index;
  index.SetSorted(true);
  index.SetDuplicates(IndexDuplicates::Fold);
  return index;
}

// Ten identical adds plus a lowercase one fold into a single entry with count 11. A missing code
// is stored as "__". Empty and blank-only places are not added.
TEST(AddToStateIndexTest, FoldsEqualPlacesAndMarksMissingCodes) {
  JIndexList index = StateIndex();
  for (int i = 0; i < 10; ++i)
    AddToStateIndex(index, "MA", "Boston, Massachusetts");
  AddToStateIndex(index, "MA", "boston, massachusetts"); // case ignored
  AddToStateIndex(index, "INVALID", "Paris, France");
  AddToStateIndex(index, "MA", "");
  AddToStateIndex(index, "INVALID", "   ");
  ASSERT_EQ(index.Count(), 2);
  EXPECT_EQ(index.At(0).MainName, "Boston, Massachusetts");
  EXPECT_EQ(index.At(0).Given, "MA");
  EXPECT_EQ(index.At(0).Count, 11);
  EXPECT_EQ(index.At(1).MainName, "Paris, France");
  EXPECT_EQ(index.At(1).Given, "__");
  EXPECT_EQ(index.At(1).Count, 1);
}

// The code is part of what makes an entry, so one place with two codes gives two entries.
TEST(AddToStateIndexTest, SamePlaceWithOtherStateIsOtherEntry) {
  JIndexList index = StateIndex();
  AddToStateIndex(index, "MA", "Springfield");
  AddToStateIndex(index, "IL", "Springfield");
  EXPECT_EQ(index.Count(), 2);
}

} // namespace
} // namespace kx
