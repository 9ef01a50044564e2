#pragma once
// The verbs of kinvex-cli. Each opens the GEDCOM file through the program's
// own open sequence (FileSession), waits for the background threads and
// writes its result to out; every message box of the core goes to err as
// one line (ConsoleFrontEnd). Exit statuses: 0 done, 1 the file was refused
// or could not be read (or the export failed), 2 a usage error (left to the
// argument parser).

#include <functional>
#include <ostream>
#include <string>

namespace kx {

class FileSession;
class FrontEnd;
class Settings;
class Statistics;

struct VerbOptions {
  std::string File;
  // Settings file to read; empty: the built-in defaults (the user's
  // Kinvex.ini is never read). Never written.
  std::string SettingsFile;
  // Export folder; empty: the GEDCOM file's folder.
  std::string OutFolder;
  // --tags: a tag list loaded before the verb's work (see MarkerVerbs.h).
  std::string TagsFile;
  // --living: include, private or exclude, for this run in place of the
  // setting "LivingInOutput"; empty: the setting.
  std::string Living;
  // load --phases: the time stamps of the open on standard error.
  bool Phases = false;
  // load --memory: the resident size after each step of the open and the
  // model's bytes per person, on standard error.
  bool Memory = false;
};

// Opens options.File with FileSession::OpenGedcomFile (settings as above),
// waits for the state-extraction and statistics threads and, when the file
// was accepted, returns what work returns; 1 when it was refused or could
// not be read. Message boxes go to err. For verbs that work on an open
// file; the process is expected to end afterwards: the file is not closed
// (outside sanitizer builds the model is left for the system to free).
int RunOnLoadedFile(const VerbOptions& options, std::ostream& err,
                    const std::function<int(FileSession&, Settings&, FrontEnd&)>& work);

// Whether the statistics thread completed. When it did not, says why: its
// message (a probable data loop) through frontEnd, or "The statistics could
// not be made." on err. The window shows that message when the thread ends;
// the console has no window, so the verbs that need the figures show it.
bool StatisticsReady(const Statistics& statistics, FrontEnd& frontEnd, std::ostream& err);

// Prints "individuals: N", "families: N", "notes: N", "sources: N" and
// "citations: N" (persons and families without the placeholders); with
// options.Phases also "phase NAME: MS ms" lines on err, the open's steps in
// milliseconds since it began; with options.Memory "resident NAME: N MiB"
// after each step, "peak resident: N MiB" and "model BYTES a person: WHAT"
// lines (ModelBytes.h).
int RunLoad(const VerbOptions& options, std::ostream& out, std::ostream& err);
// Prints the object dump, people in ID order.
int RunDump(const VerbOptions& options, std::ostream& out, std::ostream& err);
// Writes the four Export All files; prints nothing on success.
int RunExport(const VerbOptions& options, std::ostream& out, std::ostream& err);

} // namespace kx
