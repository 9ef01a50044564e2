/*
 * Writes an RTF family group sheet for one family of a person, and an empty copy of the same form.
 * FamilyGroupSheet looks up the chosen family in the person's family list and refuses through the
 * front end when there is none. A Sheet then writes the header and footer, a block for each
 * spouse, one table row per child and, depending on the settings, notes and to-do lists.
 * SpouseSelectItems gives the labels a caller can use to choose familyIndex, in the same order
 * that FamilyGroupSheet indexes. BlankFamilyGroupSheet writes the same layout with runs of spaces
 * in place of data and shares WriteChildrenHeading with the filled sheet.
 */
#include "reports/FamilyGroupSheet.h"

#include "model/Model.h"
#include "reports/JRTF.h"
#include "reports/ReportPieces.h"
#include "reports/ReportRun.h"
#include "search/match/TextRoutines.h"
#include "services/base/FrontEnd.h"
#include "services/base/Settings.h"

namespace kx {

namespace {

// The children table's heading rows, the same on the filled and the blank sheet.
void WriteChildrenHeading(ReportRun& run) {
  // The pieces are written one per line in this order. The last piece sets the tab stops that the
  // child entries below use.
  for (const char* text :
       {"\\pard", "{ \\b \\tqr\\tldot\\tx10720 \\tab \\par}", "\\b0 \\ulnone \\pard",
        "{\\b \\tqr\\tlth\\tx10720 \\tab \\tab \\tab \\tab \\par}", "\\pard \\tb570 \\tx650",
        "  \\ul \\tab \\b CHILDREN \\b0", "{\\tqr\\tlth\\tx10720 \\tab \\tab \\par}",
        "\\ulnone \\pard",
        "\\tqr\\tx500 \\tb570 \\tqr\\tx1650 \\tx1720 \\tx4000 \\tqr\\tlth\\tx10720"})
    run.WriteLine(text);
}

constexpr char kNotMarried[] = "This individual was not married and has no children.  FGS "
                               "cannot be printed.  Consider using an Individual Report.";
// 62 '=' characters and a paragraph end. It serves as the rule above and below the notes and to-do
// blocks.
const std::string kDivider = std::string(62, '=') + " \\par";

// Read from the settings once per sheet. Each flag turns on one optional part: sources for spouses
// and children, the children's open to-dos, the spouses' notes and the spouses' to-dos.
struct Options {
  bool sources, toDoChildren, notes, toDoParents;
  explicit Options(const Settings& s)
      : sources(s.GetBool("RptFGSSources")), toDoChildren(s.GetBool("RptFGSToDoChil")),
        notes(s.GetBool("RptFGSNotes")), toDoParents(s.GetBool("RptFGSToDoPar")) {}
};

class Sheet {
public:
  Sheet(ReportRun& run, const JInd& person, const JFam& family)
      : run_(run), model_(run.Context().model), options_(run.Context().settings), person_(person),
        family_(family) {}

  void Write() {
    // Who is given a spouse pointer that may be null and returns a person to print either way, so
    // both spouse blocks are always written.
    const JInd& husband = run_.Who(family_.Husband);
    const JInd& wife = run_.Who(family_.Wife);
    Line("\\pard\\cf1\\f0\\fs24");
    Line("{\\header  \\fs32 \\qc \\b Family Report for \\line \\fs40 " + Name(person_, " (#") +
         ") \\b0 \\par }");
    Line(FooterA(run_.E(run_.GedcomFileName())));
    Line("\\tqr\\tx1140 \\tx1250 \\tx4000");
    SpouseBlock(husband, "Husband", true);
    SpouseBlock(wife, "Wife", false);
    WriteChildrenHeading(run_);
    const auto& children = family_.Children();
    for (int i = 0; i < children.Count(); ++i)
      ChildRow(i + 1, run_.Who(children.Item(i)));
    Line("\\pard");
    if (options_.notes) Notes(husband, wife);
    if (options_.toDoParents) ToDos(husband, wife);
  }

private:
  void Line(const std::string& text) { run_.WriteLine(text); }

  // G + " " + S + open + ID; the caller closes the bracket.
  std::string Name(const JInd& p, std::string_view open) const {
    return run_.G(&p) + " " + run_.S(&p) + std::string(open) + run_.Id(&p);
  }

  // The Married line repeats this family's marriage for both spouses. The parents come from
  // p.ParentFamily through Which. Each other family of p adds the partner on the opposite side
  // followed by "; ". For example, a husband in this family and in F2 gets F2's wife listed.
  void SpouseBlock(const JInd& p, std::string_view role, bool isHusband) {
    Line("{  \\b\\ul \\tqr\\tx10720 \\tab \\tab \\tab \\tab \\par }");
    Line("  \\b\\ul \\tab " + std::string(role) + ": \\tab " + Name(p, " [#") + "]");
    Line("{\\b \\tqr\\tlth\\tx10720 \\tab \\tab \\par}");
    Line("\\b0 \\ulnone");
    Line("\\tab Born: \\tab " + run_.E(p.BirthDate) + " \\tab in: " + run_.E(p.BirthPlace) +
         " \\par");
    Line("\\tab Married: \\tab " + run_.E(family_.MarriageDate) +
         " \\tab in: " + run_.E(family_.MarriagePlace) + " \\par");
    Line("\\tab Died: \\tab " + run_.E(p.DeathDate) + " \\tab in: " + run_.E(p.DeathPlace) +
         " \\par");
    const JFam& parents = run_.Which(p.ParentFamily);
    Line("\\tab Father: \\tab " + Name(run_.Who(parents.Husband), " [#") + "] \\par");
    Line("\\tab Mother: \\tab " + Name(run_.Who(parents.Wife), " [#") + "] \\par");
    std::string others;
    const auto& families = p.SpouseFamilies();
    for (int i = 0; i < families.Count(); ++i) {
      const JFam* other = families.Item(i);
      // Null entries are skipped, and this family is skipped by comparing addresses.
      if (!other || other == &family_) continue;
      others += Name(run_.Who(isHusband ? other->Wife : other->Husband), " [#") + "]; ";
    }
    Line("\\tab \\tab Other Spouses: " + others + " \\par");
    if (options_.sources && p.CitationsCount() > 0)
      Line("\\tab Sources: \\tab {\\fs20 " +
           std::string(Trim(CitationList(run_, p.Citations(), " \\line \\tab \\tab "))) +
           " }\\par");
  }

  // Each child is a one-cell table row holding the name, birth, first marriage, death, optional
  // sources and to-dos, and then every spouse.
  void ChildRow(int n, const JInd& child) {
    const JRTF& rtf = RtfCodes();
    // The row ends inside the text area on A4 (RTFMargins) and leaves room
    // for the row's closing tabs after the rule at 10720.
    Line("{\\trowd \\trgaph1 \\trrh0 \\trkeep \\brdrw0 \\cellx10880 \\intbl");
    Line("\\tab " + std::to_string(n) + "\\tab Name: \\tab " + Name(child, " [#") + "] \\par");
    Line("\\tab \\tab Born: \\tab " + run_.E(child.BirthDate) +
         " \\tab in: " + run_.E(child.BirthPlace) + " \\par");
    // Only the child's first family supplies the Married date and place. A child with no families
    // passes nullptr to Which.
    const JFam& first =
        run_.Which(child.SpouseFamiliesCount() > 0 ? child.SpouseFamilies().Item(0) : nullptr);
    // The child's sex code goes in the first column of the Married line.
    Line("\\tab " + run_.E(std::string(1, child.Sex)) + " \\tab Married: \\tab " +
         run_.E(first.MarriageDate) + " \\tab in: " + run_.E(first.MarriagePlace) + " \\par");
    Line("\\tab \\tab Died: \\tab " + run_.E(child.DeathDate) +
         " \\tab in: " + run_.E(child.DeathPlace) + " \\par");
    if (options_.sources && child.CitationsCount() > 0)
      Line("\\tab \\tab Sources: \\tab {\\fs20 " +
           std::string(Trim(CitationList(run_, child.Citations(), " \\line \\tab \\tab \\tab "))) +
           " }\\par");
    if (options_.toDoChildren) {
      std::string items;
      for (const std::string& text : OpenToDos(model_, child))
        items += (items.empty() ? "{\\li1720 \\fi-1720 \\ri2300 " : "{\\li1720 \\ri2300 ") +
                 rtf.Box2 + run_.E(text) + " \\par}";
      if (!items.empty())
        Line("\\tab \\tab To Do's: \\tab {\\fs20 " + std::string(Trim(items)) + " }");
    }
    std::string spouses;
    const auto& families = child.SpouseFamilies();
    for (int i = 0; i < families.Count(); ++i) {
      const JFam* family = families.Item(i);
      // A family is listed only when the pointer is non-null and its ID also resolves in the
      // model's Families.
      if (!family || !model_.Families.ItemOf(families.Strings(i))) continue;
      // The partner is whichever side is not the child: if the child is not the husband, the
      // husband is taken.
      const JInd& partner =
          family->Husband == &child ? run_.Who(family->Wife) : run_.Who(family->Husband);
      spouses += Name(partner, "[#") + "]; ";
    }
    // When no partner was added, a lone tab is written in place of names.
    if (Trim(spouses).empty()) spouses = "\\tab";
    Line("  \\ulth \\tab \\tab Spouse(s): \\tab {\\fs20 " + spouses + " }");
    Line("{\\tqr\\tx10720 \\tab \\tab \\sa50}");
    Line("\\ulnone\\sa0");
    Line(" \\cell \\row} ");
  }

  // Each note is escaped and wrapped in CRLF pairs. ReplaceLineBreaks then turns those breaks into
  // " \par " so that each note stands in its own paragraphs.
  std::string NoteBlock(const JInd& p) const {
    std::string block;
    for (const JNote* note : ExistingNotes(model_, p.Notes()))
      block += "\r\n" + run_.E(note->Text) + "\r\n";
    return ReplaceLineBreaks(block, " \\par ");
  }

  // When the husband has notes, his closing divider also serves as the top of the wife's block.
  // Otherwise the wife's block writes its own top divider.
  void Notes(const JInd& husband, const JInd& wife) {
    if (husband.NotesCount() > 0) {
      Line("\\par");
      Line(kDivider);
      Line("\\b\\ul Notes for " + run_.G(&husband) + " " + run_.S(&husband) + "  \\ulnone\\b0");
      Line("\\par" + NoteBlock(husband));
      Line(kDivider);
    }
    if (wife.NotesCount() > 0) {
      if (husband.NotesCount() == 0) Line(kDivider);
      Line("\\b\\ul Notes for " + run_.G(&wife) + " " + run_.S(&wife) + "  \\ulnone\\b0");
      Line("\\par" + NoteBlock(wife));
      Line(kDivider);
    }
  }

  std::string ToDoItems(const JInd& p) const {
    std::string items;
    for (const std::string& text : OpenToDos(model_, p))
      items += RtfCodes().Box2 + run_.E(text) + " \\line";
    return items;
  }

  // lead is a divider only when no notes block was written above, that is, notes are off or
  // neither spouse has notes. The wife's block opens with a divider only when the husband had no
  // to-dos, whatever lead is, because otherwise his closing divider sits above it.
  void ToDos(const JInd& husband, const JInd& wife) {
    Line("\\par");
    const bool anyNotes = husband.NotesCount() > 0 || wife.NotesCount() > 0;
    const std::string lead = !options_.notes || !anyNotes ? kDivider : std::string();
    const std::string husbandItems = ToDoItems(husband);
    if (!husbandItems.empty())
      Line(lead + "\\b\\ul To Do's for " + run_.G(&husband) + "   \\ulnone\\b0 \\par" +
           husbandItems + " \\par" + kDivider);
    const std::string wifeItems = ToDoItems(wife);
    if (!wifeItems.empty())
      Line((husbandItems.empty() ? kDivider : std::string()) + "\\b\\ul To Do's for " +
           run_.G(&wife) + "   \\ulnone\\b0\\par" + wifeItems + " \\par" + kDivider);
  }

  ReportRun& run_;
  const Model& model_;
  Options options_;
  const JInd& person_;
  const JFam& family_;
};

// Shows the message through the front end and returns a Refused outcome carrying it. No file is
// opened.
ReportOutcome Refuse(const ReportContext& context, const char* message) {
  context.frontEnd.Message(message);
  return {ReportStatus::Refused, {}, message, true};
}

} // namespace

// This ReportRun is never opened; it serves only to format names, with the UpperRpt case. Families
// are not checked against the model here, so the item count equals SpouseFamilies().Count() and
// item i matches familyIndex i.
std::vector<std::string> SpouseSelectItems(const ReportContext& context, const JInd& person) {
  ReportRun names(context, context.settings.GetBool("UpperRpt"));
  std::vector<std::string> items;
  const auto& families = person.SpouseFamilies();
  for (int i = 0; i < families.Count(); ++i) {
    const JFam& family = names.Which(families.Item(i));
    const JInd& other =
        family.Husband == &person ? names.Who(family.Wife) : names.Who(family.Husband);
    items.push_back(other.GivenName.str() + " " + names.PrintedSurname(other) + " [#" +
                    other.ID.str() + "]");
  }
  return items;
}

ReportOutcome FamilyGroupSheet(const ReportContext& context, const JInd& person, int familyIndex) {
  // A person with no families is refused before the index is examined.
  if (person.SpouseFamiliesCount() == 0) return Refuse(context, kNotMarried);
  const auto& families = person.SpouseFamilies();
  // An index out of range and a family ID that does not resolve both leave nullptr, which leads to
  // the bad famindex refusal.
  const JFam* family = familyIndex >= 0 && familyIndex < families.Count()
                           ? context.model.Families.ItemOf(families.Strings(familyIndex))
                           : nullptr;
  if (!family) return Refuse(context, "FGSReport: bad famindex");
  ReportRun run(context, context.settings.GetBool("UpperRpt"));
  if (!run.Open(run.PersonFile("FGS_", person), "Family Group Report Cancelled."))
    return run.Outcome();
  Sheet(run, person, *family).Write();
  return run.Finish("Family Group Sheet report generated.");
}

ReportOutcome BlankFamilyGroupSheet(const ReportContext& context) {
  ReportRun run(context, context.settings.GetBool("UpperRpt"));
  if (!run.Open(run.FolderFile("BlankGroupSheet.RTF"), "Blank Family Group Sheet Cancelled."))
    return run.Outcome();
  // blanks(n) is n spaces, which mark the writing room on the empty form.
  const auto blanks = [](int n) { return std::string(n, ' '); };
  run.WriteLine("\\pard\\cf1\\f0\\fs24");
  run.WriteLine("{\\header  \\fs32 \\qc \\b Family Report for \\line \\fs40" + blanks(6) +
                "\\b0 \\par }");
  // The footer is written here with the date and page count but without a file name, unlike
  // FooterA on the filled sheet.
  run.WriteLine("{\\footer {\\b \\tqr\\tlth\\tx9400 \\tab \\tab \\par} \\fs20 Created by Kinvex "
                "on " +
                RtfCodes().Date + " \\tqr\\tx9300 \\tab p. \\chpgn  of " + RtfCodes().PageCount +
                "  \\par \\par }");
  run.WriteLine("\\tqr\\tx1140 \\tx1250 \\tx4000");
  for (int side = 0; side < 2; ++side) {
    run.WriteLine("{  \\b\\ul \\tqr\\tx10720 \\tab \\tab \\tab \\tab \\par }");
    run.WriteLine(side == 0 ? "  \\b\\ul \\tab Husband: \\tab" + blanks(18)
                            : "  \\b\\ul \\tab Wife: \\tab" + blanks(20));
    run.WriteLine("{\\b \\tqr\\tlth\\tx10720 \\tab \\tab \\par}");
    run.WriteLine("\\b0 \\ulnone");
    run.WriteLine("\\tab Born: \\tab" + blanks(12) + "\\tab in:" + blanks(21) + "\\par");
    run.WriteLine("\\tab Married: \\tab" + blanks(14) + "\\tab in:" + blanks(23) + "\\par");
    run.WriteLine("\\tab Died: \\tab" + blanks(12) + "\\tab in:" + blanks(21) + "\\par");
    run.WriteLine("\\tab Father: \\tab" + blanks(12) + "\\par");
    run.WriteLine("\\tab Mother: \\tab" + blanks(12) + "\\par");
  }
  WriteChildrenHeading(run);
  // Five empty child entries, with the same labels as ChildRow but outside any table row.
  for (int n = 1; n <= 5; ++n) {
    run.WriteLine("\\tab " + std::to_string(n) + "\\tab Name: \\tab" + blanks(19) + "\\par");
    run.WriteLine("\\tab \\tab Born: \\tab" + blanks(12) + "\\tab in:" + blanks(20) + "\\par");
    run.WriteLine("\\tab" + blanks(2) + "\\tab Married: \\tab" + blanks(12) +
                  "\\tab in:" + blanks(19) + "\\par");
    run.WriteLine("\\tab \\tab Died: \\tab" + blanks(12) + "\\tab in:" + blanks(20) + "\\par");
    run.WriteLine("  \\ulth \\tab \\tab Spouse(s): \\tab {\\fs20 \\tab }");
    run.WriteLine("{\\tqr\\tx10720 \\tab \\tab \\sa50 \\par}");
    run.WriteLine("\\ulnone\\sa0");
  }
  run.WriteLine("\\pard");
  run.WriteLine("\\par");
  run.WriteLine("   \\ul Notes: \\ulnone\\par");
  return run.Finish("Blank Family Group Sheet generated.");
}

} // namespace kx
