#pragma once
// ConsoleFrontEnd: the front end of kinvex-cli. Every message box becomes one
// line "message: " + text on standard error (as OneLine shows it) and is
// answered OK or Yes; status texts and progress are dropped; input boxes and
// file choosers answer "cancelled".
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
  void PostToUiThread(std::function<void()> call) override;

  // The text of a message as one line fit for a terminal. Messages echo text
  // from files (the first line of a tag list, names, paths), which must not
  // move the cursor, recolour or retitle the terminal: every CR LF or LF,
  // the message's own line breaks, becomes one blank; every other control
  // byte (C0, DEL, a C1 control whether as a lone byte or in UTF-8) is shown
  // as \xhh, one per byte. Other bytes, backslashes included, pass unchanged.
  // Verbs that write a message of their own to standard error pass text they
  // did not write themselves through this too.
  static std::string OneLine(std::string_view text);

private:
  std::ostream& errors_;
  UiCallQueue calls_;
};

} // namespace kx
