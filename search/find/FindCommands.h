#pragma once
// FindCommands: the commands of the "&Find" and list menus that fill the
// results view, with their preconditions and status texts: Find People,
// Find Text, the name lists, Find Roots, the two distributions and the
// text results shown again. The window shows the dialogs and the wait
// cursor and passes what the user entered; everything else happens here.
//
// A command whose ready flag is not set does nothing and returns false;
// the statistics' StatsReady and the loader's PlacesReady are passed in.
// User-interface thread.

#include <string_view>

#include "model/Model.h"
#include "search/find/PeopleSearch.h"
#include "search/find/ResultsState.h"
#include "search/find/SearchRequest.h"
#include "search/find/TextSearch.h"
#include "services/base/DebugLog.h"
#include "services/base/FrontEnd.h"
#include "trees/TreeList.h"

namespace kx {

class FindCommands {
public:
  FindCommands(Model& model, ResultsState& results, FrontEnd& frontEnd,
               DebugLog& log = DebugLog::Instance());

  // "&Find People..." confirmed: "Searching...", MainSearch, "Ready.".
  bool FindPeople(const SearchRequest& request, const TreeList* tree1);
  // "Find Te&xt..." confirmed: "Searching...", the text search and its
  // list, "Ready."; an empty text: the warning "No search criteria was
  // entered." and nothing else.
  bool FindText(const TextSearchRequest& request);
  // "Search &Results": the last search result again.
  void SearchResults();
  // "&Name List".
  void NameList();
  // "&Partial Name List..." confirmed with the two texts.
  void PartialNameList(std::string_view last, std::string_view first);
  // "Find &Roots" and "Surname Distribution" need statsReady, "Place
  // Distribution" placesReady.
  bool FindRoots(bool statsReady);
  bool SurnameDistribution(bool statsReady);
  bool PlaceDistribution(bool placesReady);
  // "T&ext Search Results": the last text list again, or the warning "No
  // Text results to display.".
  bool TextSearchResults();

  PeopleSearch& People() noexcept { return people_; }

private:
  void Show(ResultKind kind, std::string_view status);

  Model& model_;
  ResultsState& results_;
  FrontEnd& frontEnd_;
  PeopleSearch people_;
};

} // namespace kx
