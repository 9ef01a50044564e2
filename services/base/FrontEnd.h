#pragma once
// The one way the core reaches the user. The Qt program, kinvex-cli and the
// tests each implement it; the core never shows anything by itself.
//
// Thread rules: every member is called on the user-interface thread, except
// RunOnUiThread, which worker threads use to get a call onto that thread.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kx {

enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Answer { Ok, Cancel, Yes, No };

// Where and how ShowStatus shows its text. The byte values are the letters
// the debug log and the older settings know them by.
enum class StatusKind : char {
  Status = 'S',  // the status bar
  Blank = 'B',   // empties the status line
  Info = 'I',    // the status line, plain
  Warning = 'W', // the status line, yellow
  Error = 'E',   // the status line, red
  Notice = 'C',  // the status line, blue text
};

class FrontEnd {
public:
  virtual ~FrontEnd() = default;

  // A modal message box; texts may hold CR LF line breaks.
  virtual Answer Message(std::string_view text, Buttons buttons = Buttons::Ok) = 0;
  virtual void ShowStatus(StatusKind kind, std::string_view text) = 0;

  virtual void ProgressVisible(bool visible) = 0;
  virtual void ProgressRange(long long min, long long max) = 0;
  virtual void ProgressPosition(long long position) = 0;

  // Lets the window repaint and handle input during long work.
  virtual void ProcessPendingEvents() = 0;

  // An input box; nullopt when the user cancels.
  virtual std::optional<std::string> InputBox(std::string_view caption, std::string_view prompt,
                                              std::string_view initial) = 0;
  // File choosers; filter is "Caption|*.ext|Caption|*.*". nullopt on cancel.
  virtual std::optional<std::string>
  ChooseOpenFile(std::string_view caption, std::string_view filter, std::string_view folder) = 0;
  virtual std::optional<std::string>
  ChooseSaveFile(std::string_view caption, std::string_view filter, std::string_view suggested) = 0;

  // Runs call on the user-interface thread. With wait, returns after it ran.
  // Called from the user-interface thread itself, it runs the call at once.
  virtual void RunOnUiThread(std::function<void()> call, bool wait) = 0;
  // Queues call for the user-interface thread's next pass over pending
  // events, also when called from that thread: long work cut into steps
  // lets the window handle its events between them.
  virtual void PostToUiThread(std::function<void()> call) = 0;
};

} // namespace kx
