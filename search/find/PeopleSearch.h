#pragma once
// PeopleSearch: the search behind the Find People dialog. MainSearch turns
// the filled-in request into criteria keys, builds the working sets, picks
// the people to examine (everybody, the current results, the tagged people
// or the people of tree list 1), has the ConditionEvaluator mark them, and
// shows the people whose InResults is set as the search result ("SR").
// InResults is the result; there is no other list.
//
// User-interface thread, after loading has finished; the model must not
// change during a search (nothing here lets the event loop run except the
// one repaint before the walk).

#include "model/Model.h"
#include "search/find/ResultsState.h"
#include "search/find/SearchRequest.h"
#include "services/base/DebugLog.h"
#include "services/base/FrontEnd.h"
#include "trees/TreeList.h"

namespace kx {

class PeopleSearch {
public:
  PeopleSearch(Model& model, ResultsState& results, FrontEnd& frontEnd,
               DebugLog& log = DebugLog::Instance());

  // Runs one search. tree1 is the main window's tree list (the Tree scope
  // walks it; nullptr counts as an empty tree). False, with the warning
  // "No search criteria was entered." and the results left as they were,
  // when the request holds no criterion. After a Tree-scope search the
  // window refreshes the marks of its tree view and focuses it.
  bool MainSearch(SearchRequest request, const TreeList* tree1);

  // Clears InResults of every person.
  void ClearResults();

private:
  Model& model_;
  ResultsState& results_;
  FrontEnd& frontEnd_;
  DebugLog& log_;
};

} // namespace kx
