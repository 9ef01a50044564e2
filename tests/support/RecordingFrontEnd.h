#pragma once
// A front end for tests: records every message and status text, answers
// message boxes from a queue (Ok, or Yes, when the queue is empty).
//
// The thread that creates it is the user-interface thread. As in the real
// front ends, a call that another thread hands to RunOnUiThread waits in a
// queue until that thread runs ProcessPendingEvents (a caller that asked to
// wait blocks until then); a call made on the user-interface thread itself
// runs at once. Tests process events where the window would.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "services/base/FrontEnd.h"
#include "services/base/UiCallQueue.h"

namespace kx::test {

class RecordingFrontEnd : public FrontEnd {
public:
  struct Status {
    char kind; // the StatusKind's letter, so expectations read as the log does
    std::string text;
    bool operator==(const Status&) const = default;
  };

  Answer Message(std::string_view text, Buttons buttons = Buttons::Ok) override;
  void ShowStatus(StatusKind kind, std::string_view text) override;
  void ProgressVisible(bool visible) override { progressVisible = visible; }
  void ProgressRange(long long min, long long max) override {
    progressMin = min, progressMax = max;
  }
  void ProgressPosition(long long position) override { progressPosition = position; }
  // Counts the call and runs the queued user-interface calls.
  void ProcessPendingEvents() override;
  std::optional<std::string> InputBox(std::string_view caption, std::string_view prompt,
                                      std::string_view initial) override;
  std::optional<std::string> ChooseOpenFile(std::string_view caption, std::string_view filter,
                                            std::string_view folder) override;
  std::optional<std::string> ChooseSaveFile(std::string_view caption, std::string_view filter,
                                            std::string_view suggested) override;
  void RunOnUiThread(std::function<void()> call, bool wait) override;
  void PostToUiThread(std::function<void()> call) override;

  std::vector<std::string> messages;
  std::vector<Buttons> messageButtons;
  std::vector<Status> statuses;
  std::deque<Answer> answers;                    // next answers to message boxes
  std::deque<std::optional<std::string>> inputs; // next answers to input boxes and file choosers
  bool progressVisible = false;
  long long progressMin = 0, progressMax = 0, progressPosition = 0;
  int pendingEventCalls = 0;

private:
  UiCallQueue calls_;
};

} // namespace kx::test
