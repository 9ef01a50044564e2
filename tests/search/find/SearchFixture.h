#pragma once
// The invented people of tests/data/search/people.ged, loaded the way the
// program loads a file, with a few markers the file cannot hold (user
// comments, to-dos, colour codes), and the search objects over them.
//
// Early Bird (-5, an ID that sorts before the placeholder "0"); John Smith
// (I1) married Mary Ann Jones (I2, children Ann I3 and Robert Smithers I4)
// and Zoe Adams (I5, child Carl I6 without a SEX line); Ann married Peter
// Goldsmith (I7, child Dora I8, SEX line empty); Adam (I10) and Eve Brown
// (I9) have sons Cain Black (I11) and Abel Brown (I12); Lonely (I13, no
// surname, no SEX line), Nameless (I14, no given names); Sam and Tom Same
// (I15, I16) married each other; Wendy Widow (I17) has Kit (I18) with a
// husband the file does not name.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "gedcom/LoadPipeline.h"
#include "model/ReferenceTables.h"
#include "model/SurnameForDisplay.h"
#include "search/find/FindCommands.h"
#include "search/find/ResultsState.h"
#include "search/find/SearchRequestFields.h"
#include "tests/support/RecordingFrontEnd.h"
#include "tests/support/TempDir.h"

namespace kx::test {

// "I1 I3" -> {"I1", "I3"}, sorted; "*" -> every person of the file.
inline std::vector<std::string> IdSet(const std::string& ids) {
  std::istringstream in(ids);
  std::vector<std::string> set;
  for (std::string id; in >> id;)
    set.push_back(id);
  std::sort(set.begin(), set.end());
  return set;
}

// Also keeps every progress-bar position the search sets.
class ProgressFrontEnd : public RecordingFrontEnd {
public:
  void ProgressPosition(long long position) override {
    RecordingFrontEnd::ProgressPosition(position);
    positions.push_back(position);
  }
  std::vector<long long> positions;
};

class SearchFixture : public ::testing::Test {
protected:
  SearchFixture() {
    // Built before a parse thread first asks for them: texts made there
    // live in the load's arena and go with the model.
    BuildReferenceTables();
    log.OpenLog(false, frontEnd);
    log.SetLogLevel(3);
    const std::string file = std::string(KINVEX_TEST_DATA) + "/search/people.ged";
    if (!pipeline->LoadFile(file)) ADD_FAILURE() << "cannot load " << file;
    pipeline->WaitForBackgroundThreads();
    P("I3").UserComment = "Check baptism record";
    P("I9").UserComment = "Will found";
    AddToDo("I2", "Research");
    AddToDo("I4", "research");
    AddToDo("I7", "Photos");
    P("I1").ColorCode = 2;
    P("I3").ColorCode = 6;
    frontEnd.statuses.clear();
    frontEnd.positions.clear();
  }
  ~SearchFixture() override { results.Clear(); }

  Model& model() { return pipeline->GetModel(); }
  JInd& P(std::string_view id) { return *model().Individuals.ItemOf(id); }

  void AddToDo(std::string_view id, std::string_view category) {
    auto item = std::make_unique<TToDoItem>();
    item->PersonID = id;
    item->Category = category;
    model().ToDoItems.AddItem(id, item.release());
  }

  // A request from "Field=Value" texts.
  static SearchRequest Request(const std::vector<std::string>& fields) {
    SearchRequest request;
    for (const std::string& field : fields) {
      const std::string error = SetRequestAssignment(request, field);
      if (!error.empty()) ADD_FAILURE() << error;
    }
    return request;
  }

  // The IDs whose InResults is set, sorted.
  std::vector<std::string> InResults() {
    std::vector<std::string> ids;
    for (int i = 0; i < model().Individuals.Count(); ++i)
      if (model().Individuals.Item(i)->InResults)
        ids.push_back(model().Individuals.Strings(i).str());
    std::sort(ids.begin(), ids.end());
    return ids;
  }

  std::vector<std::string> Find(const std::vector<std::string>& fields,
                                const TreeList* tree = nullptr) {
    commands.FindPeople(Request(fields), tree);
    return InResults();
  }

  // Every real person's ID but those given.
  std::vector<std::string> AllBut(const std::string& ids) {
    const std::vector<std::string> left = IdSet(ids);
    std::vector<std::string> all;
    for (int i = 0; i < model().Individuals.Count(); ++i) {
      const std::string id = model().Individuals.Strings(i).str();
      if (id != "0" && !std::binary_search(left.begin(), left.end(), id)) all.push_back(id);
    }
    std::sort(all.begin(), all.end());
    return all;
  }

  std::string LogText() const { return TempDir::read(dir.path() / "Kinvex.log"); }

  // The cells of every row, joined by "|".
  std::vector<std::string> Rows() const {
    std::vector<std::string> rows;
    for (int row = 0; row < results.RowCount(); ++row) {
      std::string line;
      const std::vector<std::string> cells = results.RowCells(row);
      for (std::size_t c = 0; c < cells.size(); ++c)
        line += (c == 0 ? "" : "|") + cells[c];
      rows.push_back(line);
    }
    return rows;
  }
  // Column c of every row.
  std::vector<std::string> Column(int column) const {
    std::vector<std::string> cells;
    for (int row = 0; row < results.RowCount(); ++row)
      cells.push_back(results.CellText(row, column));
    return cells;
  }

  TempDir dir;
  ProgressFrontEnd frontEnd;
  Settings settings{frontEnd, dir.path() / "Kinvex.ini"};
  DebugLog log{(dir.path() / "Kinvex.log").string()};
  std::unique_ptr<LoadPipeline> pipeline = std::make_unique<LoadPipeline>(frontEnd, settings, log);
  ResultsState results{pipeline->GetModel(), settings, frontEnd, log};
  FindCommands commands{pipeline->GetModel(), results, frontEnd, log};
};

} // namespace kx::test
