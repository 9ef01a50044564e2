#pragma once
// FileSessionObserver: what a FileSession tells the one who shows it (the
// main window, or a test): every change of its commands, the open and
// close sequences' calls on the views, the autosave timer, and the few
// things it asks of the window. Every method has a default that does
// nothing, so an observer overrides only what it shows.
//
// Registered with FileSession::Observe, whose registration unregisters it
// when destroyed; the session never owns its observer. User-interface
// thread only, like the session.

#include <string>

namespace kx {

class FileSessionObserver {
public:
  // After every change of FileSession::Commands(): the window copies them
  // into its menus, buttons and caption.
  virtual void CommandsChanged() {}
  // At the start of every open, after the file before has really closed
  // (its close may be cancelled): the window's own per-file state.
  virtual void PerFileReset() {}
  // The close empties the results view and the tree views and closes the
  // browse dialog and the text viewer, before the model is freed.
  virtual void ClearViews() {}
  // A successful open has ended: the start-up action of "InitAction".
  virtual void Opened() {}
  // Autosave: a change of comments, bookmarks, to-dos, watches or colour
  // codes while a file is open (not opening or closing) restarts the
  // observer's 10-second timer, whose tick calls FileSession::AutosaveTick;
  // the close stops it before its own last write.
  virtual void AutosaveRestart() {}
  virtual void AutosaveStop() {}
  // The identifier of the first entry of tree list 1, "" when it is empty.
  virtual std::string FirstTreeEntryID() { return {}; }
  // The time of day the autosave shows, "hh:nn:ss": the local clock unless
  // overridden (tests fix it).
  virtual std::string TimeOfDay();
  // Whether the main window is on screen: the statistics thread's errors
  // are shown only then.
  virtual bool MainWindowVisible() { return false; }

protected:
  FileSessionObserver() = default;
  FileSessionObserver(const FileSessionObserver&) = default;
  FileSessionObserver& operator=(const FileSessionObserver&) = default;
  ~FileSessionObserver() = default;
};

} // namespace kx
