// The frame every report shares: lines, the overwrite question, the GEDCOM
// file never replaced, write failures, encodings, and the bounds and marks
// that must hold whatever the data.
#include <filesystem>
#include <memory>

#include "model/Model.h"
#include "reports/AhnentafelReport.h"
#include "reports/FamilyGroupSheet.h"
#include "reports/IndividualReport.h"
#include "reports/ListReport.h"
#include "reports/RegisterAnnotations.h"
#include "reports/RegisterReport.h"
#include "reports/ReportRun.h"
#include "reports/TreeReport.h"
#include "tests/reports/ReportFixture.h"
#include "tests/reports/RtfTokenizer.h"
#include "tests/support/FileSizeLimit.h"
#include "trees/BuildDescendantList.h"
#include "trees/TreeList.h"

namespace kx::test {
namespace {

namespace fs = std::filesystem;
using Status = RecordingFrontEnd::Status;

// Adds nothing to the fixture, so each test starts with family.ged open and an empty report
// folder; a test that needs another file closes the session first and opens that file by name.
class ReportFrameTest : public ReportFixture {};

// Drives a bare ReportRun: lines that are empty or hold only spaces or a tab are dropped, and a
// line whose only non-blank character is a tilde becomes a paragraph break, so the six lines leave
// two breaks and the text line.
TEST_F(ReportFrameTest, WriteLineDropsBlankLinesAndTurnsTildeIntoPar) {
  const ReportContext context = Context();
  ReportRun run(context, false);
  ASSERT_TRUE(run.Open(dir.path() / "lines.RTF", "Cancelled."));
  for (const char* line : {"~", "  ~ ", "", "   ", "\t", "text \\par"})
    run.WriteLine(line);
  ASSERT_EQ(run.Finish("Done.").status, ReportStatus::Written);
  const std::string text = TempDir::read(dir.path() / "lines.RTF");
  // Starting at the colour table and then moving on by the distance between the two offsets lands
  // on the first "\r\n\par", so everything from there to the end of the file must be exactly the
  // two breaks, the text line and the closing brace.
  EXPECT_EQ(text.substr(text.find("}\r\n{\\colortbl"))
                .substr(text.find("\r\n\\par") - text.find("}\r\n{\\colortbl")),
            "\r\n\\par\r\n\\par\r\ntext \\par\r\n}\r\n");
  EXPECT_EQ(frontEnd.statuses.back(), (Status{'I', "Done."}));
}

TEST_F(ReportFrameTest, CancelledOverwriteLeavesTheOldFile) {
  dir.write("BlankGroupSheet.RTF", "old");
  // The queued Cancel answers the overwrite question, which is asked because BlankGroupSheet.RTF
  // already exists; the report then ends as Cancelled with a 'W' status, and the file still holds
  // "old".
  frontEnd.answers.push_back(Answer::Cancel);
  const ReportOutcome outcome = BlankFamilyGroupSheet(Context());
  EXPECT_EQ(outcome.status, ReportStatus::Cancelled);
  EXPECT_EQ(frontEnd.messages.back(), "Report File already exists.  OK to OverWrite?\r\n" +
                                          (dir.path() / "BlankGroupSheet.RTF").string());
  EXPECT_EQ(frontEnd.statuses.back(), (Status{'W', "Blank Family Group Sheet Cancelled."}));
  EXPECT_EQ(TempDir::read(dir.path() / "BlankGroupSheet.RTF"), "old");
}

TEST_F(ReportFrameTest, NeverWritesOverTheGedcomFile) {
  // A byte copy of family.ged under the blank sheet's own file name; pointing gedcomPath at it
  // makes the output path and the GEDCOM path the same file.
  const fs::path copy = dir.path() / "BlankGroupSheet.RTF";
  fs::copy_file(gedcom, copy);
  ReportContext context = Context();
  context.gedcomPath = copy; // as if the GEDCOM file had the report's name
  const ReportOutcome outcome = BlankFamilyGroupSheet(context);
  EXPECT_EQ(outcome.status, ReportStatus::Refused);
  EXPECT_EQ(frontEnd.messages.back(),
            "Report file would overwrite the GEDCOM file; nothing was written: \r\n" +
                copy.string());
  EXPECT_EQ(TempDir::read(copy), TempDir::read(gedcom));
}

TEST_F(ReportFrameTest, AWriteFailureLeavesNoPartialFileAndNoSuccessMessage) {
  dir.write("family.ged_NAMELIST_Report.RTF", "old");
  ReportOutcome outcome;
  {
    // The limit lasts only for this block, so the reads and the folder count below run without it;
    // the names list of family.ged needs more than 1000 bytes, so the write fails partway.
    FileSizeLimit limit(1000);
    outcome = ListReport(Context(), ListKind::Name);
  }
  EXPECT_EQ(outcome.status, ReportStatus::Failed);
  EXPECT_EQ(frontEnd.messages.back(), "Cannot write RTF file: \r\n27:File too large");
  for (const Status& status : frontEnd.statuses)
    EXPECT_NE(status.text, "Name List report generated.");
  EXPECT_EQ(TempDir::read(dir.path() / "family.ged_NAMELIST_Report.RTF"), "old");
  // A failed write must neither replace the old file nor leave its partial output beside it under
  // another name; counting the folder's entries catches the second case.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1)
      << "the old report, no temporary file";
}

TEST_F(ReportFrameTest, AMissingFolderIsAnOpenFailure) {
  ReportContext context = Context();
  context.outFolder = dir.path() / "gone";
  EXPECT_EQ(BlankFamilyGroupSheet(context).status, ReportStatus::Failed);
  EXPECT_EQ(frontEnd.messages.back(),
            "Cannot open RTF file for output: \r\n2:No such file or directory");
}

// Every refusal comes before any file is opened, as the empty folder at the end confirms; some
// refusals go to the message box and others to the status line.
TEST_F(ReportFrameTest, RefusalsWriteNoFile) {
  const ReportContext context = Context();
  EXPECT_EQ(FamilyGroupSheet(context, Person("I13"), 0).status, ReportStatus::Refused);
  EXPECT_EQ(frontEnd.messages.back(),
            "This individual was not married and has no children.  FGS cannot be printed.  "
            "Consider using an Individual Report.");
  // I1 has two wives, so family indices 0 and 1 exist and 2 is out of range.
  EXPECT_EQ(FamilyGroupSheet(context, Person("I1"), 2).status, ReportStatus::Refused);
  EXPECT_EQ(frontEnd.messages.back(), "FGSReport: bad famindex");
  EXPECT_EQ(TreeReport(context, TreeList(TreeTarget::Tree1), false).status, ReportStatus::Refused);
  EXPECT_EQ(frontEnd.statuses.back(),
            (Status{'W', "Descendant Reports are created from the Tree.  Select a Root first."}));
  EXPECT_EQ(ListReport(context, ListKind::Tag).status, ReportStatus::Refused);
  EXPECT_EQ(frontEnd.statuses.back(),
            (Status{'W', "No Tags are set.  Tag List Report Cancelled."}));
  EXPECT_TRUE(fs::is_empty(dir.path()));
}

TEST_F(ReportFrameTest, SpouseChoicesNameTheOtherSpouse) {
  // With UpperRpt on, surnames print in capitals; each choice names the other spouse of that
  // family, not I1, followed by that spouse's ID.
  settings.SetBool("UpperRpt", true);
  EXPECT_EQ(SpouseSelectItems(Context(), Person("I1")),
            (std::vector<std::string>{"Mary JONES [#I2]", "Zoe ADAMS [#I6]"}));
}

TEST_F(ReportFrameTest, ListReportAsksForTheHeaderComment) {
  // One tagged person gives the tag list something to print. With no comment passed, the report
  // asks the front end for one, and the queued input is printed centred with its braces escaped.
  Person("I3").Tagged = true;
  frontEnd.inputs.push_back(std::string("My {note}"));
  const ReportOutcome outcome = ListReport(Context(), ListKind::Tag);
  ASSERT_EQ(outcome.status, ReportStatus::Written);
  EXPECT_NE(TempDir::read(outcome.file).find("\\qc \\fs20 My \\{note\\} \\par }"),
            std::string::npos);
  EXPECT_EQ(frontEnd.statuses.back(), (Status{'S', "Ready."}));
}

TEST_F(ReportFrameTest, RegisterFootnotesStartAfreshAndMarksAreClearedOnFailure) {
  settings.SetSetting("RptRegPrtSrc", "0");
  const ReportContext context = Context();
  const ReportOutcome first = RegisterReport(context, Person("I1"));
  ASSERT_EQ(first.status, ReportStatus::Written);
  const std::string text = TempDir::read(first.file);
  // A second run must give the same bytes, so footnote numbering and the "Ibid." memory start
  // afresh on each run.
  EXPECT_EQ(RegisterReport(context, Person("I1")).status, ReportStatus::Written);
  EXPECT_EQ(TempDir::read(first.file), text) << "a second run prints the same notes";
  // The first footnote of a run is never "Ibid.".
  EXPECT_EQ(text.find("Ibid."), text.find("Death: Ibid.") + 7);

  {
    // 500 bytes makes this third run fail partway; afterwards no family may keep a RegisterPerson
    // mark, and the file from the first run must still be intact.
    FileSizeLimit limit(500);
    EXPECT_EQ(RegisterReport(context, Person("I1")).status, ReportStatus::Failed);
  }
  const Model& model = session.GetModel();
  for (int i = 0; i < model.Families.Count(); ++i)
    EXPECT_EQ(model.Families.Item(i)->RegisterPerson, nullptr) << model.Families.Strings(i).str();
  EXPECT_EQ(TempDir::read(first.file), text);
}

TEST_F(ReportFrameTest, CustomStartNumberIsAskedUntilItIsANumber) {
  // "abc" is not a number, so the register asks again and takes "100": the head prints as 100 and
  // the first child as 101 with the Roman numeral i.
  settings.SetBool("RptRegCustomStart", true);
  frontEnd.inputs = {std::string("abc"), std::string("100")};
  const ReportOutcome outcome = RegisterReport(Context(), Person("I3"));
  ASSERT_EQ(outcome.status, ReportStatus::Written);
  const std::string text = TempDir::read(outcome.file);
  EXPECT_NE(text.find("{\\b 100\\b0}. "), std::string::npos);
  EXPECT_NE(text.find("\\tab\\b 101 \\b0\\tab i\\tab"), std::string::npos);
}

// The names list of the same two names in three encodings.
TEST_F(ReportFrameTest, AccentsPrintInEveryEncoding) {
  const std::pair<const char*, const char*> cases[] = {
      {"latin1.ged", "\\b Dolor\\'e8s Hl\\'f6\\'f0vir (#I1) \\b0"},
      {"ansel.ged", "\\b Dolor\\u232?s Hl\\u246?\\u240?vir (#I1) \\b0"},
      {"family.ged", "\\b Dolor\\u232?s Dupont (#I5) \\b0"}};
  for (const auto& [file, expected] : cases) {
    session.CloseGedcomFile();
    Open(file);
    const ReportOutcome outcome = ListReport(Context(), ListKind::Name);
    ASSERT_EQ(outcome.status, ReportStatus::Written) << file;
    const std::string text = TempDir::read(outcome.file);
    EXPECT_NE(text.find(expected), std::string::npos) << file;
    const RtfCheck check = CheckRtf(text);
    EXPECT_EQ(check.fault, "");
    // The reader decodes every escape form to UTF-8, so all three reports must yield the same
    // bytes for the first name.
    EXPECT_NE(check.text.find("Dolor\xC3\xA8s"), std::string::npos) << file;
  }
}

// A tree list cut at its size bound (three entries here) says so at the
// end of the report; a whole list does not.
TEST_F(ReportFrameTest, TreeCutAtItsBoundSaysSo) {
  const ReportContext context = Context();
  // With a bound of 0 the same build is whole and its report must not mention a cut; with 3 the
  // list stops at three entries, which I9's descendants exceed.
  for (const int bound : {3, 0}) {
    SCOPED_TRACE(bound);
    TreeList list(TreeTarget::Tree1);
    TreeBuildOptions options;
    options.MaxEntries = bound;
    BuildDescendantList(context.model, "I9", list, options);
    ASSERT_EQ(list.Cut(), bound > 0);
    const ReportOutcome outcome = TreeReport(context, list, false);
    ASSERT_EQ(outcome.status, ReportStatus::Written);
    const std::string text = TempDir::read(outcome.file);
    const std::string line =
        "{\\qc\\i The tree has more than 3 entries; it was cut at that size.\\i0\\par}\r\n"
        "\\pard\r\n}\r\n";
    // Checking the length first keeps substr from being asked for a negative start; the cut note
    // must be the report's last paragraph, followed only by \pard and the closing brace.
    EXPECT_EQ(text.size() > line.size() && text.substr(text.size() - line.size()) == line,
              bound > 0);
    EXPECT_EQ(text.find("was cut at") != std::string::npos, bound > 0);
  }
}

// Names, places, notes and titles that hold the bytes of the footnote marks
// (and a wife whose name ends with her footnote mark, which the married
// text's trimming used to cut in two): the register prints every footnote
// in either mode and nothing of the bytes, and ends.
TEST_F(ReportFrameTest, RegisterFootnotesSurviveMarkBytesInTheData) {
  session.CloseGedcomFile();
  Open("control.ged");
  for (const char* mode : {"0", "1"}) {
    SCOPED_TRACE(mode);
    settings.SetSetting("RptRegPrtSrc", mode);
    const ReportOutcome outcome = RegisterReport(Context(), Person("I1"));
    ASSERT_EQ(outcome.status, ReportStatus::Written) << outcome.message;
    const std::string text = TempDir::read(outcome.file);
    const RtfCheck check = CheckRtf(text);
    EXPECT_EQ(check.fault, "");
    // The string is built with an explicit length of 4, so all four data bytes are searched for
    // and none of them may reach the file.
    EXPECT_EQ(text.find_first_of(std::string("\x01\x02\xFE\xFF", 4)), std::string::npos);
    // I1 and his wife's two, I6; I3 and his wife, I5.
    std::size_t footnotes = 0;
    // Advancing one past each hit lets the next search find the following footnote group.
    for (std::size_t at = 0; (at = text.find("{\\*\\footnote", at)) != std::string::npos; ++at)
      ++footnotes;
    EXPECT_EQ(footnotes, 7u);
    EXPECT_NE(check.text.find("Register0 of marks"), std::string::npos);
    EXPECT_NE(check.text.find("Dora Bytes"), std::string::npos);
  }
}

// The marks the register puts in its lines resolve whole or vanish: a mark
// cut in two, a stray close, a number no mark has, never hang or leak.
TEST_F(ReportFrameTest, FootnoteMarksResolveWholeOrNotAtAll) {
  session.CloseGedcomFile();
  Open("control.ged");
  settings.SetSetting("RptRegPrtSrc", "0");
  const ReportContext context = Context();
  ReportRun run(context, false);
  // Each case on a fresh object, so that no "Ibid." carries over.
  const auto fresh = [&] {
    // Each object is built on the same run and asked for I1's mark; the returned pair keeps the
    // object alive together with that mark.
    auto notes = std::make_unique<RegisterAnnotations>(run, false, false);
    notes->ReadEntryOptions(false);
    std::string made = notes->F(Person("I1"));
    return std::make_pair(std::move(notes), std::move(made));
  };
  const auto [first, mark] = fresh();
  // A mark is at least an opening byte, a number and a closing byte; its first and last bytes
  // serve below as a bare open and a bare close.
  ASSERT_GE(mark.size(), 3u);
  const std::string footnote = first->Resolve(mark);
  EXPECT_NE(footnote.find("Birth: Register0 of marks"), std::string::npos);
  const std::string open = mark.substr(0, 1), close = mark.substr(mark.size() - 1);
  // A whole mark becomes its footnote; an open without a close is dropped with its number while
  // the text after it stays; marks around text that is not a number vanish but keep the text;
  // stray marks vanish; an overlong number and 7, which no mark has, give no footnote.
  const std::pair<std::string, std::string> cases[] = {
      {"a" + mark + "b", "a" + footnote + "b"},
      {"a" + mark.substr(0, mark.size() - 1), "a"},
      {"a" + mark.substr(0, mark.size() - 1) + " b" + mark, "a b" + footnote},
      {"a" + open + "b" + close + "c", "abc"},
      {close + open + close + open, ""},
      {"a" + open + "12345678901234567890" + close, "a1234567890"},
      {"a" + open + "7" + close + "b", "ab"},
  };
  // Each case gets a new object, and each new object is expected to give I1 the same mark as the
  // first did, which is what lets the first object's mark resolve there.
  for (const auto& [line, resolved] : cases)
    EXPECT_EQ(fresh().first->Resolve(line), resolved);
}

// The file names made of people's names are UTF-8 whatever the file's
// character set, so that the desktop can open them.
TEST_F(ReportFrameTest, PersonFileNamesAreUtf8InEveryEncoding) {
  // A person's file name is IND_, the name without its space, the ID and .RTF, always in UTF-8
  // bytes; the Latin-1 and ANSEL files give the very same name.
  const struct {
    const char* file;
    const char* id;
    const char* name;
  } cases[] = {
      {"latin1.ged", "I1", "IND_Dolor\xC3\xA8sHl\xC3\xB6\xC3\xB0virI1.RTF"},
      {"ansel.ged", "I1", "IND_Dolor\xC3\xA8sHl\xC3\xB6\xC3\xB0virI1.RTF"},
      {"family.ged", "I5", "IND_Dolor\xC3\xA8sDupontI5.RTF"},
  };
  for (const auto& c : cases) {
    session.CloseGedcomFile();
    Open(c.file);
    const ReportOutcome outcome = IndividualReport(Context(), Person(c.id));
    ASSERT_EQ(outcome.status, ReportStatus::Written) << c.file;
    EXPECT_EQ(outcome.file.filename().string(), c.name) << c.file;
    EXPECT_TRUE(fs::is_regular_file(dir.path() / c.name)) << c.file;
  }
}

// A line of 70 fathers: the chart stops at 64 generations with a note, its
// numbers up to 2^64 - 1 in 64 bits; "MaxTreeDepth" cuts it sooner.
class DeepPedigreeTest : public ReportFixture {
protected:
  // IDs are "I", the generation and "0" (Gen0 is I00, Gen5 is I50); family F(i) has I(i)0 as
  // husband and I(i-1)0 as child, so each person's father is the next generation and Gen69 has
  // none.
  void SetUp() override {
    std::string text = "0 HEAD\r\n1 CHAR ASCII\r\n";
    for (int i = 0; i < 70; ++i) {
      text +=
          "0 @I" + std::to_string(i) + "0@ INDI\r\n1 NAME Gen" + std::to_string(i) + " /Deep/\r\n";
      if (i > 0) text += "1 FAMS @F" + std::to_string(i) + "@\r\n";
      if (i < 69) text += "1 FAMC @F" + std::to_string(i + 1) + "@\r\n";
    }
    for (int i = 1; i < 70; ++i)
      text += "0 @F" + std::to_string(i) + "@ FAM\r\n1 HUSB @I" + std::to_string(i) +
              "0@\r\n1 CHIL @I" + std::to_string(i - 1) + "0@\r\n";
    text += "0 TRLR\r\n";
    gedcom = dir.write("deep.ged", text).string();
    ASSERT_TRUE(session.OpenGedcomFile(gedcom));
    session.WaitForBackgroundThreads();
  }
};

TEST_F(DeepPedigreeTest, AhnentafelStopsAtSixtyFourGenerations) {
  // Ahnentafel numbers double each generation from 1 for I00, so Gen63 sits in generation 64 with
  // number 2^63; Gen64 would need generation 65.
  const ReportOutcome outcome = AhnentafelReport(Context(), Person("I00"));
  ASSERT_EQ(outcome.status, ReportStatus::Written);
  const std::string text = TempDir::read(outcome.file);
  EXPECT_NE(text.find("GENERATION 64 "), std::string::npos);
  EXPECT_EQ(text.find("GENERATION 65 "), std::string::npos);
  EXPECT_NE(text.find("\\b 9223372036854775808 \\b0"), std::string::npos); // Gen63, 2^63
  EXPECT_NE(text.find("Generations past 64 are not printed"), std::string::npos);
  EXPECT_EQ(CheckRtf(text).fault, "");

  // With the depth setting at 3 only Gen0 to Gen2 print and the chart ends long before 64, so the
  // note about generations past 64 is absent.
  settings.SetInt("MaxTreeDepth", 3);
  const std::string limited = TempDir::read(AhnentafelReport(Context(), Person("I00")).file);
  EXPECT_NE(limited.find("GENERATION 3 "), std::string::npos);
  EXPECT_EQ(limited.find("GENERATION 4 "), std::string::npos);
  EXPECT_EQ(limited.find("Generations past 64"), std::string::npos);
}

} // namespace
} // namespace kx::test
