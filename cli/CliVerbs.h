#pragma once
// The verbs of kinvex-cli. Each opens the GEDCOM file the way the program
// does, waits for the background threads and writes its result to out;
// every message box of the core goes to err as one line (ConsoleFrontEnd).
// Exit statuses: 0 done, 1 the file was refused or could not be read (or
// the export failed), 2 a usage error (left to the argument parser).

#include <functional>
#include <ostream>
#include <string>

namespace kx {

class FrontEnd;
class LoadPipeline;
class Settings;

struct VerbOptions {
  std::string File;
  // Settings file to read; empty: the built-in defaults (the user's
  // Kinvex.ini is never read).
  std::string SettingsFile;
  // Export folder; empty: the GEDCOM file's folder.
  std::string OutFolder;
  // --tags: a tag list loaded before the verb's work (see MarkerVerbs.h).
  std::string TagsFile;
};

// Loads options.File the way the program does (settings as above), waits
// for the background threads and, when the file was accepted, returns
// what work returns; 1 when it was refused or could not be read. Message
// boxes go to err. For verbs that work on a loaded file; the process is
// expected to end afterwards (outside sanitizer builds the model is left
// for the system to free).
int RunOnLoadedFile(const VerbOptions& options, std::ostream& err,
                    const std::function<int(LoadPipeline&, Settings&, FrontEnd&)>& work);

// Prints "individuals: N", "families: N", "notes: N", "sources: N" and
// "citations: N" (persons and families without the placeholders).
int RunLoad(const VerbOptions& options, std::ostream& out, std::ostream& err);
// Prints the object dump, people in ID order.
int RunDump(const VerbOptions& options, std::ostream& out, std::ostream& err);
// Writes the four Export All files; prints nothing on success.
int RunExport(const VerbOptions& options, std::ostream& out, std::ostream& err);

} // namespace kx
