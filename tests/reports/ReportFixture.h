#pragma once
// family.ged opened as the window opens it, with reports going into a
// fresh folder. The fixture's people: John Smith (I1) with two wives, the
// second with 32 children; his children Hlöðvir Þórsson (I3, married to
// Dolorès Dupont) and "Ann {Brace} Smith\Back" (I4, died in Salem); notes and places with
// braces and backslashes; a citation of a source that is not in the file;
// Adam and Abel Loop (I7, I8), each the other's father.
#include <gtest/gtest.h>

#include <string>

#include "gedcom/FileCharacterSet.h"
#include "gedcom/session/FileSession.h"
#include "reports/ReportContext.h"
#include "tests/support/OpenedSession.h"
#include "tests/support/RecordingFrontEnd.h"
#include "tests/support/TempDir.h"

namespace kx::test {

inline const std::string kReportData = std::string(KINVEX_TEST_DATA) + "/reports/";

class ReportFixture : public ::testing::Test, public OpenedSession {
public:
  void SetUp() override { Open("family.ged"); }

  void Open(const std::string& name) { OpenFile(kReportData + name); }
  ReportContext Context() {
    ReportContext context{session.GetModel(),         settings,   frontEnd, gedcom,
                          DetectCharacterSet(gedcom), dir.path(), false};
    return context;
  }
};

} // namespace kx::test
