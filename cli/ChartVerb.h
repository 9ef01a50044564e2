#pragma once
// The chart verb of kinvex-cli:
//
//   chart KIND FILE --person ID [--generations N] [--show name,years,places,id]
//         [--full-circle] [--living include|private|exclude] --out FILE.svg
//
// KIND: pedigree, descendant, fan, descendant-fan or hourglass. Writes the
// SVG the chart window exports (the same layout and writer, surnames as
// the screen shows them, "UpperDsp") through SafeFile, never over the open
// GEDCOM file, and prints the path written. What the chart left out goes
// to err as a message line. Status 0 written; 1 an unknown person or kind,
// a bad --show field, or a failed write. User-interface thread of the
// caller.

#include <ostream>
#include <string>

namespace kx {

class FileSession;
class Settings;

struct ChartVerbOptions {
  std::string Kind;
  std::string PersonId;
  int Generations = 4;
  std::string Show = "name,years";
  bool FullCircle = false;
  std::string Out;
};

int RunChartVerb(FileSession& session, Settings& settings, const std::string& gedcomFile,
                 const ChartVerbOptions& options, std::ostream& out, std::ostream& err);

} // namespace kx
