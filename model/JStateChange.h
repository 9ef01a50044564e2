#pragma once
// JStateChange: the change flags of the user's markers (comments,
// bookmarks, to-dos, colour codes, watches) and of the marker state file. Setting a
// flag to true calls OnChange every time; false and Reset never do.
// User-interface thread only.

#include <functional>

namespace kx {

class JStateChange {
public:
  using ChangeHandler = std::function<void(JStateChange&)>;

  JStateChange() = default;
  JStateChange(const JStateChange&) = delete;
  JStateChange& operator=(const JStateChange&) = delete;
  virtual ~JStateChange() { OnChange = nullptr; }

  ChangeHandler OnChange;

  bool CommentsChanged() const noexcept { return commentsChanged_; }
  bool BookmarksChanged() const noexcept { return bookmarksChanged_; }
  bool ToDoChanged() const noexcept { return toDoChanged_; }
  bool ColorCodesChanged() const noexcept { return colorCodesChanged_; }
  // A watch set or cleared: saved by the autosave like a bookmark, so that
  // a crash does not take it.
  bool WatchesChanged() const noexcept { return watchesChanged_; }
  bool StateLoaded() const noexcept { return stateLoaded_; }
  bool StateSaved() const noexcept { return stateSaved_; }

  void SetCommentsChanged(bool value) { Store(commentsChanged_, value); }
  void SetBookmarksChanged(bool value) { Store(bookmarksChanged_, value); }
  void SetToDoChanged(bool value) { Store(toDoChanged_, value); }
  void SetColorCodesChanged(bool value) { Store(colorCodesChanged_, value); }
  void SetWatchesChanged(bool value) { Store(watchesChanged_, value); }
  void SetStateLoaded(bool value) { Store(stateLoaded_, value); }
  void SetStateSaved(bool value) { Store(stateSaved_, value); }

  // All seven flags false, without calling OnChange.
  void Reset() noexcept;

protected:
  virtual void DoChange() {
    if (OnChange) OnChange(*this);
  }

private:
  void Store(bool& flag, bool value) {
    flag = value;
    if (value) DoChange();
  }

  bool commentsChanged_ = false;
  bool bookmarksChanged_ = false;
  bool toDoChanged_ = false;
  bool colorCodesChanged_ = false;
  bool watchesChanged_ = false;
  bool stateLoaded_ = false;
  bool stateSaved_ = false;
};

} // namespace kx
