// Each criterion of Find People on the invented file, one New Search per
// row: the fields set (as kinvex-cli takes them) and the people found.
// Expected sets are written as IDs, or as "all but" the IDs not found.

#include "tests/search/find/SearchFixture.h"

namespace kx {
namespace {

struct Case {
  std::vector<std::string> fields;
  std::string found; // IDs, "all but IDs", or "" for nobody
};

class ConditionTableTest : public test::SearchFixture {
protected:
  void Check(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      std::string fields;
      for (const std::string& f : c.fields)
        fields += f + " ";
      const std::string allBut = "all but";
      const std::vector<std::string> expected = c.found.starts_with(allBut)
                                                    ? AllBut(c.found.substr(allBut.size()))
                                                    : test::IdSet(c.found);
      EXPECT_EQ(Find(c.fields), expected) << fields;
    }
  }
};

TEST_F(ConditionTableTest, NamesByWildcardOperatorAndSoundex) {
  Check({
      // Last names start with the text, first names contain it.
      {{"LastName=smi"}, "I1 I3 I4 I6"},
      {{"FirstName=ann"}, "I2 I3"},
      {{"FirstName=ann", "LastName=SMITH"}, "I3"},
      {{"LastName=sm*th"}, "I1 I3 I4 I6"},
      {{"LastName=*smith"}, "I1 I3 I4 I6 I7 I8"},
      {{"LastName=  brown  "}, "I9 I10 I12"},
      // Operators look anywhere in the name.
      {{"LastName=smith|jones"}, "I1 I2 I3 I4 I6 I7 I8"},
      {{"LastName=smith&gold"}, "I7 I8"},
      {{"LastName=smith^gold"}, "I1 I3 I4 I6"},
      {{"LastName=smith|jones&x"}, ""}, // mixes | with &: matches nothing
      {{"LastName=Smyth", "UseSoundex=true"}, "I1 I3 I6"},
      {{"LastName=Braun", "UseSoundex=true", "FirstName=e"}, "I9 I12"},
      // A text without letters has no Soundex code and finds nobody.
      {{"LastName=123", "UseSoundex=true"}, ""},
  });
}

TEST_F(ConditionTableTest, MarriedNameOnlyForWomenAndRealHusbands) {
  Check({
      {{"WifeFirstName=mary", "HusbandLastName=smith"}, "I2"},
      {{"WifeFirstName=ann", "HusbandLastName=gold"}, "I3"},
      {{"WifeFirstName=ann", "HusbandLastName=smith"}, "I2"},
      {{"WifeFirstName=a", "HusbandLastName=smith|gold"}, "I2 I3"},
      {{"WifeFirstName=sam", "HusbandLastName=same"}, ""},
      {{"WifeFirstName=tom", "HusbandLastName=same"}, ""},
      // Wendy's husband is the placeholder "Unknown": nobody.
      {{"WifeFirstName=wendy", "HusbandLastName=unknown"}, ""},
      {{"WifeFirstName=eve", "HusbandLastName=Braun", "WifeUseSoundex=true"}, "I9"},
  });
}

TEST_F(ConditionTableTest, YearsAsTextWithBlankAndBetween) {
  Check({
      {{"BirthYear=1900"}, "-5 I1 I2 I3 I4 I6 I7 I8 I9 I10 I11 I12"},
      {{"BirthYear=1900", "BirthYearType=In"}, "I4"},
      {{"BirthYear=1899", "BirthYearType=After"}, "I4 I8"},
      {{"BirthYear=1800", "BirthYearType=Between", "BirthYear2=1850"}, "I1 I9 I10 I11 I12"},
      {{"BirthYear=1800", "BirthYearType=Between"}, ""},
      {{"BirthYear=1800", "BirthYearType=In", "BirthYear2=1900"}, "I9"},
      {{"BirthYear=blank"}, "I5 I13 I14 I15 I16 I17 I18"},
      {{"BirthYear=BLANK", "BirthYearType=After"}, "I5 I13 I14 I15 I16 I17 I18"},
      {{"MarrYear=1875"}, "I1 I2 I9 I10"},
      {{"MarrYear=1879", "MarrYearType=In"}, "I1 I5"},
      // Unmarried people never meet a marriage year, not even "blank".
      {{"MarrYear=Blank"}, "I3 I7 I15 I16"},
      {{"DeathYear=1900", "DeathYearType=In"}, "I2"},
      {{"DeathYear=1905", "DeathYearType=After"}, "I1"},
      {{"DeathYear=blank"}, "all but I1 I2 I9"},
      {{"DeathYear=1861", "DeathYearType=In", "WhatYear=Will Year"}, "I9"},
      // Any year: events, family events and marriages count too.
      {{"DeathYear=1925", "DeathYearType=In", "WhatYear=Any Year"}, "I4"},
      {{"DeathYear=1880", "DeathYearType=In", "WhatYear=Any Year"}, "I1 I5 I6"},
      {{"DeathYear=1872", "DeathYearType=In", "WhatYear=Any Year"}, "I1 I2"},
      {{"DeathYear=1905", "DeathYearType=After", "WhatYear=Any Year"}, "I1 I4"},
      {{"DeathYear=1700", "WhatYear=Any Year"}, "-5"},
      {{"DeathYear=blank", "WhatYear=Any Year"}, "all but"},
  });
}

TEST_F(ConditionTableTest, StatesInAndNotIn) {
  Check({
      {{"BirthStateText=ma"}, "I1"},
      {{"BirthStateText=MA", "BirthLocType=Not In"}, "all but I1"},
      {{"MarrStateText=MA"}, "I1 I2"},
      {{"MarrStateText=MA", "MarrLocType=Not In"}, "all but I1 I2"},
      {{"DeathStateText=MA"}, "I1"},
      {{"DeathStateText=VA", "WhatLoc=Will Loc"}, "I9"},
      {{"DeathStateText=MA", "WhatLoc=Burial Loc"}, "I1"},
      {{"DeathStateText=ON", "WhatLoc=Any Loc"}, "I4"},
      {{"DeathStateText=MA", "WhatLoc=Any Loc"}, "I1 I2 I5"},
      {{"DeathStateText=MA", "WhatLoc=Any Loc", "DeathLocType=Not In"}, "all but I1 I2 I5"},
  });
}

TEST_F(ConditionTableTest, PlacesAndBlankPlaces) {
  Check({
      {{"BirthPlaceText=boston"}, "I1"},
      {{"BirthPlaceText=bos*ss"}, "I1"},
      // Operators are literal in places.
      {{"BirthPlaceText=boston|albany"}, ""},
      {{"BirthPlaceText=boston", "BirthLocType=Not In"}, "all but I1"},
      {{"BirthPlaceText=blank"}, "all but I1 I2 I3 I7"},
      {{"BirthPlaceText=Blank", "BirthLocType=Not In"}, "I1 I2 I3 I7"},
      {{"MarrPlaceText=albany"}, "I3 I7"},
      // Not In also finds the unmarried.
      {{"MarrPlaceText=albany", "MarrLocType=Not In"}, "all but I3 I7"},
      // A blank marriage place finds the unmarried neither way.
      {{"MarrPlaceText=BLANK"}, "I1 I5 I15 I16 I17"},
      {{"MarrPlaceText=BLANK", "MarrLocType=Not In"}, "I1 I2 I3 I7 I9 I10"},
      {{"DeathPlaceText=salem"}, "I1"},
      {{"DeathPlaceText=harmony", "WhatLoc=Burial Loc"}, "I1"},
      {{"DeathPlaceText=richmond", "WhatLoc=Will Loc"}, "I9"},
      {{"DeathPlaceText=toronto", "WhatLoc=Any Loc"}, "I4"},
      {{"DeathPlaceText=lowell", "WhatLoc=Any Loc"}, "I1 I5"},
      {{"DeathPlaceText=boston", "WhatLoc=Any Loc"}, "I1 I2"},
      {{"DeathPlaceText=blank"}, "all but I1"},
      {{"DeathPlaceText=blank", "WhatLoc=Any Loc"}, "all but"},
      {{"DeathPlaceText=blank", "WhatLoc=Any Loc", "DeathLocType=Not In"},
       "I1 I2 I3 I4 I5 I7 I9 I10"},
  });
}

TEST_F(ConditionTableTest, NotesAndSourcesByTheirModes) {
  Check({
      // N1 (farm) is John's and Mary's; Mary also has N2; the families
      // and events of I1, I2, I4 and I5 hold other notes.
      {{"NotesText=farm"}, "I1 I2"},
      {{"NotesText=farm", "NotesMode=Does Not Contain"}, "I1 I2 I4 I5"},
      {{"NotesText=farm", "NotesMode=None Contain"}, "all but I1 I2"},
      {{"NotesText=sailor"}, "I2"},
      {{"NotesText=farm|sailor"}, "I1 I2"},
      {{"NotesText=sea&boston"}, ""},
      {{"NotesText=*farm*boston"}, "I1 I2"},
      {{"NotesText=household"}, "I1 I5"},
      {{"NotesText=north"}, "I4"},
      // S1 is cited by John and by Robert's residence.
      {{"SourcesText=census"}, "I1 I4"},
      {{"SourcesText=census", "SourcesMode=Does Not Contain"}, "I1 I2 I3"},
      {{"SourcesText=census", "SourcesMode=None Contain"}, "all but I1 I4"},
      // A citation's own text (text and page) counts too.
      {{"SourcesText=p. 99"}, "I4"},
      {{"SourcesText=folio"}, "I1 I2"},
      {{"SourcesText=bible"}, "I3"},
      {{"SourcesText=*register*boston"}, "I1 I2"},
  });
}

TEST_F(ConditionTableTest, TheTwentyFiveOtherConditions) {
  Check({
      {{"Other=Has Sources"}, "I1 I2 I3 I4"},
      {{"Other=Does Not Have Sources"}, "all but I1 I2 I3 I4"},
      {{"Other=Has Notes"}, "I1 I2 I4 I5"},
      {{"Other=Does Not Have Notes"}, "all but I1 I2 I4 I5"},
      {{"Other=Has User Comments"}, "I3 I9"},
      {{"Other=Does Not Have User Comments"}, "all but I3 I9"},
      {{"Other=Is Married"}, "I1 I2 I3 I5 I7 I9 I10 I15 I16 I17"},
      {{"Other=Is Not Married"}, "all but I1 I2 I3 I5 I7 I9 I10 I15 I16 I17"},
      {{"Other=Married Multiple Times"}, "I1"},
      {{"Other=Has no Sex Indicator"}, "I6 I13"},
      // Wendy's missing husband is nobody, not a person of her sex.
      {{"Other=Is Married to Same Gender"}, "I15 I16"},
      {{"Other=First Name is Blank"}, "I14"},
      {{"Other=Last Name is Blank"}, "I13"},
      {{"Other=Last Name not the same as Father"}, "I4 I11"},
      {{"Other=Spouse has same last name"}, "I9 I10 I15 I16"},
      {{"Other=Father Unknown"}, "all but I3 I4 I6 I8 I11 I12"},
      {{"Other=Mother Unknown"}, "all but I3 I4 I6 I8 I11 I12 I18"},
      {{"Other=Both Parents Unknown"}, "all but I3 I4 I6 I8 I11 I12 I18"},
      {{"Other=Has No Dates"}, "I13 I14 I15 I16 I18"},
      {{"Other=Has No Places"}, "-5 I6 I8 I11 I12 I13 I14 I15 I16 I17 I18"},
      {{"Other=Has Children"}, "I1 I2 I3 I5 I7 I9 I10 I17"},
      {{"Other=Has No Children"}, "all but I1 I2 I3 I5 I7 I9 I10 I17"},
      {{"Other=Has Only Male Children"}, "I9 I10"},
      {{"Other=Has Only Female Children"}, "I17"},
      {{"Other=Has Attachments"}, "I7"},
  });
}

TEST_F(ConditionTableTest, CommentGenderEventToDoAndColorCode) {
  Check({
      {{"Comment=check baptism RECORD"}, "I3"},
      {{"Comment=will found", "CommentMode=is not equal"}, "all but I9"},
      {{"Comment=bapt", "CommentMode=contains"}, "I3"},
      {{"Comment=*bapt*rec", "CommentMode=contains"}, "I3"},
      {{"Comment=bapt", "CommentMode=does not contain"}, "all but I3"},
      {{"Gender=Male"}, "-5 I1 I4 I7 I10 I11 I12 I14 I15 I16"},
      {{"Gender=Female"}, "I2 I3 I5 I9 I17 I18"},
      // No SEX line, not an empty one (Dora, I8).
      {{"Gender=Unknown"}, "I6 I13"},
      {{"EventText=Census"}, "I1 I5"},
      {{"EventText=Residence"}, "I4"},
      {{"EventText=Will"}, "I9"},
      {{"EventText=Any Event"}, "I1 I4 I5 I9"},
      {{"EventText=No Events"}, "all but I1 I4 I5 I9"},
      {{"HasToDo=true", "ToDoCategory=RESEARCH"}, "I2 I4"},
      {{"HasToDo=true"}, "I2 I4 I7"},
      {{"HasToDo=true", "ToDoCategory=all"}, "I2 I4 I7"},
      {{"HasToDo=true", "ToDoCategory=Letters"}, ""},
      {{"WantedColorCodes=2"}, "I1"},
      {{"WantedColorCodes=2,6"}, "I1 I3"},
      {{"WantedColorCodes=0"}, "all but I1 I3"},
  });
}

TEST_F(ConditionTableTest, AllNeedsEveryKeyAnyOne) {
  Check({
      {{"LastName=smith", "BirthYear=1870", "BirthYearType=After"}, "I3 I4 I6"},
      {{"LastName=smith", "BirthYear=1870", "BirthYearType=After", "MatchAll=false"},
       "I1 I3 I4 I6 I7 I8"},
      {{"Gender=Female", "Other=Has Notes", "MatchAll=false"}, "I1 I2 I3 I4 I5 I9 I17 I18"},
      {{"Gender=Female", "Other=Has Notes"}, "I2 I5"},
  });
}

} // namespace
} // namespace kx
