#pragma once
// Small invented families built in code, linked as link resolution leaves
// them, and a browsing session over them.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "browse/BrowseSession.h"
#include "model/JFam.h"
#include "model/JInd.h"
#include "model/JStateChange.h"
#include "model/Model.h"
#include "model/SurnameForDisplay.h"
#include "services/base/Settings.h"
#include "tests/support/RecordingFrontEnd.h"
#include "tests/support/TempDir.h"
#include "tests/trees/FamilyBuilder.h"

namespace kx::test {

using FamilyTree = FamilyBuilder;

class BrowseTest : public ::testing::Test {
protected:
  void SetUp() override {
    session.SetClock([] { return std::string("200935"); });
    session.OnWindowChanged = [this](Navigator& window) {
      changedWindows += static_cast<char>(window.Target());
    };
  }

  JInd& P(std::string_view id) { return *tree.model.Individuals.ItemOf(id); }
  Navigator& Main() { return session.Main(); }
  Navigator& Alt() { return session.Alternate(); }
  std::string CurrentID() {
    return session.CurrentPerson() ? session.CurrentPerson()->ID.str() : "";
  }
  std::string AlternateID() {
    return session.AlternatePerson() ? session.AlternatePerson()->ID.str() : "";
  }
  static std::vector<std::string> IDs(const JStringItemList<JInd>& list) {
    std::vector<std::string> ids;
    for (const StringItem& entry : list)
      ids.push_back(entry.Text.str());
    return ids;
  }
  void Open() {
    frontEnd.statuses.clear();
    session.FileOpened();
  }
  RecordingFrontEnd::Status LastStatus() const {
    return frontEnd.statuses.empty() ? RecordingFrontEnd::Status{} : frontEnd.statuses.back();
  }

  TempDir dir;
  RecordingFrontEnd frontEnd;
  Settings settings{frontEnd, dir.path() / "Kinvex.ini"};
  JStateChange changes;
  FamilyTree tree;
  BrowseSession session{tree.model, settings, frontEnd, changes};
  std::string changedWindows;
};

// John Smith (I1) has children Ann, Bob (with Mary Jones, I2) and Carl
// (with Zoe Adams, I5); Mary has Dora (I8) with Peter Brown (I7). Ruth
// (I9) has only a mother, Eve Lee (I10), whose other child is Tim Kent
// (I12, father Max Kent I11). Orphan (I13) comes from a family with no
// parents; Lone (I14) has no parent family.
class FamiliesTest : public BrowseTest {
protected:
  void SetUp() override {
    BrowseTest::SetUp();
    JInd& john = tree.Person("I1", "John", "Smith");
    JInd& mary = tree.Person("I2", "Mary", "Jones", 'F');
    JInd& ann = tree.Person("I3", "Ann", "Smith", 'F');
    JInd& bob = tree.Person("I4", "Bob", "Smith");
    JInd& zoe = tree.Person("I5", "Zoe", "Adams", 'F');
    JInd& carl = tree.Person("I6", "Carl", "Smith");
    JInd& peter = tree.Person("I7", "Peter", "Brown");
    JInd& dora = tree.Person("I8", "Dora", "Brown", 'F');
    JInd& ruth = tree.Person("I9", "Ruth", "Lee", 'F');
    JInd& eve = tree.Person("I10", "Eve", "Lee", 'F');
    JInd& max = tree.Person("I11", "Max", "Kent");
    JInd& tim = tree.Person("I12", "Tim", "Kent");
    JInd& orphan = tree.Person("I13", "Orphan", "Waif");
    tree.Person("I14", "Lone", "Wolf");
    tree.Family("F1", &john, &mary, {&ann, &bob}, "1850", "Boston");
    tree.Family("F2", &john, &zoe, {&carl}, "1860", "Salem");
    tree.Family("F3", &peter, &mary, {&dora});
    tree.Family("F4", nullptr, &eve, {&ruth});
    tree.Family("F5", &max, &eve, {&tim});
    tree.Family("F6", nullptr, nullptr, {&orphan});
  }

  void OpenSortedBy(const char* initSort) {
    settings.SetSetting("InitSort", initSort);
    Open();
  }
};

} // namespace kx::test
