/*
 * Finds a calculator or a text editor and starts it as a detached process with an argument list.
 * EditorFor tries the setting, then VISUAL and EDITOR, then the desktop's text/plain default
 * through xdg-mime and DesktopEntry, then a fixed list of graphical editors; every source but the
 * last goes through Prepare, which resolves the program to a full path and wraps terminal programs
 * with InTerminal. Start runs the result through the Starter kept by CurrentStarter, or
 * QProcess::startDetached when none is set. StartCalculator and EditFile join these steps and
 * report failures through showMessage.
 */
#include "ui/desktop/ExternalPrograms.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <utility>

#include "ui/desktop/DesktopEntry.h"

namespace kx::ui {

namespace {

// Editors that draw in a terminal; started bare from a window they would
// have no screen at all.
const QStringList& TerminalEditors() {
  static const QStringList names = {
      "vi",  "vim",   "vim.basic", "vim.tiny", "nvim", "nvi",    "elvis",    "nano",  "pico",
      "ed",  "micro", "joe",       "jed",      "ne",   "mcedit", "hx",       "helix", "kak",
      "vis", "mg",    "zile",      "jove",     "le",   "editor", "emacs-nox"};
  return names;
}

// Graphical editors tried when neither a setting, nor the environment, nor
// the desktop names one.
const QStringList& GraphicalEditors() {
  static const QStringList names = {"gnome-text-editor", "gedit", "kate", "kwrite",
                                    "mousepad",          "pluma", "xed",  "featherpad",
                                    "leafpad",           "geany", "code", "xedit"};
  return names;
}

struct Terminal {
  const char* name;
  // Inserted between the terminal program and the command; kitty takes the command directly, so
  // its list is empty.
  QStringList before; // the words before the command
};

const std::vector<Terminal>& Terminals() {
  // Tried in this order; InTerminal takes the first one found on the PATH.
  static const std::vector<Terminal> list = {{"x-terminal-emulator", {"-e"}},
                                             {"gnome-terminal", {"--"}},
                                             {"konsole", {"-e"}},
                                             {"xfce4-terminal", {"-x"}},
                                             {"mate-terminal", {"-x"}},
                                             {"lxterminal", {"-e"}},
                                             {"kitty", {}},
                                             {"alacritty", {"-e"}},
                                             {"xterm", {"-e"}}};
  return list;
}

QString Found(const QString& program) {
  // A name with a slash is taken as a path, relative to the working directory when not absolute,
  // and must be an executable regular file; any other name is searched on the PATH. Empty means
  // not found.
  if (program.contains('/')) {
    const QFileInfo info(program);
    return info.isFile() && info.isExecutable() ? info.absoluteFilePath() : QString();
  }
  return QStandardPaths::findExecutable(program);
}

ExternalPrograms::Starter& CurrentStarter() {
  // Shared by Start and SetStarter; empty by default, which means the real start.
  static ExternalPrograms::Starter starter;
  return starter;
}

// command (a program name or path and its words) for file, in a terminal
// when the program needs one.
std::optional<ProgramStart> Prepare(QStringList command, bool terminal, QString* failure) {
  // Every caller passes a non-empty command and a non-null failure, which first() and the writes
  // below need.
  const QString program = Found(command.first());
  if (program.isEmpty()) {
    *failure = "Cannot find the editor program:\r\n" + command.first();
    return std::nullopt;
  }
  // The full path replaces the name, so a terminal later runs the same program that was checked
  // here.
  command.first() = program;
  // Either the caller (an entry's Terminal=true) or the program's own name can call for a
  // terminal.
  if (!terminal && !ExternalPrograms::IsTerminalProgram(program)) {
    const QString first = command.takeFirst();
    return ProgramStart{first, command};
  }
  // Example: nano with file, with only xterm installed, gives xterm's path with -e, nano's full
  // path and file.
  if (auto inTerminal = ExternalPrograms::InTerminal(command)) return inTerminal;
  QStringList terminals;
  for (const Terminal& t : Terminals())
    terminals << t.name;
  *failure = "The editor " + program + " runs in a terminal, and no terminal program was found." +
             "\r\nLooked for: " + terminals.join(", ") + ".";
  return std::nullopt;
}

// The desktop's program for plain text, from its default-application
// entry; nullopt when the desktop names none that can be found.
std::optional<ProgramStart> DesktopTextEditor(const QString& file) {
  const QString xdgMime = QStandardPaths::findExecutable("xdg-mime");
  if (xdgMime.isEmpty()) return std::nullopt;
  QProcess query;
  query.start(xdgMime, {"query", "default", "text/plain"});
  // xdg-mime gets five seconds; on timeout it is killed, given one more second to exit, and the
  // desktop default is skipped.
  if (!query.waitForFinished(5000)) {
    query.kill();
    query.waitForFinished(1000);
    return std::nullopt;
  }
  // The answer may name several ids separated by ';'; they are tried in order and the first that
  // yields a start wins.
  const QStringList ids = QString::fromUtf8(query.readAllStandardOutput()).split(';');
  for (const QString& raw : ids) {
    const QString id = raw.trimmed();
    // Our own entry would open the GEDCOM file in a second Kinvex.
    if (id.isEmpty() || id == "kinvex.desktop") continue;
    DesktopEntry entry;
    // An id without a readable entry in the applications folders is skipped.
    if (!entry.Read(DesktopEntry::Find(id))) continue;
    QStringList command = entry.CommandFor(file);
    if (command.isEmpty()) continue;
    // Failures are dropped here so that the next id, and then the graphical editors, can still be
    // tried.
    QString unused;
    if (auto start = Prepare(command, entry.Value("Terminal") == "true", &unused)) return start;
  }
  return std::nullopt;
}

} // namespace

const QStringList& ExternalPrograms::CalculatorNames() {
  static const QStringList names = {"gnome-calculator", "kcalc",     "galculator", "qalculate-gtk",
                                    "qalculate-qt",     "mate-calc", "xcalc"};
  return names;
}

std::optional<ProgramStart> ExternalPrograms::Calculator() {
  // Calculators run with no arguments and never in a terminal.
  for (const QString& name : CalculatorNames())
    if (const QString path = QStandardPaths::findExecutable(name); !path.isEmpty())
      return ProgramStart{path, {}};
  return std::nullopt;
}

QString ExternalPrograms::NoCalculatorMessage() {
  return "No calculator program was found.\r\nLooked for: " + CalculatorNames().join(", ") +
         " (on the PATH).";
}

bool ExternalPrograms::IsTerminalProgram(const QString& program) {
  const QString path = Found(program);
  // "editor" and "vi" are often links to the editor chosen on the system.
  const QString target = path.isEmpty() ? program : QFileInfo(path).canonicalFilePath();
  // Both the given name and the resolved target count, so a link named anything that resolves to
  // vim.basic is caught through its target.
  return TerminalEditors().contains(QFileInfo(program).fileName()) ||
         TerminalEditors().contains(QFileInfo(target).fileName());
}

std::optional<ProgramStart> ExternalPrograms::InTerminal(const QStringList& command) {
  for (const Terminal& t : Terminals())
    if (const QString path = QStandardPaths::findExecutable(t.name); !path.isEmpty())
      return ProgramStart{path, t.before + command};
  return std::nullopt;
}

std::optional<ProgramStart> ExternalPrograms::EditorFor(const QString& editorSetting,
                                                        const QString& file, QString* failure) {
  QString unused;
  // Prepare always writes through failure, so a null pointer is replaced by a local string.
  if (!failure) failure = &unused;
  // The setting names one program, blanks and all: never split, never
  // interpreted.
  const QString setting = editorSetting.trimmed();
  // A setting whose program cannot be found ends the search with Prepare's failure; the later
  // sources are not tried.
  if (!setting.isEmpty() && setting.compare("notepad", Qt::CaseInsensitive) != 0 &&
      setting.compare("notepad.exe", Qt::CaseInsensitive) != 0)
    return Prepare({setting, file}, false, failure);
  // The environment's editors may carry options; they are split as words,
  // without a shell, and the file is appended as one word.
  for (const char* variable : {"VISUAL", "EDITOR"}) {
    const QString value = qEnvironmentVariable(variable).trimmed();
    if (value.isEmpty()) continue;
    // splitCommand honours quotes, so a value of "my editor" -f gives the two words my editor and
    // -f.
    QStringList command = QProcess::splitCommand(value);
    if (command.isEmpty()) continue;
    command << file;
    // As with the setting, the first variable that yields words decides: EDITOR is not tried after
    // VISUAL fails.
    return Prepare(command, false, failure);
  }
  if (auto desktop = DesktopTextEditor(file)) return desktop;
  // These are started directly by their PATH entry, without Prepare's terminal check.
  for (const QString& name : GraphicalEditors())
    if (const QString path = QStandardPaths::findExecutable(name); !path.isEmpty())
      return ProgramStart{path, {file}};
  *failure = "No text editor was found. Choose one under File > Preferences (\"Editor\"), or set "
             "VISUAL or EDITOR.\r\nLooked for: the desktop's program for text/plain, " +
             GraphicalEditors().join(", ") + ".";
  return std::nullopt;
}

bool ExternalPrograms::Start(const ProgramStart& start) {
  // A set Starter replaces the real start entirely, and its result is returned as is.
  if (const Starter& starter = CurrentStarter()) return starter(start);
  return QProcess::startDetached(start.program, start.arguments);
}

ExternalPrograms::Starter ExternalPrograms::SetStarter(Starter starter) {
  // Returns the previous Starter, so a test can put it back afterwards.
  return std::exchange(CurrentStarter(), std::move(starter));
}

bool ExternalPrograms::StartCalculator(const std::function<void(const QString&)>& showMessage) {
  const auto calculator = Calculator();
  if (!calculator) {
    showMessage(NoCalculatorMessage());
    return false;
  }
  if (Start(*calculator)) return true;
  // Reached when the program was found but could not be started.
  showMessage("Cannot start the calculator:\r\n" + calculator->program);
  return false;
}

bool ExternalPrograms::EditFile(const QString& editorSetting, const QString& file,
                                const std::function<void(const QString&)>& showMessage) {
  QString failure;
  const auto editor = EditorFor(editorSetting, file, &failure);
  if (!editor) {
    showMessage(failure);
    return false;
  }
  if (Start(*editor)) return true;
  showMessage("Cannot start the editor:\r\n" + editor->program);
  return false;
}

} // namespace kx::ui
