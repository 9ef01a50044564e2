/*
 * Runs the find and list menu commands. Most of them set the results view's kind, redisplay it and
 * show a status text, and the private Show helper bundles those three steps. Some commands first
 * check a ready flag or the input, and Find People and Find Text run their search before the view
 * is shown.
 */
#include "search/find/FindCommands.h"

#include "search/find/NameLists.h"
#include "search/match/TextRoutines.h"

namespace kx {

namespace {

constexpr std::string_view kNoCriteria = "No search criteria was entered.";

} // namespace

FindCommands::FindCommands(Model& model, ResultsState& results, FrontEnd& frontEnd, DebugLog& log)
    : model_(model), results_(results), frontEnd_(frontEnd),
      people_(model, results, frontEnd, log) {}

void FindCommands::Show(ResultKind kind, std::string_view status) {
  results_.SetResultKind(kind);
  results_.DisplaySR();
  frontEnd_.ShowStatus(StatusKind::Status, status);
}

bool FindCommands::FindPeople(const SearchRequest& request, const TreeList* tree1) {
  frontEnd_.ShowStatus(StatusKind::Status, "Searching...");
  // Lets the front end handle pending events so "Searching..." can appear before the search
  // occupies the thread.
  frontEnd_.ProcessPendingEvents();
  // The search runs on a copy that carries the surnames currently on screen, so the caller's
  // request is left unchanged.
  SearchRequest asShown = request;
  asShown.Surnames = results_.ScreenSurnames();
  const bool searched = people_.MainSearch(asShown, tree1);
  frontEnd_.ShowStatus(StatusKind::Status, "Ready.");
  return searched;
}

bool FindCommands::FindText(const TextSearchRequest& request) {
  // A text of only spaces is treated as no criterion.
  if (Trim(request.Text).empty()) {
    frontEnd_.ShowStatus(StatusKind::Warning, kNoCriteria);
    return false;
  }
  frontEnd_.ShowStatus(StatusKind::Status, "Searching...");
  TextSearch(model_, request);
  results_.SetResultKind(TextKindOfTarget(request.Target));
  results_.DisplaySR();
  frontEnd_.ShowStatus(StatusKind::Status, "Ready.");
  return true;
}

void FindCommands::SearchResults() {
  results_.SetResultKind(ResultKind::SR);
  results_.DisplaySR();
}

void FindCommands::NameList() {
  Show(ResultKind::ALL, "Name List displayed.");
}

void FindCommands::PartialNameList(std::string_view last, std::string_view first) {
  // The kx:: qualifier calls the free function from NameLists instead of this member of the same
  // name.
  kx::PartialNameList(model_, last, first);
  Show(ResultKind::PART, "Partial Name List displayed.");
}

bool FindCommands::FindRoots(bool statsReady) {
  if (!statsReady) return false;
  Show(ResultKind::ROOTS, "Root List displayed.");
  return true;
}

bool FindCommands::SurnameDistribution(bool statsReady) {
  if (!statsReady) return false;
  Show(ResultKind::TEXTL, "Surname Distribution displayed.");
  return true;
}

bool FindCommands::PlaceDistribution(bool placesReady) {
  if (!placesReady) return false;
  Show(ResultKind::TEXTP, "Place Distribution displayed.");
  return true;
}

bool FindCommands::TextSearchResults() {
  // The stored letter of the last text search picks the list kind. None means there is nothing to
  // show again.
  const ResultKind kind = TextKindOf(results_.TextResultLetter());
  if (kind == ResultKind::None) {
    frontEnd_.ShowStatus(StatusKind::Warning, "No Text results to display.");
    return false;
  }
  Show(kind, "Text Results displayed.");
  return true;
}

} // namespace kx
