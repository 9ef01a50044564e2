/*
 * Writes a descendants register as an RTF file. RegisterReport gets the starting number when the
 * setting asks for one, chooses and opens the file, then lets Register walk the start's
 * descendants breadth first, one generation at a time. Run numbers every child of a family before
 * that family's parent gets an entry, so child lines and later entries can print those numbers.
 * ChildLine stores each child's lineage and parent number for the child's own entry later on.
 * Families share state through their RegisterPerson field, which is set when their children are
 * listed and cleared by RegisterMarks before and after the run, so a family reached through both
 * spouses lists its children only once. Every line passes through RegisterAnnotations::Resolve, so
 * footnotes are made in the order lines are written.
 */
#include "reports/RegisterReport.h"

#include <algorithm>
#include <climits>
#include <deque>
#include <map>
#include <optional>

#include "browse/order/FamilyLinks.h"
#include "model/Model.h"
#include "reports/JRTF.h"
#include "reports/RegisterAnnotations.h"
#include "reports/ReportPieces.h"
#include "reports/ReportRun.h"
#include "reports/RomanNumeral.h"
#include "reports/SafeFileName.h"
#include "search/match/TextRoutines.h"
#include "services/base/FrontEnd.h"
#include "services/base/Settings.h"

namespace kx {

namespace {

// Tab stops for the child lines: after the + mark, the number, roman numeral and name start at
// 500, 1220 and 1800 twips. Note blocks end with this same line.
constexpr char kTabs[] = "\\pard\\par\\tx500\\tx1220\\tx1800\\tx8640";
// Save-dialog filter, as bar-separated pairs of description and pattern.
constexpr char kFilter[] = "Tag List|*.TGL|GEDCOM|*.GED|Comma Sep Values|*.CSV|Excel File|*.XLS|"
                           "RTF Report File|*.RTF|All Files|*.*";

// Clears RegisterPerson on every family when the run ends, however it ends.
class RegisterMarks {
public:
  // The marks are cleared on construction too, so marks left on the model from earlier cannot make
  // a family look already listed.
  explicit RegisterMarks(const Model& model) : model_(model) { Clear(); }
  ~RegisterMarks() { Clear(); }
  RegisterMarks(const RegisterMarks&) = delete;
  RegisterMarks& operator=(const RegisterMarks&) = delete;

private:
  void Clear() {
    for (int i = 0; i < model_.Families.Count(); ++i)
      if (JFam* family = model_.Families.Item(i)) family->RegisterPerson = nullptr;
  }
  const Model& model_;
};

// Children are counted only through the person's own spouse families; null families are ignored.
bool HasChildren(const JInd& p) {
  const auto& families = p.SpouseFamilies();
  for (int i = 0; i < families.Count(); ++i)
    if (const JFam* f = families.Item(i); f && f->ChildrenCount() > 0) return true;
  return false;
}

struct Options {
  bool notes, noIssueNotes, lineage, smallCaps, omitTagged, combine, customStart, burial, detail;
  int generations;
  // An RptRegGen value that is not an integer gives 9999 generations.
  explicit Options(const Settings& s)
      : notes(s.GetBool("RptRegNotes")), noIssueNotes(s.GetBool("RptRegNoIssueNotes")),
        lineage(s.GetBool("RptRegLineage")), smallCaps(s.GetBool("RptRegSmallCaps")),
        omitTagged(s.GetBool("RptRegOmitTagBranch")), combine(s.GetBool("RptRegConsecFtN")),
        customStart(s.GetBool("RptRegCustomStart")), burial(s.GetBool("RptRegBurial")),
        detail(s.GetBool("RptRegDetail")), generations(StrToIntDef(s.GetText("RptRegGen"), 9999)) {}
};

class Register {
public:
  Register(ReportRun& run, const Options& options)
      : run_(run), o_(options), a_(run, options.smallCaps, options.combine) {}

  // first is the start's number, and each child gets the next number in the order families and
  // children are visited. current holds this generation's people; next holds the children who have
  // children of their own.
  void Run(const JInd& start, long long first) {
    numbers_.emplace(&start, first);
    parentNumbers_[&start] = "";
    std::deque<const JInd*> current{&start}, next;
    long long number = first;
    long long steps = 0;
    for (;;) {
      // Each turn handles one queued person. The step count caps the walk: reaching it shows the
      // message and ends the report with what was already written.
      if (++steps > kRegisterMaxSteps) {
        run_.Context().frontEnd.Message("probable loop detected");
        break;
      }
      const JInd& p = *current.front();
      // This test applies only to generation 0, when current holds just the start: a start without
      // children ends the walk with no entry at all. Later generations queue only people who have
      // children.
      if (!HasChildren(p) && generation_ == 0) break;
      // A tagged person, with the option set, gets no entry, and their children are neither
      // numbered nor queued, so the branch ends there.
      const bool omit = o_.omitTagged && p.Tagged;
      if (!omit) {
        const auto& families = p.SpouseFamilies();
        for (int i = 0; i < families.Count(); ++i) {
          const JFam* f = families.Item(i);
          // A family already listed is skipped, so its children keep the numbers they got through
          // the first spouse reached.
          if (!f || f->ChildrenCount() == 0 || f->RegisterPerson) continue;
          const auto& children = f->Children();
          for (int k = 0; k < children.Count(); ++k) {
            const JInd* c = children.Item(k);
            if (!c) continue;
            numbers_.emplace(c, ++number);
            if (HasChildren(*c)) next.push_back(c);
          }
        }
        // Entry runs after the numbering, so its child lines can print the numbers, and it marks
        // the families it lists.
        Entry(p);
      }
      current.pop_front();
      // Generation end: the queued children become the new generation. For example, with RptRegGen
      // 3, headings are written for Generations 2 and 3, and the walk stops when generation_
      // reaches 3; with 1, only the start's entry is printed.
      if (current.empty()) {
        current.swap(next);
        next.clear();
        ++generation_;
        if (generation_ >= o_.generations || current.empty()) break;
        Write("\\par");
        Write("\\par");
        Write("{\\fs36\\qc\\i\\ul Generation " + std::to_string(generation_ + 1) +
              " \\ulnone\\i0\\par\\par}");
      }
    }
  }

private:
  // Every line passes through Resolve, so footnotes and their "Ibid." follow the order in which
  // lines reach the file.
  void Write(const std::string& line) { run_.WriteLine(a_.Resolve(line)); }

  // Gives empty text for anybody not numbered in this run.
  std::string Number(const JInd* p) const {
    const auto it = numbers_.find(p);
    return it == numbers_.end() ? std::string() : std::to_string(it->second);
  }

  // Date (first 23 characters) and place.
  static std::string Vital(std::string_view date, std::string_view place, bool trimmed,
                           std::string_view joiner) {
    // For example, trimmed with joiner ", ", date "12 JAN 1900" and place " Boston " give "12 JAN
    // 1900, Boston". A blank place leaves the date alone, and untrimmed text keeps the place's own
    // spaces.
    std::string text(Head(date, 23));
    if (trimmed) text = std::string(Trim(text));
    if (!Trim(place).empty()) {
      if (trimmed) text = std::string(Trim(text));
      text += std::string(joiner) + std::string(trimmed ? Trim(place) : place);
    }
    return text;
  }

  std::string Burial(const JInd& p) const {
    if (!o_.burial || Trim(p.BurialPlace).empty()) return {};
    return "Burial in " + run_.E(Trim(p.BurialPlace)) + ".";
  }

  std::string VitalText(const JInd& p) const {
    const std::string birth = run_.E(Vital(p.BirthDate, p.BirthPlace, true, " "));
    const std::string death = run_.E(Vital(p.DeathDate, p.DeathPlace, true, " "));
    const std::string burial = Burial(p);
    // A person with no birth, death or burial text gets no brackets at all.
    if (birth.empty() && death.empty() && burial.empty()) return {};
    return "(" + JoinIfBoth("b. ", birth) + JoinIfBoth("; d. ", death) + JoinIfBoth("; ", burial) +
           ")";
  }

  // A parent: NAME + X + ID (no footnote), NONAME for nobody.
  std::string ParentText(const JInd* parent, std::string_view marriedSurname) const {
    const JInd& p = run_.Who(parent);
    if (IsPlaceholder(&p)) return "{\\b Unknown \\b0}";
    return "{\\b " + run_.G(&p) + " " + a_.S(p) + "\\b0}" + a_.X(p, marriedSurname) + a_.ID(p);
  }

  // The mother's index entry takes the father's printed surname as her married surname. The result
  // is empty when both parents are placeholders.
  std::string Parentage(const JInd& p, const char* words) const {
    const JInd* father = FatherOf(p);
    const JInd* mother = MotherOf(p);
    if (IsPlaceholder(father) && IsPlaceholder(mother)) return {};
    const std::string fatherSurname =
        IsPlaceholder(father) ? std::string() : run_.PrintedSurname(*father);
    return words + ParentText(father, "") + " & " + ParentText(mother, fatherSurname);
  }

  std::string SpouseName(const JInd& p, std::string_view marriedSurname) {
    if (IsPlaceholder(&p)) return "{\\b Unknown \\b0}";
    return a_.Name(p, true) + a_.X(p, marriedSurname) + a_.F(p) + a_.ID(p);
  }

  // Builds all of one person's lines first and writes them at the end. The person counts as
  // husband unless they are the wife in their first family; that family's partner is the main
  // spouse. The partner of every other family is added as (2), (3) and so on, except a partner who
  // repeats the main spouse.
  void Entry(const JInd& p) {
    if (p.SpouseFamiliesCount() == 0) return;
    // The per-entry settings are re-read for every entry.
    a_.ReadEntryOptions(o_.notes);
    std::vector<std::string> lines{"\\par "};
    const auto& families = p.SpouseFamilies();
    const JFam& f0 = run_.Which(families.Item(0));
    const bool isHusband = f0.Wife != &p;
    const JInd& h = isHusband ? p : run_.Who(f0.Husband);
    const JInd& w = isHusband ? run_.Who(f0.Wife) : p;
    const JInd& f0Partner = isHusband ? w : h;

    const std::string hn = SpouseName(h, "");
    const std::string hv = VitalText(h);
    // The wife is also indexed under the husband's printed surname, unless the husband is a
    // placeholder.
    const std::string wn =
        SpouseName(w, IsPlaceholder(&h) ? std::string() : run_.PrintedSurname(h));
    const std::string wv = VitalText(w);
    const std::string m = run_.E(Vital(f0.MarriageDate, f0.MarriagePlace, true, ", "));

    std::vector<const JInd*> listed;
    std::vector<const JInd*> furtherPartners;
    std::string further;
    int counter = 1;
    for (int i = 0; i < families.Count(); ++i) {
      const JFam& g = run_.Which(families.Item(i));
      const JInd& partner = run_.Who(isHusband ? g.Wife : g.Husband);
      // If a family's children were already listed under the other spouse, both spouses are
      // recorded here so their note blocks are not printed in this entry.
      if (g.RegisterPerson) {
        listed.push_back(&p);
        listed.push_back(&partner);
      }
      // A family with the main partner again adds nothing; the count reaches 2 at the first
      // different partner.
      if (&partner == &f0Partner) continue;
      ++counter;
      furtherPartners.push_back(&partner);
      const std::string lead =
          (isHusband ? "" : " ") + std::string("\\b (") + std::to_string(counter) + ") \\b0 ";
      if (IsPlaceholder(&partner)) {
        further += lead + "{\\b Unknown \\b0}";
      } else if (isHusband) {
        further += lead + run_.E(g.MarriageDate) + " " + a_.Name(partner) +
                   a_.X(partner, run_.PrintedSurname(p)) + a_.F(partner) + a_.ID(partner) + " ";
      } else {
        further += lead + run_.E(g.MarriageDate) + " {\\b " + run_.G(&partner) + " " +
                   a_.S(partner) + " \\b0}" + a_.X(partner, "") + a_.F(partner) + a_.ID(partner) +
                   " ";
      }
    }
    // "(1)" is printed only when there is a second partner.
    const std::string firstPrefix = counter > 1 ? "\\b (1) \\b0 " : "";

    std::string lineage;
    if (o_.lineage) {
      // The start has no lineage. A child's lineage comes from ChildLine under the parent, with
      // the parent's number in subscript. For example, start John numbered 1 gives his son's entry
      // "({\sub #1} John{\super 1}) ".
      if (const auto it = lineage_.find(&p); it != lineage_.end()) {
        const std::string& parent = parentNumbers_[&p];
        lineage =
            "(" + (parent.empty() ? std::string() : "{\\sub #" + parent + "} ") + it->second + ") ";
      }
    }
    // Only the spouse's parents are named here; the register person's ancestry shows as the
    // lineage.
    const std::string parentage =
        isHusband ? Parentage(w, ", dau. of ") : Parentage(h, ", son of ");
    const std::string spaced = parentage.empty() ? " " : parentage + " ";
    const std::string head = "{\\li220 \\fi-220 {\\b " + Number(&p) + "\\b0}. ";
    const std::string married = isHusband
                                    ? std::string(Trim(m + " " + firstPrefix + wn + " " + wv))
                                    : std::string(Trim(m + " " + firstPrefix + hn + " " + hv));
    lines.push_back(head + (isHusband ? hn : wn) + " " + lineage + (isHusband ? hv : wv) +
                    "; married " + married + spaced + further + "\\par}\\par");

    if (o_.notes) {
      const auto unlisted = [&](const JInd* q) {
        return std::find(listed.begin(), listed.end(), q) == listed.end();
      };
      if (unlisted(&p)) a_.NoteBlock(p, lines);
      if (unlisted(&f0Partner)) a_.NoteBlock(f0Partner, lines);
      for (const JInd* q : furtherPartners)
        if (unlisted(q)) a_.NoteBlock(*q, lines);
    }

    // Each family with children gets its own block, with an empty paragraph before every block
    // after the first.
    int withChildren = 0;
    for (int i = 0; i < families.Count(); ++i) {
      JFam* g = families.Item(i);
      if (!g || g->ChildrenCount() == 0) continue;
      if (++withChildren > 1) lines.push_back("\\par");
      const JInd& gh = run_.Who(g->Husband);
      const JInd& gw = run_.Who(g->Wife);
      const std::string heading = "\\ul Children of " + run_.G(&gh) + " " + a_.S(gh) + " and " +
                                  run_.G(&gw) + " " + a_.S(gw) + "\\ulnone ";
      // Children already listed under the other spouse get a pointer to that spouse's entry number
      // instead of a second list.
      if (g->RegisterPerson) {
        const JInd& rp = *g->RegisterPerson;
        lines.push_back(heading + " have already been listed under " + run_.G(&rp) + " " +
                        a_.S(rp) + " (See #" + Number(&rp) + ").");
        lines.push_back("\\par");
        continue;
      }
      lines.push_back(heading + ":");
      lines.push_back(kTabs);
      const auto& children = g->Children();
      // The roman numeral comes from the child's position in the family's list.
      for (int k = 0; k < children.Count(); ++k)
        if (const JInd* c = children.Item(k)) lines.push_back(ChildLine(p, *c, k + 1));
      // The family is marked only after its children are listed, so Run's numbering and the other
      // spouse's entry skip it later.
      g->RegisterPerson = const_cast<JInd*>(&p);
    }
    lines.push_back("\\par");
    // Writing the lines only here lets Resolve turn marks into footnotes in print order.
    for (const std::string& line : lines)
      Write(line);
  }

  // Besides returning the child's line, ChildLine stores the child's lineage and parent number for
  // the child's own entry.
  std::string ChildLine(const JInd& p, const JInd& c, int k) {
    const bool pIsWife = p.SpouseFamiliesCount() > 0 && p.SpouseFamilies().Item(0) &&
                         p.SpouseFamilies().Item(0)->Wife == &p;
    // The parent's surname is added only when the parent is the wife in their first family. The
    // superscript is the parent's generation counted from 1, so a grandchild through Paul gets
    // "Paul{\super 2}, John{\super 1}".
    std::string lineage = run_.G(&p) + (pIsWife ? " " + a_.S(p) : std::string()) + "{\\super " +
                          std::to_string(generation_ + 1) + "}";
    if (const auto it = lineage_.find(&p); it != lineage_.end()) lineage += ", " + it->second;
    lineage_[&c] = lineage;
    parentNumbers_[&c] = Number(&p);

    std::string spouseText, spousePlain, further, marriedSurname;
    const auto& families = c.SpouseFamilies();
    for (int i = 0; i < families.Count(); ++i) {
      const JFam& f = run_.Which(families.Item(i));
      const bool cIsHusband = f.Husband == &c;
      const JInd& q = run_.Who(cIsHusband ? f.Wife : f.Husband);
      const std::string parentage = Parentage(q, cIsHusband ? ", dau. of " : ", son of ");
      const std::string qName = run_.G(&q) + " " + a_.S(q) + "\\b0";
      // A child who is the wife takes her index married surname from the last husband, in family
      // order.
      if (!cIsHusband) marriedSurname = run_.PrintedSurname(q);
      // The first spouse goes into the Married text. spousePlain leaves out the footnote mark and
      // the spouse's parents for the brief form.
      if (i == 0) {
        const std::string x = a_.X(q, cIsHusband ? run_.PrintedSurname(c) : std::string());
        spouseText = "{\\b " + qName + x + a_.ID(q) + a_.F(q) + parentage + "}";
        spousePlain = "{\\b " + qName + x + a_.ID(q) + "}";
      } else {
        further += "{\\b (" + std::to_string(i + 1) + ") \\b0 " + run_.E(f.MarriageDate) + " \\b " +
                   qName + a_.X(q, "") + a_.ID(q) + a_.F(q) + parentage + "}";
      }
    }
    const bool omitted = o_.omitTagged && c.Tagged;
    // "+" marks a child who will get an entry of their own: one with children who is not cut off
    // by tagging. Such a child's full details wait for that entry.
    const bool plus = !omitted && c.SpouseFamiliesCount() > 0 && HasChildren(c);
    const JFam& first =
        run_.Which(c.SpouseFamiliesCount() > 0 ? c.SpouseFamilies().Item(0) : nullptr);
    const std::string marriage = run_.E(Vital(first.MarriageDate, first.MarriagePlace, true, " "));
    // Unlike in the entry, a child's birth and death keep the date's and place's own spacing.
    const std::string birth = run_.E(Vital(c.BirthDate, c.BirthPlace, false, " "));
    const std::string death = run_.E(Vital(c.DeathDate, c.DeathPlace, false, " "));

    std::string line = "{\\li1800 \\ri0 \\fi-1800 " + std::string(plus ? "+" : " ") + "\\tab\\b " +
                       Number(&c) + " \\b0\\tab " + LowerRoman(k) + "\\tab\\b " + run_.G(&c) + " " +
                       a_.S(c) + "\\b0" + a_.X(c, marriedSurname) + a_.ID(c);
    // Full details appear only for a child without an entry of their own. Marks made in texts that
    // go unused, such as spouseText for a + child, are never written and so make no footnote.
    if (!plus) {
      line += a_.F(c) + Framed(" b. ", birth, ".") + Framed(" d. ", death, ".") +
              JoinIfBoth("; ", Burial(c)) +
              JoinIfBoth(" Married ", Trim(marriage + " " + spouseText)) + " " + further + " \\par";
      // Adds the inline notes of the child, without a header, and of each spouse, with one.
      if (o_.noIssueNotes) {
        line += a_.InlineNotes(c, false);
        for (int i = 0; i < families.Count(); ++i) {
          const JFam& f = run_.Which(families.Item(i));
          line += a_.InlineNotes(run_.Who(f.Husband == &c ? f.Wife : f.Husband), true);
        }
      }
      line += "}";
    } else if (o_.detail) {
      line += Framed(" b. ", birth, ".") +
              JoinIfBoth(" Married ", Trim(marriage + " " + spousePlain)) + " \\par}";
    } else {
      line += "\\par}";
    }
    return line;
  }

  ReportRun& run_;
  const Options& o_;
  RegisterAnnotations a_;
  std::map<const JInd*, long long> numbers_;
  std::map<const JInd*, std::string> lineage_;
  std::map<const JInd*, std::string> parentNumbers_;
  int generation_ = 0;
};

// Asks until the answer is valid; a cancelled box counts as "1". A valid answer has an optional
// sign, at least one digit, and fewer than 18 characters, so stoll cannot overflow. For example,
// "+" alone is asked again, and "-5" gives -5.
long long StartNumber(const ReportContext& context) {
  FrontEnd& frontEnd = context.frontEnd;
  std::string prompt = "Enter a starting number";
  for (;;) {
    const std::string answer =
        frontEnd.InputBox("Kinvex Register Report", prompt, "1").value_or("1");
    const std::string_view text = Trim(answer);
    if (!text.empty() && text.size() < 18 &&
        text.find_first_not_of("0123456789", text[0] == '-' || text[0] == '+' ? 1 : 0) ==
            std::string_view::npos &&
        text.find_first_of("0123456789") != std::string_view::npos)
      return std::stoll(std::string(text));
    prompt = "Please enter a valid starting sequence number";
  }
}

} // namespace

// The start number is asked before the file is chosen or opened.
ReportOutcome RegisterReport(const ReportContext& context, const JInd& start) {
  const Options options(context.settings);
  const long long first = options.customStart ? StartNumber(context) : 1;
  ReportRun run(context, context.settings.GetBool("UpperRpt"));
  std::filesystem::path file =
      run.FolderFile(SafeFileName(run.GedcomFileName() + "_REGISTER_Report.RTF"));
  // Cancelling the save dialog returns before any file or family mark is touched.
  if (context.askFileName) {
    const auto chosen = context.frontEnd.ChooseSaveFile("", kFilter, file.string());
    if (!chosen) return {ReportStatus::Cancelled, {}, {}};
    file = *chosen;
  }
  // The marks object is made before Open, so every return from here on, a failed open included,
  // clears the marks.
  RegisterMarks marks(context.model);
  if (!run.Open(file, " Register Report Cancelled.")) return run.Outcome();
  run.WriteLine("\\pard\\cf1\\f0\\fs22");
  run.WriteLine("\\tqr\\tx500\\tx1220\\tx1800\\tx8640");
  run.WriteLine("{\\header  \\fs32 \\qc \\b Descendants of \\line \\fs40 " + run.G(&start) + " " +
                run.S(&start) + " \\b0 \\par }");
  run.WriteLine(FooterA(run.E(run.GedcomFileName())));
  // The Register lives only for this call, so its numbers, lineages and generation start empty on
  // every run.
  Register(run, options).Run(start, first);
  ReportOutcome outcome = run.Finish("Register report generated.");
  if (outcome.status == ReportStatus::Written)
    context.frontEnd.ShowStatus(StatusKind::Status, "Ready.");
  return outcome;
}

} // namespace kx
