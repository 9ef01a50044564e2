#include "cli/CliVerbs.h"

#include <filesystem>
#include <functional>
#include <memory>

#include "cli/ConsoleFrontEnd.h"
#include "cli/MarkerVerbs.h"
#include "export/ExportAll.h"
#include "export/ObjectDump.h"
#include "gedcom/LoadPipeline.h"
#include "services/base/Settings.h"

namespace kx {

namespace {

// The process ends right after a verb, and a model of a million people
// takes seconds to free; outside sanitizer builds (whose leak check should
// see everything freed) it is left to the system.
void LeaveToProcessEnd(std::unique_ptr<LoadPipeline> pipeline) {
#if defined(__SANITIZE_ADDRESS__)
  pipeline.reset();
#else
  pipeline->StopBackgroundThreads();
  pipeline->WaitForBackgroundThreads();
  static_cast<void>(pipeline.release());
#endif
}

} // namespace

int RunOnLoadedFile(const VerbOptions& options, std::ostream& err,
                    const std::function<int(LoadPipeline&, Settings&, FrontEnd&)>& work) {
  ConsoleFrontEnd frontEnd(err);
  Settings settings(frontEnd, options.SettingsFile);
  if (!options.SettingsFile.empty() && !settings.ReadSettings()) return 1;
  auto pipeline = std::make_unique<LoadPipeline>(frontEnd, settings);
  const bool loaded = pipeline->LoadFile(options.File);
  frontEnd.ProcessPendingEvents();
  int code = 1;
  if (loaded) {
    pipeline->WaitForBackgroundThreads();
    frontEnd.ProcessPendingEvents();
    code = ApplyTagsOption(options, pipeline->GetModel(), settings, frontEnd)
               ? work(*pipeline, settings, frontEnd)
               : 1;
  }
  LeaveToProcessEnd(std::move(pipeline));
  return code;
}

int RunLoad(const VerbOptions& options, std::ostream& out, std::ostream& err) {
  return RunOnLoadedFile(options, err, [&out](LoadPipeline& pipeline, Settings&, FrontEnd&) {
    const Model& model = pipeline.GetModel();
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
  return RunOnLoadedFile(options, err, [&out](LoadPipeline& pipeline, Settings&, FrontEnd&) {
    pipeline.BuildNavigationList(BrowsingOrder::ID);
    for (const std::string& line : ObjectDumpLines(pipeline.GetModel()))
      out << line << '\n';
    return 0;
  });
}

int RunExport(const VerbOptions& options, std::ostream&, std::ostream& err) {
  return RunOnLoadedFile(
      options, err, [&options](LoadPipeline& pipeline, Settings& settings, FrontEnd& frontEnd) {
        const auto result = ExportAllCommand(pipeline.GetModel(), options.File, settings, frontEnd,
                                             options.OutFolder);
        return result && *result == 0 ? 0 : 1;
      });
}

} // namespace kx
