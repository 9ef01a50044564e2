/*
 * Records the session's view as person IDs before a reload and applies them to the newly loaded
 * model. Capture stores the current person, the main history and its position, both tree roots,
 * the tagged people, the tag-list flag and the results kind, with its rows for some kinds. Restore
 * sets the tags, the history, the tree roots and the results in that order, skipping any ID the
 * new model lacks, then refreshes the views.
 */
#include "ui/reload/ReopenState.h"

#include <algorithm>

#include "gedcom/session/FileSession.h"
#include "model/JInd.h"
#include "trees/view/TreeViewState.h"
#include "ui/treeview/TreeViewPane.h"
#include "ui/treeview/TreeViews.h"

namespace kx::ui {

namespace {

std::string RootOf(TreeViewPane& pane) {
  JInd* root = pane.State().RootPerson();
  // An empty ID stands for no root; Restore skips it.
  return root ? root->ID.str() : std::string();
}

// The person lists whose members are marked on the people themselves; the
// others are made again from the file (markers) or need the statistics.
bool MembersMarked(ResultKind kind) {
  // SR rows are marked with InResults; PART and INLAW rows with InPartial.
  return kind == ResultKind::SR || kind == ResultKind::PART || kind == ResultKind::INLAW;
}

bool MadeFromMarkers(ResultKind kind) {
  switch (kind) {
  case ResultKind::TAG:
  case ResultKind::UNTAG:
  case ResultKind::WATCH:
  case ResultKind::BOOKMARK:
  case ResultKind::ALL:
    return true;
  default:
    return false;
  }
}

} // namespace

ReopenState ReopenState::Capture(FileSession& session, TreeViews& trees) {
  ReopenState s;
  if (JInd* current = session.Browse().CurrentPerson()) s.person_ = current->ID.str();
  const Navigator& main = session.Browse().Main();
  for (int i = 0; i < main.History().Count(); ++i)
    if (JInd* person = main.History().Item(i)) s.history_.push_back(person->ID.str());
  s.historyPosition_ = main.HistoryPosition();
  s.tree1_ = RootOf(trees.Tree1());
  s.tree2_ = RootOf(trees.Tree2());
  const auto& people = session.GetModel().Individuals;
  for (int i = 0; i < people.Count(); ++i)
    if (const JInd* person = people.Item(i); person && person->Tagged)
      s.tagged_.push_back(person->ID.str());
  s.tagListChanged_ = session.Markers().TagListChanged();
  ResultsState& results = session.Results();
  s.resultKind_ = results.Kind();
  if (MembersMarked(s.resultKind_))
    for (int row = 0; row < results.RowCount(); ++row)
      if (JInd* person = results.PersonAt(row)) s.resultPeople_.push_back(person->ID.str());
  return s;
}

void ReopenState::Restore(FileSession& session, TreeViews& trees) const {
  Model& model = session.GetModel();
  for (const std::string& id : tagged_)
    if (JInd* person = model.Individuals.ItemOf(id)) person->Tagged = true;
  session.Markers().SetTagListChanged(tagListChanged_);
  RestoreHistory(session);
  if (!tree1_.empty() && model.Individuals.ItemOf(tree1_)) trees.MakeTreeRoot(tree1_);
  if (!tree2_.empty() && model.Individuals.ItemOf(tree2_)) trees.MakeTree2Root(tree2_);
  RestoreResults(session);
  session.Browse().RefreshAllViews();
}

// The history is walked again person by person, then stepped back to its
// position, so that Back and Forward lead where they led before.
void ReopenState::RestoreHistory(FileSession& session) const {
  BrowseSession& browse = session.Browse();
  const auto exists = [&](const std::string& id) {
    return !id.empty() && session.GetModel().NavigationList.ItemOf(id) != nullptr;
  };
  std::vector<std::string> kept;
  int position = -1;
  for (int i = 0; i < static_cast<int>(history_.size()); ++i) {
    if (!exists(history_[i])) continue;
    // Example: history A, B, C, D at position 2 with B gone keeps A, C, D and position 1, the
    // index of C among the kept.
    if (i <= historyPosition_) position = static_cast<int>(kept.size());
    kept.push_back(history_[i]);
  }
  Navigator& main = browse.Main();
  if (!kept.empty()) {
    // The open began a history of its own first person.
    main.FileOpened(true);
    for (const std::string& id : kept)
      browse.GoToPersonID(id, WindowTarget::Main);
    // Steps back from where the walk left the history to the saved position; with no kept entry at
    // or before it, position -1 is treated as 0, the first kept person.
    for (int steps = main.HistoryPosition() - std::max(position, 0); steps > 0; --steps)
      main.HistoryBack();
  }
  JInd* current = browse.CurrentPerson();
  // Goes to the saved current person only when the history walk did not already end on that
  // person.
  if (exists(person_) && (!current || current->ID.view() != person_))
    browse.GoToPersonID(person_, WindowTarget::Main);
}

void ReopenState::RestoreResults(FileSession& session) const {
  ResultsState& results = session.Results();
  if (MembersMarked(resultKind_)) {
    for (const std::string& id : resultPeople_)
      if (JInd* person = session.GetModel().Individuals.ItemOf(id))
        (resultKind_ == ResultKind::SR ? person->InResults : person->InPartial) = true;
  } else if (!MadeFromMarkers(resultKind_)) {
    // Other kinds, which need the statistics, are left as the open set them.
    return;
  }
  // The people are flagged before the kind is set, so the refresh that follows sees them.
  results.SetResultKind(resultKind_);
  // Without announcing the watched people again: the user saw them.
  results.RefreshSR();
}

} // namespace kx::ui
