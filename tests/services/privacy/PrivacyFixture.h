#pragma once
// living.ged opened as the window opens it. Its people, judged in 2026:
//   Alice Oldham (I1)  born 1950, died 2020            dead by a death event
//   Bert Oldham (I2)   born 1850                        dead by an old birth
//   Jane Roe (I10)     born 1852, Bert's wife           dead by an old birth
//   Cora Oldham (I3)   undated, Bert and Jane's child   dead by her old parents
//   Dan Newman (I4)    born 12 MAR 1980, note, source   living
//   Eve Stone (I5)     born 3 JUN 1982, Dan's wife      living
//   Finn Newman (I6)   born 14 FEB 2010, their child    living
//   Gus Loner (I7)     undated, nobody near             living
//   Hal Newman (I8)    a burial place, Dan's father     dead
//   Mia Vale (I9)      born 1948, died 1999, Dan's mother  dead
// The living people's private facts are listed in kLivingSecrets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gedcom/session/FileSession.h"
#include "model/Model.h"
#include "services/privacy/LivingRule.h"
#include "tests/support/OpenedSession.h"
#include "tests/support/RecordingFrontEnd.h"
#include "tests/support/TempDir.h"

namespace kx::test {

inline const std::string kPrivacyData = std::string(KINVEX_TEST_DATA) + "/privacy/";
inline constexpr int kThisYear = 2026;

// Texts that only the living people's records hold: birth dates, places,
// notes, occupation, the source page of a birth, the living couple's
// marriage.
inline const std::vector<std::string> kLivingSecrets = {
    "12 MAR 1980", "Springfield", "Beekeeper",      "Quincy",      "Dan birth certificate",
    "3 JUN 1982",  "Toronto",     "Hamilton",       "14 FEB 2010", "Lyon",
    "9 SEP 2005",  "Paris",       "string quartet", "Dan",         "Eve",
    "Finn",        "Gus"};

class PrivacyFixture : public ::testing::Test, public OpenedSession {
public:
  void SetUp() override { OpenFile(kPrivacyData + "living.ged"); }
  Model& model() { return session.GetModel(); }
  void TagAll() {
    for (int i = 1; i < model().Individuals.Count(); ++i)
      model().Individuals.Item(i)->Tagged = true;
  }
};

} // namespace kx::test
