/*
 * Writes an individual report as RTF: the name, birth and death, spouses with their marriages,
 * parents and children, then sections for events, user comments, history notes and sources.
 * IndividualReport writes every section in one pass from top to bottom. ExistingFamilies keeps
 * only the families the model can resolve, and that one list drives the spouse lines, the marriage
 * notes and the family sources, so the three agree. WriteEvents prints each event with its
 * non-empty fields, its notes and its citations.
 */
#include "reports/IndividualReport.h"

#include "browse/order/FamilyLinks.h"
#include "model/Model.h"
#include "model/TagDescription.h"
#include "reports/JRTF.h"
#include "reports/ReportPieces.h"
#include "reports/ReportRun.h"
#include "search/match/TextRoutines.h"
#include "services/base/Settings.h"

namespace kx {

namespace {

// The families of the person that are in the file, in order.
std::vector<const JFam*> ExistingFamilies(const Model& model, const JInd& person) {
  std::vector<const JFam*> found;
  const auto& families = person.SpouseFamilies();
  for (int i = 0; i < families.Count(); ++i)
    if (const JFam* family = model.Families.ItemOf(families.Strings(i))) found.push_back(family);
  return found;
}

std::string Bracketed(const ReportRun& run, const JInd& p) {
  return run.G(&p) + " " + run.S(&p) + " [#" + run.Id(&p) + "]";
}

void WriteEvents(ReportRun& run, const Model& model, const JInd& person) {
  // A person with no events gets no EVENTS heading.
  if (person.EventsCount() == 0) return;
  run.WriteLine("\\par");
  run.WriteLine("\\par \\b -- EVENTS: --------------------------------------------------- \\b0");
  const auto& events = person.Events();
  for (int i = 0; i < events.Count(); ++i) {
    const JGEDEvent* event = events.Item(i);
    if (!event) continue;
    run.WriteLine("\\par " + run.E(TagDescription(event->Tag)));
    // Adoption details print only when the adopting family's ID resolves. An AdoptedBy value other
    // than HUSB, WIFE or BOTH prints no qualifier, but both parents are still named.
    if (event->Tag == "ADOP") {
      if (const JFam* family = model.Families.ItemOf(event->AdoptionFamilyID)) {
        const std::string_view by = event->AdoptedBy;
        const char* who = by == "HUSB"   ? "(father) "
                          : by == "WIFE" ? "(mother) "
                          : by == "BOTH" ? "(both) "
                                         : "";
        const JInd& h = run.Who(family->Husband);
        const JInd& w = run.Who(family->Wife);
        run.WriteLine("\\par Adopted by: " + std::string(who) + run.G(&h) + " " + run.S(&h) + " (" +
                      run.Id(&h) + ")" + " and " + run.G(&w) + " " + run.S(&w) + " (" + run.Id(&w) +
                      ")");
      }
    }
    // Each pair is a label and a value, printed in this order and only when the value is
    // non-empty.
    const std::pair<const char*, const KString*> fields[] = {
        {"\\par Text: ", &event->Description}, {"\\par Text2: ", &event->EventType},
        {"\\par Date1: ", &event->Date},       {"\\par Place1: ", &event->Place},
        {"\\par Date2: ", &event->Date2},      {"\\par Place2: ", &event->Place2}};
    for (const auto& [label, value] : fields)
      if (!value->empty()) run.WriteLine(label + run.E(*value));
    // Only notes that exist in the model are printed, one line each, indented under the event.
    for (const JNote* note : ExistingNotes(model, event->Notes()))
      run.WriteLine("\\par      Note: " + WithLineBreaks(run.E(note->Text)));
    const auto& citations = event->Citations();
    for (int k = 0; k < citations.Count(); ++k)
      if (const JSourCite* citation = citations.Item(k))
        run.WriteLine("\\par      Source: " + CitationSource(run, *citation));
    run.WriteLine("\\par");
  }
}

} // namespace

ReportOutcome IndividualReport(const ReportContext& context, const JInd& person) {
  const Model& model = context.model;
  ReportRun run(context, context.settings.GetBool("UpperRpt"));
  if (!run.Open(run.PersonFile("IND_", person), "Individual Report Cancelled."))
    return run.Outcome();
  const auto line = [&run](const std::string& text) { run.WriteLine(text); };
  line("\\pard\\cf1\\f0\\fs24");
  line("{\\header  \\fs32 \\qc \\b Individual Report for \\line \\fs40 " + run.G(&person) + " " +
       run.S(&person) + " (#" + run.Id(&person) + ") \\b0 \\par \\par}");
  line(FooterA(run.E(run.GedcomFileName())));
  line("\\tqr\\tx1440 \\tx1600");
  line("\\par \\tab \\b NAME: \\b0 \\tab \\b " + Bracketed(run, person) + " \\b0");
  line("\\par \\tab \\b BORN: \\b0 \\tab " +
       run.E(JoinSep(Head(person.BirthDate, 23), "; ", person.BirthPlace)));
  line("\\par \\tab \\b DIED: \\b0 \\tab " +
       run.E(JoinSep(Head(person.DeathDate, 23), "; ", person.DeathPlace)));

  const std::vector<const JFam*> families = ExistingFamilies(model, person);
  for (std::size_t i = 0; i < families.size(); ++i) {
    const JFam& family = *families[i];
    // The partner is the other side of the family. If the person is neither husband nor wife,
    // nullptr is passed to Who.
    const JInd* partner = family.Husband == &person ? family.Wife
                          : family.Wife == &person  ? family.Husband
                                                    : nullptr;
    const std::string text = Bracketed(run, run.Who(partner)) + " " +
                             run.E(Head(family.MarriageDate, 23)) + " " +
                             run.E(family.MarriagePlace);
    // The first spouse line opens an RTF group with the hanging indent and the SPOUSES label, and
    // later lines continue inside it. The group is closed after the loop only when it was opened.
    line((i == 0 ? "{\\par \\li1600 \\fi-1600 \\tab \\b SPOUSES: \\b0 \\tab \\ul Married\\ulnone  "
                 : "\\par \\tab \\li1600 \\fi-1600 \\tab \\ul Married\\ulnone  ") +
         text);
  }
  if (!families.empty()) line("\\par}");

  // A missing parent family, or one with ID "0", prints both parents as Unknown, whatever FatherOf
  // and MotherOf return.
  const bool noParents = !person.ParentFamily || person.ParentFamily->ID == "0";
  const auto parentText = [&](const JInd* parent) {
    if (noParents || IsPlaceholder(parent) || !parent) return std::string("Unknown");
    return Bracketed(run, *parent);
  };
  line("\\par \\tab \\b FATHER: \\b0 \\tab " + parentText(FatherOf(person)));
  line("\\par \\tab \\b MOTHER: \\b0 \\tab " + parentText(MotherOf(person)));
  line("\\par");

  int n = 0;
  for (const JInd* child : ChildrenOf(&person)) {
    const JInd& c = run.Who(child);
    ++n;
    std::string text = Bracketed(run, c);
    const std::string years = JoinSep(JoinIfBoth("b.", Year(c.BirthDateSort)), "-",
                                      JoinIfBoth("d.", Year(c.DeathDateSort)));
    // When neither year gives text, no parentheses are added.
    if (!years.empty()) text += " (" + run.E(years) + ")";
    const std::string number = std::to_string(n);
    // Only the last two digits of the running number are kept: child 7 prints "7. " and child 112
    // prints "12. ".
    const std::string lineText =
        number.substr(number.size() >= 2 ? number.size() - 2 : 0) + ". " + text;
    // The first child carries the CHILDREN label, and later children are indented under it.
    line((n == 1 ? "\\par \\tab \\b CHILDREN: \\b0 \\tab " : "\\par \\tab \\tab ") + lineText);
  }

  WriteEvents(run, model, person);
  // The user comment section appears only when there is a comment, but the history notes and
  // sources headings are always written.
  if (!person.UserComment.empty()) {
    line("\\par");
    line("\\par \\b -- USER COMMENTS: -------------------------------------------- \\b0");
    line("\\par " + WithLineBreaks(run.E(person.UserComment)));
  }
  line("\\par");
  line("\\par \\b -- HISTORY NOTES: -------------------------------------------- \\b0");
  std::string notes;
  // Notes are wrapped in CRLF pairs and then turned into paragraph marks, as in the family sheet's
  // notes.
  for (const JNote* note : ExistingNotes(model, person.Notes()))
    notes += "\r\n" + run.E(note->Text) + "\r\n";
  line("\\par" + ReplaceLineBreaks(notes, " \\par "));
  // Each family's notes are followed by a paragraph mark even when the family has none.
  for (const JFam* family : families) {
    for (const JNote* note : ExistingNotes(model, family->Notes()))
      line("\\par  Marriage Note: " + WithLineBreaks(run.E(note->Text)));
    line("\\par");
  }
  line("\\par");
  line("\\par \\b -- SOURCES: -------------------------------------------- \\b0");
  // The leading break makes the first citation start on a new paragraph under the heading.
  std::string sources = "\r\n";
  const auto& citations = person.Citations();
  for (int i = 0; i < citations.Count(); ++i)
    if (const JSourCite* citation = citations.Item(i))
      sources += CitationText(run, *citation) + "\r\n";
  line("\\par" + ReplaceLineBreaks(sources, " \\par "));
  // Family citations come after the person's own, family by family, in the order of the existing
  // families.
  for (const JFam* family : families) {
    const auto& familyCitations = family->Citations();
    for (int i = 0; i < familyCitations.Count(); ++i)
      if (const JSourCite* citation = familyCitations.Item(i))
        line("\\par " + CitationText(run, *citation));
  }
  // A closing rule of 59 '=' characters ends the report.
  line("\\par \\b " + std::string(59, '=') + " \\b0");
  return run.Finish("Individual Report Generated.");
}

} // namespace kx
