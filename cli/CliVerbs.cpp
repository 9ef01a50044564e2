#include "cli/CliVerbs.h"

#include <cstdio>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <system_error>

#include "cli/ConsoleFrontEnd.h"
#include "cli/MarkerVerbs.h"
#include "cli/ModelBytes.h"
#include "export/ExportAll.h"
#include "export/ObjectDump.h"
#include "gedcom/session/FileSession.h"
#include "search/match/TextRoutines.h"
#include "services/base/Settings.h"
#include "services/privacy/OutputFilter.h"
#include "services/stats/Statistics.h"

namespace kx {

namespace {

// The process ends right after a verb, and a model of a million people
// takes seconds to free; outside sanitizer builds (whose leak check should
// see everything freed) it is left to the system. The threads have ended
// by now (RunOnLoadedFile waited for them, a refused file starts none).
void LeaveToProcessEnd(std::unique_ptr<FileSession> session) {
  session->RemoveExtractedFiles(); // a GEDZIP archive's, which the system would keep
#if defined(__SANITIZE_ADDRESS__)
  session.reset();
#else
  session->StopBackgroundThreads();
  static_cast<void>(session.release());
#endif
}

std::string Mebibytes(std::int64_t bytes) {
  char figure[32];
  std::snprintf(figure, sizeof figure, "%.1f", static_cast<double>(bytes) / (1024.0 * 1024.0));
  return figure;
}

void PrintMemory(FileSession& session, const Model& model, std::ostream& err) {
  for (const PhaseClock::Mark& mark : session.Pipeline().Phases.Marks())
    if (mark.ResidentBytes >= 0)
      err << "resident " << mark.Name << ": " << Mebibytes(mark.ResidentBytes) << " MiB\n";
  try {
    err << "peak resident: " << Mebibytes(ProcessPeakMemoryUsage()) << " MiB\n";
  } catch (const std::system_error&) { // no /proc: the steps' figures stand alone
  }
  const double people = std::max(1, model.Individuals.Count() - 1);
  std::uint64_t total = 0;
  char figure[32];
  for (const ModelBytesLine& line : CountModelBytes(model)) {
    total += line.Bytes;
    std::snprintf(figure, sizeof figure, "%.1f", static_cast<double>(line.Bytes) / people);
    err << "model " << figure << " a person: " << line.Name << '\n';
  }
  std::snprintf(figure, sizeof figure, "%.1f", static_cast<double>(total) / people);
  err << "model " << figure << " a person: all counted ("
      << Mebibytes(static_cast<std::int64_t>(total)) << " MiB)\n";
}

} // namespace

int RunOnLoadedFile(const VerbOptions& options, std::ostream& err,
                    const std::function<int(FileSession&, Settings&, FrontEnd&)>& work) {
  ConsoleFrontEnd frontEnd(err);
  Settings settings(frontEnd, options.SettingsFile);
  if (!options.SettingsFile.empty() && !settings.ReadSettings()) return 1;
  // The settings are never written back, so the run's choice goes there.
  if (const auto living = ParseLivingChoice(options.Living))
    SetLivingChoiceSetting(settings, *living);
  auto session = std::make_unique<FileSession>(frontEnd, settings);
  // A batch run reads the markers beside the file but never writes them.
  session->MarkerState().WritesEnabled = false;
  session->Pipeline().Phases.MeasureMemory(options.Memory);
  int code = 1;
  if (session->OpenGedcomFile(options.File)) {
    session->WaitForBackgroundThreads();
    session->Pipeline().Phases.Stamp("background threads ended");
    frontEnd.ProcessPendingEvents();
    code = ApplyTagsOption(options, *session, settings, frontEnd)
               ? work(*session, settings, frontEnd)
               : 1;
  }
  LeaveToProcessEnd(std::move(session));
  return code;
}

bool StatisticsReady(const Statistics& statistics, FrontEnd& frontEnd, std::ostream& err) {
  if (statistics.StatsReady) return true;
  if (statistics.StatsError.empty())
    err << "The statistics could not be made.\n";
  else
    frontEnd.Message(statistics.StatsError);
  return false;
}

int RunLoad(const VerbOptions& options, std::ostream& out, std::ostream& err) {
  return RunOnLoadedFile(options, err, [&](FileSession& session, Settings&, FrontEnd&) {
    char figure[32];
    if (options.Phases)
      for (const PhaseClock::Mark& mark : session.Pipeline().Phases.Marks()) {
        std::snprintf(figure, sizeof figure, "%.1f", mark.Milliseconds);
        err << "phase " << mark.Name << ": " << figure << " ms\n";
      }
    const Model& model = session.GetModel();
    if (options.Memory) PrintMemory(session, model, err);
    // Index 0 of Individuals and Families holds the placeholder.
    out << "individuals: " << model.Individuals.Count() - 1 << '\n'
        << "families: " << model.Families.Count() - 1 << '\n'
        << "notes: " << model.Notes.Count() << '\n'
        << "sources: " << model.Sources.Count() << '\n'
        << "citations: " << model.Citations.size() << '\n';
    return 0;
  });
}

int RunDump(const VerbOptions& options, std::ostream& out, std::ostream& err) {
  return RunOnLoadedFile(options, err, [&out](FileSession& session, Settings&, FrontEnd&) {
    // The sort order box set to "ID", as the window's dump is asked for.
    session.Browse().Main().ChangeBrowsingOrder(0);
    for (const std::string& line : ObjectDumpLines(session.GetModel()))
      out << line << '\n';
    return 0;
  });
}

int RunExport(const VerbOptions& options, std::ostream&, std::ostream& err) {
  return RunOnLoadedFile(
      options, err, [&options](FileSession& session, Settings& settings, FrontEnd& frontEnd) {
        const OutputFilter filter(session.GetModel(), settings);
        const auto result =
            ExportAllCommand(filter.View(), options.File, settings, frontEnd, options.OutFolder);
        return result && *result == 0 ? 0 : 1;
      });
}

} // namespace kx
