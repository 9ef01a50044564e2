#pragma once
// ConsoleFrontEnd: the front end of kinvex-cli. Every message box becomes one
// line "message: " + text on standard error (each line break shown as one
// blank) and is answered OK or Yes; status texts and progress are dropped;
// input boxes and file choosers answer "cancelled".
//
// The thread that creates it is the user-interface thread. Calls that other
// threads hand to RunOnUiThread wait in a queue until that thread runs
// ProcessPendingEvents.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>

#include "services/base/FrontEnd.h"
#include "services/base/UiCallQueue.h"

namespace kx {

class ConsoleFrontEnd : public FrontEnd {
public:
  explicit ConsoleFrontEnd(std::ostream& errors);

  Answer Message(std::string_view text, Buttons buttons = Buttons::Ok) override;
  void ShowStatus(StatusKind, std::string_view) override {}
  void ProgressVisible(bool) override {}
  void ProgressRange(long long, long long) override {}
  void ProgressPosition(long long) override {}
  void ProcessPendingEvents() override;
  std::optional<std::string> InputBox(std::string_view, std::string_view,
                                      std::string_view) override {
    return std::nullopt;
  }
  std::optional<std::string> ChooseOpenFile(std::string_view, std::string_view,
                                            std::string_view) override {
    return std::nullopt;
  }
  std::optional<std::string> ChooseSaveFile(std::string_view, std::string_view,
                                            std::string_view) override {
    return std::nullopt;
  }
  void RunOnUiThread(std::function<void()> call, bool wait) override;

  // The text of a message box as one line: every CR LF, CR or LF a blank.
  static std::string OneLine(std::string_view text);

private:
  std::ostream& errors_;
  UiCallQueue calls_;
};

} // namespace kx
