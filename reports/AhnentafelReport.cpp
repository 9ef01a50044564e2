/*
 * Builds an Ahnentafel chart as RTF. AhnentafelReport opens the file and writes the header and
 * footer. A Chart then reads its display settings, Build walks from child to parents one
 * generation at a time into generations_, and Write prints each generation followed by the notes
 * gathered on the walk. Each Ancestor keeps its number, its grandparent line and the index of the
 * child it was reached from, so OnLine can follow a chain back to the person. Build must run
 * before Write, because Write only reads what Build stored.
 */
#include "reports/AhnentafelReport.h"

#include <vector>

#include "browse/order/FamilyLinks.h"
#include "model/Model.h"
#include "reports/JRTF.h"
#include "reports/ReportRun.h"
#include "services/base/Log.h"
#include "services/base/Settings.h"
#include "trees/BuildDescendantList.h"

namespace kx {

namespace {

// Generation g starts at number 2^(g-1), so generation 64 ends at 2^64 - 1, the largest value
// std::uint64_t holds.
constexpr int kMaxGenerations = 64;

struct Ancestor {
  const JInd* person;
  std::uint64_t number;
  char line;       // ' ', or 'A' to 'D': the grandparent line
  int parentEntry; // index in the generation below, -1 for the person
};
using Generation = std::vector<Ancestor>;

// Both arrays are indexed by line letter minus 'A', in the order of the settings keys: 0 is the
// father's father, 1 the father's mother, 2 the mother's father and 3 the mother's mother.
struct LineLook {
  std::string colour[4];
  std::string symbol[4];
};

// The setting "1" to "4" picks CF2, CF3, CF4 or CF9. Any other value, empty included, gives CF1.
std::string ColourOf(std::string_view digit) {
  const JRTF& rtf = RtfCodes();
  if (digit == "1") return rtf.CF2;
  if (digit == "2") return rtf.CF3;
  if (digit == "3") return rtf.CF4;
  if (digit == "4") return rtf.CF9;
  return rtf.CF1;
}

class Chart {
public:
  Chart(ReportRun& run, const JInd& person) : run_(run), person_(person) {
    const Settings& s = run.Context().settings;
    detail_ = s.GetBool("RptTafDetail");
    colour_ = s.GetBool("RptTafColor");
    symbol_ = s.GetBool("RptTafSymbol");
    const char* keys[4][2] = {{"RptTafPGFColor", "RptTafPGFSymbol"},
                              {"RptTafPGMColor", "RptTafPGMSymbol"},
                              {"RptTafMGFColor", "RptTafMGFSymbol"},
                              {"RptTafMGMColor", "RptTafMGMSymbol"}};
    for (int k = 0; k < 4; ++k) {
      look_.colour[k] = ColourOf(s.GetSetting(keys[k][0]));
      look_.symbol[k] = run.E(s.GetText(keys[k][1]));
    }
    // A depth of 0 or less is raised to 1, the person alone, and a depth above 64 is lowered to
    // 64. depthLimited_ is true when the setting, not the cap of 64, is the bound, and only then
    // does Build skip the probe for the past-64 note.
    const int depth = TreeDepthLimits::FromSettings(s).MaxTreeDepth;
    maxGenerations_ = std::min(std::max(depth, 1), kMaxGenerations);
    depthLimited_ = depth <= kMaxGenerations;
  }

  void Build() {
    generations_.push_back({{&person_, 1, ' ', -1}});
    while (static_cast<int>(generations_.size()) < maxGenerations_) {
      Generation next = NextGeneration();
      // An empty generation ends the walk. Generations 2 and 3 keep placeholders, so the walk can
      // only end here from generation 4 on.
      if (next.empty()) return;
      generations_.push_back(std::move(next));
      // A generation cut at the entry limit is still stored and printed, and the walk stops there.
      if (cut_) return;
    }
    if (depthLimited_) return;
    // Probes one generation past 64 only to learn whether it would be non-empty. Loop notes added
    // by the probe are dropped by restoring the earlier size, because that generation is never
    // printed.
    const std::size_t notes = notes_.size();
    past64_ = !NextGeneration().empty();
    notes_.resize(notes);
  }

  void Write() {
    const JRTF& rtf = RtfCodes();
    for (std::size_t g = 0; g < generations_.size(); ++g) {
      run_.WriteLine("{\\qc\\cf1\\fs24\\b\\f3----------------------- GENERATION " +
                     std::to_string(g + 1) + " ---------------------- \\b0\\f0\\par\\ql}");
      for (const Ancestor& a : generations_[g]) {
        if (IsPlaceholder(a.person)) continue;
        const JInd& p = *a.person;
        // Lines 'A' to 'D' give k from 0 to 3. The person and the parents have line ' ', so k is
        // -1, which gives a blank symbol and colour CF1.
        const int k = a.line == ' ' ? -1 : a.line - 'A';
        const std::string symbol = symbol_ && k >= 0 ? look_.symbol[k] : std::string(" ");
        const std::string colour = colour_ && k >= 0 ? look_.colour[k] : rtf.CF1;
        std::string details;
        if (detail_) {
          if (!p.BirthDate.empty() || !p.BirthPlace.empty())
            details += "\\b b. \\b0 " + run_.E(p.BirthDate) + " " + run_.E(p.BirthPlace);
          if (!p.DeathDate.empty() || !p.DeathPlace.empty())
            details += "\\b  d. \\b0 " + run_.E(p.DeathDate) + " " + run_.E(p.DeathPlace);
        }
        run_.WriteLine("{\\li320 \\fi-320 " + colour + symbol + " \\cf1\\b " +
                       std::to_string(a.number) + " \\b0" + colour + (detail_ ? "\\b" : "") + " " +
                       run_.G(&p) + " " + run_.S(&p) + "\\b0  [#" + run_.Id(&p) + "] \\cf1" +
                       details + "\\par}");
      }
    }
    for (const std::string& note : notes_)
      run_.WriteLine("{\\qc\\i " + note + "\\i0\\par}");
    if (past64_)
      run_.WriteLine("{\\qc\\i Generations past 64 are not printed: their numbers would not fit "
                     "in 64 bits.\\i0\\par}");
    if (cut_)
      run_.WriteLine("{\\qc\\i The chart is cut at " + std::to_string(kAhnentafelMaxEntries) +
                     " entries.\\i0\\par}");
  }

private:
  // Whether ancestor is already on the line from the person up to entry
  // index of the last generation: then he would be his own ancestor.
  bool OnLine(const JInd* ancestor, int index) const {
    // Follows parentEntry links from entry index of the newest generation back to the person,
    // whose -1 ends the walk. Each entry's person is compared with the candidate, so the cost is
    // one step per generation.
    for (int g = static_cast<int>(generations_.size()) - 1; g >= 0 && index >= 0; --g) {
      const Ancestor& a = generations_[g][index];
      if (a.person == ancestor) return true;
      index = a.parentEntry;
    }
    return false;
  }

  Generation NextGeneration() {
    const Generation& last = generations_.back();
    const std::size_t g = generations_.size();
    // g is the number of generations already built. While generations 2 and 3 are built (g is 1 or
    // 2), a missing parent is kept as the placeholder from Who(nullptr); in later generations a
    // missing parent is dropped.
    const bool keepPlaceholders = g <= 2;
    Generation next;
    for (std::size_t i = 0; i < last.size(); ++i) {
      const Ancestor& child = last[i];
      const JInd* parents[2] = {FatherOf(*child.person), MotherOf(*child.person)};
      for (int side = 0; side < 2; ++side) {
        const JInd* parent = parents[side] ? parents[side] : &run_.Who(nullptr);
        if (!keepPlaceholders && IsPlaceholder(parent)) continue;
        // A real parent who already appears on this child's line would repeat that line forever.
        // Such a parent is noted and left out, which ends the branch.
        if (!IsPlaceholder(parent) && OnLine(parent, static_cast<int>(i))) {
          notes_.push_back("Ancestry loop: " + run_.G(parent) + " " + run_.S(parent) + " [#" +
                           run_.Id(parent) + "] is his or her own ancestor (line of " +
                           std::to_string(child.number) + "); the line stops there.");
          continue;
        }
        char line = child.line;
        // The line is fixed only while generation 3 is built. The father (number 2) gives 'A' for
        // his father and 'B' for his mother, and the mother (number 3) gives 'C' and 'D'. Later
        // generations take the letter from their child.
        if (g == 2) line = static_cast<char>('A' + 2 * (child.number - 2) + side);
        // The father of n is 2n and the mother 2n + 1; for example, the mother of 5 is 11.
        // parentEntry stores i so that OnLine can walk back through it.
        next.push_back({parent, 2 * child.number + side, line, static_cast<int>(i)});
        // entries_ starts at 1, which counts the person. When the limit is reached, the partial
        // generation is returned at once with cut_ set.
        if (++entries_ >= kAhnentafelMaxEntries) {
          cut_ = true;
          return next;
        }
      }
    }
    return next;
  }

  ReportRun& run_;
  const JInd& person_;
  bool detail_ = false, colour_ = false, symbol_ = false;
  LineLook look_;
  int maxGenerations_ = kMaxGenerations;
  bool depthLimited_ = false;
  std::vector<Generation> generations_;
  std::vector<std::string> notes_;
  std::size_t entries_ = 1;
  bool past64_ = false;
  bool cut_ = false;
};

} // namespace

// The UpperRpt setting sets the case used for names. If Open fails or is cancelled, its outcome is
// returned and nothing is built.
ReportOutcome AhnentafelReport(const ReportContext& context, const JInd& person) {
  Log(1, "============TAFEL REPORT =============");
  ReportRun run(context, context.settings.GetBool("UpperRpt"));
  if (!run.Open(run.PersonFile("TAFEL_", person), "Ahnentafel Report Cancelled."))
    return run.Outcome();
  run.WriteLine("\\pard\\cf1\\f0\\fs22");
  run.WriteLine("{\\header  \\fs32 \\qc \\b Ahnentafel Chart for \\line \\fs40 " + run.G(&person) +
                " " + run.S(&person) + " (#" + run.Id(&person) + ") \\b0 \\par }");
  run.WriteLine(FooterB(run.E(run.GedcomFileName())));
  Chart chart(run, person);
  chart.Build();
  chart.Write();
  run.WriteLine("\\pard");
  return run.Finish("Ahnentafel Chart generated.");
}

} // namespace kx
