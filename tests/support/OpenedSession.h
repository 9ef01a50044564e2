#pragma once
// A GEDCOM file opened as the window and the cli open it, with a settings
// file and a log of its own in a temporary folder and a recording front end:
// where the tests of what leaves the program (reports, exports, the living
// filter, charts) start. Header only, for test programs that link
// kx_session. Not copyable; members are public for the tests.

#include <gtest/gtest.h>

#include <string>

#include "gedcom/session/FileSession.h"
#include "model/JInd.h"
#include "model/Model.h"
#include "services/base/DebugLog.h"
#include "services/base/Settings.h"
#include "tests/support/RecordingFrontEnd.h"
#include "tests/support/TempDir.h"

namespace kx::test {

struct OpenedSession {
  // Opens path and waits for the background threads; a failed open fails
  // the test.
  void OpenFile(const std::string& path) {
    gedcom = path;
    ASSERT_TRUE(session.OpenGedcomFile(gedcom));
    session.WaitForBackgroundThreads();
  }
  JInd& Person(const char* id) { return *session.GetModel().Individuals.ItemOf(id); }

  TempDir dir;
  RecordingFrontEnd frontEnd;
  Settings settings{frontEnd, dir.path() / "Kinvex.ini"};
  DebugLog log{(dir.path() / "Kinvex.log").string()};
  FileSession session{frontEnd, settings, log};
  std::string gedcom;
};

} // namespace kx::test
