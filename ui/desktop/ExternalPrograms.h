#pragma once
// ExternalPrograms: the desktop's calculator and text editor, found on the
// PATH and started as programs of their own.
//
// Nothing is ever run through a shell: a program is started with its
// arguments as a list (QProcess::startDetached), and a file to edit is
// always one argument of its own, so a path or a setting holding ";",
// "$()" or quotes runs nothing but the program named.
//
// The editor is, in this order: the "Editor" setting (a program name or
// path; "notepad", the old default, counts as unset), $VISUAL, $EDITOR
// (both may carry options: "emacs -nw"), then the desktop's default
// program for plain text (its desktop entry), then a known graphical
// editor on the PATH. A terminal program (vi, nano and the like, or an
// entry that asks for a terminal) runs in a terminal emulator.
// User-interface thread only; reads the environment as it is at the call.

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace kx::ui {

struct ProgramStart {
  QString program; // a full path
  QStringList arguments;
};

class ExternalPrograms {
public:
  // The calculators looked for, in order.
  static const QStringList& CalculatorNames();
  // The first calculator on the PATH.
  static std::optional<ProgramStart> Calculator();
  // "No calculator was found ..." naming what was looked for.
  static QString NoCalculatorMessage();

  // How to edit file; nullopt with *failure set to the message when no
  // editor can be found (or the one named cannot).
  static std::optional<ProgramStart> EditorFor(const QString& editorSetting, const QString& file,
                                               QString* failure);

  // Whether program (a name or path) is a text-mode program that needs a
  // terminal.
  static bool IsTerminalProgram(const QString& program);
  // command run inside the first terminal emulator found; nullopt when
  // there is none.
  static std::optional<ProgramStart> InTerminal(const QStringList& command);

  // Starts it detached; false when it could not be started. Replaceable
  // (tests record instead); an empty function restores the real start.
  using Starter = std::function<bool(const ProgramStart&)>;
  static bool Start(const ProgramStart& start);
  static Starter SetStarter(Starter starter);

  // The two commands, with their messages on failure: true when a program
  // was started. showMessage gets the text of a failure.
  static bool StartCalculator(const std::function<void(const QString&)>& showMessage);
  static bool EditFile(const QString& editorSetting, const QString& file,
                       const std::function<void(const QString&)>& showMessage);
};

} // namespace kx::ui
