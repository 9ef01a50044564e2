#pragma once
// A copy of the markers fixture (seven people in two families) loaded in a
// folder of its own, so that the marker files land there.
//
// I1 John x I2 Mary: children I3 Paul and I4 Ruth; I3 x I5 Alice: child I6
// Peter; I7 has no family.

#include <filesystem>
#include <string>
#include <vector>

#include "gedcom/LoadPipeline.h"
#include "model/JInd.h"
#include "model/JStateChange.h"
#include "services/base/DebugLog.h"
#include "services/base/Settings.h"
#include "tests/support/RecordingFrontEnd.h"
#include "tests/support/TempDir.h"

namespace kx::test {

inline const std::string kMarksFixture = KINVEX_TEST_DATA "/markers/marks.ged";
// Five people whose IDs are 20, 22, 23, 26 and 200 characters long; the
// 22-character ID begins the 23- and the 26-character ones.
inline const std::string kLongIdsFixture = KINVEX_TEST_DATA "/markers/longids.ged";

class MarkedFile {
public:
  // fixture: another GEDCOM file to copy and load instead.
  explicit MarkedFile(const std::string& fixture = kMarksFixture)
      : gedcomPath(dir.write("marks.ged", TempDir::read(fixture)).string()) {
    pipeline.LoadFile(gedcomPath);
  }

  Model& model() { return pipeline.GetModel(); }
  JInd& person(const char* id) { return *model().Individuals.ItemOf(id); }
  // The IDs with Tagged set, in Individuals order.
  std::vector<std::string> tagged() {
    std::vector<std::string> ids;
    for (int i = 0; i < model().Individuals.Count(); ++i)
      if (model().Individuals.Item(i)->Tagged) ids.push_back(model().Individuals.Item(i)->ID.str());
    return ids;
  }

  TempDir dir;
  std::string gedcomPath;
  RecordingFrontEnd frontEnd;
  DebugLog log{(dir.path() / "Kinvex.log").string()};
  Settings settings{frontEnd, dir.path() / "Kinvex.ini", log};
  LoadPipeline pipeline{frontEnd, settings, log};
  JStateChange changes;
};

} // namespace kx::test
