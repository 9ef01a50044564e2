/*
 * Implements the tree, relate and stats verbs over an already open model. Each looks up its people
 * or waits for the statistics, then either writes its text to out and returns 0, or writes the
 * failure to err and returns 1. Surnames are printed as the file writes them. Message texts pass
 * through WriteLines so that CR LF becomes LF.
 */
#include "cli/TreeVerbs.h"

#include <optional>
#include <string>

#include "cli/CliVerbs.h"
#include "model/JInd.h"
#include "model/Model.h"
#include "model/SurnameForDisplay.h"
#include "relations/NameRelationship.h"
#include "relations/RelFinderLogic.h"
#include "services/base/Settings.h"
#include "services/stats/Statistics.h"
#include "services/stats/StatsDetailText.h"
#include "trees/BuildDescendantList.h"

namespace kx {
namespace {

// Message texts break lines with CR LF; a terminal wants LF.
void WriteLines(std::ostream& out, std::string_view text) {
  // Only the CR of a CR LF pair is dropped; a lone CR stays. "a\r\nb" becomes "a\nb" plus a final
  // LF. Empty text prints a single LF.
  std::string lines;
  lines.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    lines += text[i];
  }
  out << lines;
  if (lines.empty() || lines.back() != '\n') out << '\n';
}

} // namespace

int RunTreeVerb(Model& model, Settings& settings, std::string_view id, bool pedigree, int depth,
                std::ostream& out, std::ostream& err, FrontEnd* frontEnd) {
  // PersonOf gives null for an ID that is no person of the file.
  JInd* root = RelFinderLogic(model).PersonOf(id);
  if (!root) {
    err << RelFinderLogic::NotFound << '\n';
    return 1;
  }
  TreeList list(TreeTarget::Tree1);
  TreeBuildOptions options;
  // main leaves depth at 0 when --depth is absent, and the header says 0 falls back to the
  // settings.
  options.Depth = depth;
  options.Limits = TreeDepthLimits::FromSettings(settings);
  options.Pedigree = pedigree;
  options.Messages = frontEnd;
  // The result is not checked, so whatever entries the build produced are printed.
  BuildDescendantList(*root, list, options);
  // kinvex-cli prints names as the file spells them.
  const SurnameCase names = SurnameCase::AsWritten;
  std::string text;
  // Each entry becomes level, TAB, ID, TAB, given names, a space and the surname, for example
  // "2\tI14\tAnn Smith".
  for (const JTreeInfo& entry : list.Entries()) {
    const JInd& person = *entry.Person;
    text.append(std::to_string(entry.Level)).append("\t").append(person.ID.view()).append("\t");
    text.append(person.GivenName.view())
        .append(" ")
        .append(SurnameForDisplay(person, names))
        .append("\n");
  }
  out << text;
  FreeTreeList(list);
  return 0;
}

int RunRelateVerb(Model& model, std::string_view firstId, std::string_view secondId,
                  std::ostream& out, std::ostream& err) {
  // Both IDs are looked up before the check, so one message covers either or both being unknown.
  const RelFinderLogic finder(model);
  JInd* first = finder.PersonOf(firstId);
  JInd* second = finder.PersonOf(secondId);
  if (!first || !second) {
    err << RelFinderLogic::InvalidIds << '\n';
    return 1;
  }
  const SurnameCase names = SurnameCase::AsWritten; // as the tree verb
  // RelationsOf and RelationshipMessage get the same SurnameCase, so names inside the message
  // match.
  WriteLines(out, RelationshipMessage(*first, *second, RelationsOf(*first, *second, names), names));
  return 0;
}

int RunStatsVerb(Statistics& statistics, const Model& model, FrontEnd& frontEnd,
                 std::string_view fileName, std::ostream& out, std::ostream& err) {
  // Status 1 when the statistics thread did not complete; the counts are taken only after that.
  if (!StatisticsReady(statistics, frontEnd, err)) return 1;
  statistics.CountForCommand(model, 0, 0);
  WriteLines(out, StatsDetailText(statistics.Stats, fileName, std::nullopt));
  return 0;
}

} // namespace kx
