#pragma once
// ReopenState: what the user was looking at in the main window, kept by
// identifiers so that it outlives the model, and brought back after the
// same file is read again: the current person, the main window's history
// and its position, the roots of both trees, the tags (which a reload
// must not lose) and the people of the results list. Whatever no longer
// exists in the new model is passed over without a message.
//
// A value; Capture and Restore run on the user-interface thread.

#include <string>
#include <vector>

#include "search/find/ResultKind.h"

namespace kx {
class FileSession;
}

namespace kx::ui {

class TreeViews;

class ReopenState {
public:
  static ReopenState Capture(FileSession& session, TreeViews& trees);
  void Restore(FileSession& session, TreeViews& trees) const;

private:
  void RestoreHistory(FileSession& session) const;
  void RestoreResults(FileSession& session) const;

  std::string person_;
  std::vector<std::string> history_;
  int historyPosition_ = -1;
  std::string tree1_, tree2_;
  std::vector<std::string> tagged_;
  bool tagListChanged_ = false;
  ResultKind resultKind_ = ResultKind::None;
  std::vector<std::string> resultPeople_;
};

} // namespace kx::ui
