/*
 * Runs the chart verb. It checks the kind and --show names, finds the root in the privacy-filtered
 * model, and refuses to write over the open GEDCOM file. It then lays the chart out and writes the
 * SVG. Each failure prints one line on err through OneLine and returns 1; success prints the
 * output path on out and returns 0.
 */
#include "cli/ChartVerb.h"

#include "cli/ConsoleFrontEnd.h"
#include "gedcom/FileCharacterSet.h"
#include "gedcom/session/FileSession.h"
#include "model/Model.h"
#include "services/base/FileBytes.h"
#include "services/base/SafeFile.h"
#include "services/base/Settings.h"
#include "services/privacy/OutputFilter.h"
#include "trees/charts/ChartLayouts.h"
#include "trees/charts/SvgChartWriter.h"

#include <optional>
#include <sstream>

namespace kx {

namespace {

// Names match exactly and are case-sensitive.
std::optional<ChartKind> KindNamed(const std::string& name) {
  if (name == "pedigree") return ChartKind::Pedigree;
  if (name == "descendant") return ChartKind::Descendant;
  if (name == "fan") return ChartKind::AncestorFan;
  if (name == "descendant-fan") return ChartKind::DescendantFan;
  if (name == "hourglass") return ChartKind::Hourglass;
  return std::nullopt;
}

// "name,years,places,id" in any order; an unknown field is refused.
std::optional<ChartFields> FieldsNamed(const std::string& list, std::string& unknown) {
  // All fields start off and only those named turn on. Empty items are skipped, so "name,,id"
  // shows the name and ID, and an empty list shows nothing.
  ChartFields show{false, false, false, false};
  std::istringstream in(list);
  for (std::string field; std::getline(in, field, ',');) {
    if (field == "name")
      show.Name = true;
    else if (field == "years")
      show.Years = true;
    else if (field == "places")
      show.Places = true;
    else if (field == "id")
      show.Id = true;
    else if (!field.empty()) {
      // unknown is set only when the list is refused.
      unknown = field;
      return std::nullopt;
    }
  }
  return show;
}

} // namespace

int RunChartVerb(FileSession& session, Settings& settings, const std::string& gedcomFile,
                 const ChartVerbOptions& options, std::ostream& out, std::ostream& err) {
  const std::optional<ChartKind> kind = KindNamed(options.Kind);
  if (!kind) {
    err << ConsoleFrontEnd::OneLine("Unknown chart kind \"" + options.Kind +
                                    "\": pedigree, descendant, fan, descendant-fan or hourglass")
        << '\n';
    return 1;
  }
  std::string unknown;
  const std::optional<ChartFields> show = FieldsNamed(options.Show, unknown);
  if (!show) {
    err << ConsoleFrontEnd::OneLine("Unknown field \"" + unknown +
                                    "\" in --show: name, years, places or id")
        << '\n';
    return 1;
  }
  // The chart leaves the program: it reads the filtered copy, where a
  // person left out as living is not found.
  const OutputFilter filter(session.GetModel(), settings);
  const Model& model = filter.View();
  const JInd* root = model.Individuals.ItemOf(options.PersonId);
  // ID "0" is refused even when ItemOf finds it.
  if (!root || options.PersonId == "0") {
    err << ConsoleFrontEnd::OneLine("ID not found: " + options.PersonId) << '\n';
    return 1;
  }
  // Checked before the layout, so a refused path costs no work and writes nothing.
  if (WouldReplace(options.Out, gedcomFile)) {
    err << ConsoleFrontEnd::OneLine("The chart would replace the open GEDCOM file " + options.Out)
        << '\n';
    return 1;
  }
  ChartRequest request;
  request.Kind = *kind;
  request.Root = root;
  request.Generations = options.Generations;
  request.Show = *show;
  request.FullCircle = options.FullCircle;
  request.Surnames = SurnameCaseFor(settings.GetBool("UpperDsp"));
  const ChartLayout layout = LayOutChart(model, request);
  // A nonzero result is a system error code, turned into text for the message.
  if (const int error =
          WriteFileSafely(options.Out, ChartSvg(layout, DetectCharacterSet(gedcomFile)))) {
    err << ConsoleFrontEnd::OneLine("Could not write " + options.Out + ": " +
                                    SystemErrorText(error))
        << '\n';
    return 1;
  }
  // A note about what was left out does not change the status 0.
  if (!layout.Note.empty()) err << "message: " << layout.Note << '\n';
  out << options.Out << '\n';
  return 0;
}

} // namespace kx
