/*
 * Tests the parsers for inline and level-0 notes, source citations, level-0 sources, attachments
 * and other records. Each test builds a ThreadSetup, whose first argument is the log level, and
 * reads GEDCOM text into a JGEDList group. It then runs one parse function on that group. The
 * checks cover the model object it fills, the thread-wide collections it feeds (ThreadNotes,
 * ThreadSources and the source-title index) and the log lines kept at that level.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "gedcom/ParseAttachment.h"
#include "gedcom/ParseCitation.h"
#include "gedcom/ParseIndividual.h"
#include "gedcom/ParseNote.h"
#include "gedcom/ParseOtherRecord.h"
#include "model/JAttachInfo.h"
#include "model/JSour.h"
#include "tests/gedcom/ParserTestSupport.h"

namespace kx {
namespace {

using parsertest::LogTexts;
using parsertest::ReadGroup;
using parsertest::ThreadSetup;

// Exact, whole-line match against the log texts.
bool Contains(const std::vector<std::string>& lines, const std::string& text) {
  return std::find(lines.begin(), lines.end(), text) != lines.end();
}

// Parses one person with the thread of setup.
std::unique_ptr<JInd> ParsePerson(ThreadSetup& setup, std::string_view text,
                                  std::unique_ptr<JGEDList>& group) {
  // The group goes back through the out-parameter, so the caller owns it for the rest of the test.
  group = ReadGroup(text);
  auto person = std::make_unique<JInd>();
  ParseIndividual(setup.thread, *group, *person);
  return person;
}

// The CONC and CONT separators handed to ThreadSetup, and the note text they should produce.
struct SeparatorCase {
  std::string conc, cont, text;
};

class InlineNoteText : public ::testing::TestWithParam<SeparatorCase> {};

// Only CONC and CONT directly under the NOTE build its text: CONC adds the conc separator, CONT
// the cont separator. The SOUR with its own CONC, the custom _X and CHAN are passed over and add
// no citation or event. The inline note gets a generated ID, is stored once in ThreadNotes, and
// its key in the person's list equals that ID.
TEST_P(InlineNoteText, JoinsContinuationLinesWithTheSettingsSeparators) {
  const SeparatorCase& c = GetParam();
  ThreadSetup setup(0, c.conc, c.cont);
  std::unique_ptr<JGEDList> group;
  auto person = ParsePerson(setup,
                            "0 @I1@ INDI\n1 NOTE abc\n2 CONC def\n2 SOUR @S1@\n3 CONC no\n"
                            "2 CONC ghi\n2 _X custom\n2 CONT jkl\n2 CHAN\n3 DATE x",
                            group);
  ASSERT_EQ(person->NotesCount(), 1);
  const JNote* note = person->Notes().Item(0);
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->Text.str(), c.text);
  EXPECT_EQ(person->Notes().Strings(0), note->ID);
  EXPECT_EQ(note->ID, "KXN0000000001");
  ASSERT_EQ(setup.thread.ThreadNotes.size(), 1u);
  EXPECT_EQ(setup.thread.ThreadNotes[0].get(), note);
  EXPECT_EQ(person->CitationsCount(), 0);
  EXPECT_EQ(person->EventsCount(), 0);
}

// Cases cover no separator between CONC parts, a blank between them, and empty separators that run
// every part together.
INSTANTIATE_TEST_SUITE_P(Values, InlineNoteText,
                         ::testing::Values(SeparatorCase{"", "\r\n", "abcdefghi\r\njkl"},
                                           SeparatorCase{" ", "\r\n", "abc def ghi\r\njkl"},
                                           SeparatorCase{"", "", "abcdefghijkl"}));

// A pointer note adds only its key with a null object and makes no thread note. The CONT under it
// is skipped, and parsing goes on to SEX.
TEST(NoteReference, AddsTheKeyWithoutAnObject) {
  ThreadSetup setup(2);
  std::unique_ptr<JGEDList> group;
  auto person = ParsePerson(setup, "0 @I1@ INDI\n1 NOTE @N7@\n2 CONT ignored\n1 SEX F", group);
  ASSERT_EQ(person->NotesCount(), 1);
  EXPECT_EQ(person->Notes().Strings(0), "N7");
  EXPECT_EQ(person->Notes().Item(0), nullptr);
  EXPECT_TRUE(setup.thread.ThreadNotes.empty());
  EXPECT_EQ(person->Sex, 'F');
  EXPECT_TRUE(Contains(LogTexts(setup.thread), "--Done processing Note ref @ 1"));
}

// "Census 1900" and "census 1900" match without regard to case, so they share one embedded source
// that keeps the first spelling. The duplicate logs "Source Exists already" once. The CONC joins
// its value ", page 3" directly onto the third title.
TEST(InlineSources, EqualTitlesInOneThreadShareOneSource) {
  ThreadSetup setup(3);
  std::unique_ptr<JGEDList> group;
  auto person = ParsePerson(setup,
                            "0 @I1@ INDI\n1 SOUR Census 1900\n1 BIRT\n2 SOUR census 1900\n"
                            "1 SOUR Parish book\n2 CONC , page 3",
                            group);
  ASSERT_EQ(person->CitationsCount(), 3);
  const JSourCite* first = person->Citations().Item(0);
  const JSourCite* second = person->Citations().Item(1);
  const JSourCite* third = person->Citations().Item(2);
  ASSERT_NE(first->Source, nullptr);
  EXPECT_EQ(first->Source, second->Source);
  EXPECT_EQ(second->SourceID, first->Source->ID);
  EXPECT_TRUE(first->Source->IsEmbedded);
  EXPECT_EQ(first->Source->Title, "Census 1900");
  EXPECT_EQ(third->Source->Title, "Parish book, page 3");
  EXPECT_EQ(setup.thread.ThreadSources.Count(), 2);
  const auto log = LogTexts(setup.thread);
  EXPECT_EQ(std::count(log.begin(), log.end(), "Source Exists already"), 1);

  // The title index holds one entry per distinct title, each being the title and its source ID
  // joined by the list's name-value separator.
  TStringListEx& titles = setup.thread.ThreadSourceTitles();
  ASSERT_EQ(titles.Count(), 2);
  EXPECT_EQ(titles.NameValueSeparator(), '\x03');
  EXPECT_EQ(titles.Strings(0).str(), "Census 1900\x03" + first->Source->ID.str());
  EXPECT_EQ(titles.Strings(1).str(), "Parish book, page 3\x03" + third->Source->ID.str());
}

// Under an inline SOUR, TEXT and its CONC go to the citation, not to the source. PAGE leaves the
// citation page empty, and NOTE lines attach to the citation rather than to the source.
TEST(InlineSources, TextBeneathGoesToTheCitationAndNotesBecomeItsKeys) {
  ThreadSetup setup;
  std::unique_ptr<JGEDList> group;
  auto person = ParsePerson(setup,
                            "0 @I1@ INDI\n1 SOUR Family Bible\n2 TEXT Born here\n3 CONC  too\n"
                            "2 NOTE @N1@\n2 NOTE inline\n2 PAGE 12\n1 SEX M",
                            group);
  ASSERT_EQ(person->CitationsCount(), 1);
  const JSourCite& citation = *person->Citations().Item(0);
  EXPECT_EQ(citation.Text, "Born here too");
  EXPECT_EQ(citation.Page, "");
  ASSERT_NE(citation.Source, nullptr);
  EXPECT_EQ(citation.Source->Title, "Family Bible");
  EXPECT_EQ(citation.Source->Text, "");
  EXPECT_EQ(citation.Source->NotesCount(), 0);
  ASSERT_EQ(citation.NotesCount(), 2);
  EXPECT_EQ(citation.Notes().Strings(0), "N1");
  EXPECT_EQ(citation.Notes().Strings(1), setup.thread.ThreadNotes.at(0)->ID);
  // The entry keeps its note, so the merge can renumber the key.
  EXPECT_EQ(citation.Notes().Item(1), setup.thread.ThreadNotes.at(0).get());
  EXPECT_EQ(person->Sex, 'M');
}

// A pointer SOUR makes no source object and only sets SourceID. PAGE, the level-2 QUAY and TEXT
// with CONT fill the citation. The QUAY nested under ABBR and the TEXT under DATA are ignored, and
// the inline NOTE and OBJE become a note and an attachment. No thread source is created.
TEST(SourceReference, FillsPageQualityAndTextAndPassesOverTheRest) {
  ThreadSetup setup(2);
  std::unique_ptr<JGEDList> group;
  auto person = ParsePerson(setup,
                            "0 @I1@ INDI\n1 SOUR @S1@\n2 PAGE p. 4\n2 ABBR xx\n3 QUAY 9\n"
                            "2 QUAY 3\n2 TEXT quoted\n3 CONT more\n2 DATA\n3 TEXT lost\n"
                            "2 NOTE cite note\n2 OBJE\n3 FILE scan.png\n2 _X y",
                            group);
  ASSERT_EQ(person->CitationsCount(), 1);
  const JSourCite& citation = *person->Citations().Item(0);
  EXPECT_EQ(citation.SourceID, "S1");
  EXPECT_EQ(citation.Source, nullptr);
  EXPECT_EQ(citation.Page, "p. 4");
  EXPECT_EQ(citation.Quality, "3");
  EXPECT_EQ(citation.Text, "quoted\r\nmore");
  ASSERT_EQ(citation.NotesCount(), 1);
  EXPECT_EQ(citation.Notes().Item(0)->Text, "cite note");
  ASSERT_EQ(citation.AttachmentsCount(), 1);
  EXPECT_EQ(citation.Attachments().Item(0)->FileName, "scan.png");
  EXPECT_TRUE(setup.thread.ThreadSources.Count() == 0);
  const auto log = LogTexts(setup.thread);
  EXPECT_TRUE(Contains(log, "Processing Source Citation at line:  [1/1]"));
  EXPECT_TRUE(Contains(log, "Processing Attachment for A: [1/11]"));
  EXPECT_TRUE(Contains(log, "--Done processing Source ref @ 1"));
}

// Keeps the group and the source as members, so the reference Parse returns stays valid for the
// whole test. The source takes its ID from the group's record ID.
class Level0Source : public ::testing::Test {
protected:
  JSour& Parse(std::string_view text) {
    group = ReadGroup(text);
    source = std::make_unique<JSour>(group->RecordID());
    ParseLevel0Source(setup.thread, *group, *source);
    return *source;
  }

  ThreadSetup setup;
  std::unique_ptr<JGEDList> group;
  std::unique_ptr<JSour> source;
};

// The title is joined from TITL and CONC, then loses its outer blanks, while the two inner blanks
// stay. AUTH with CONT joins with a line break. REPO gives only its pointer key, and subordinate
// DATE and CALN lines are passed over. A level-0 source is not embedded.
TEST_F(Level0Source, ReadsEveryFieldOfTheSource) {
  const JSour& s = Parse("0 @S1@ SOUR\n1 TITL  The Book \n2 CONC  of Names\n1 AUTH A. Writer\n"
                         "2 CONT and another\n1 PUBL Press\n1 ABBR TBN\n2 DATE x\n1 REPO @R1@\n"
                         "2 CALN 12\n1 TEXT body\n1 PAGE 5\n1 NOTE @N2@\n1 OBJE\n2 FILE cover.jpg\n"
                         "2 NOTE @N3@\n1 _X custom");
  EXPECT_EQ(s.ID, "S1");
  EXPECT_EQ(s.Title, "The Book  of Names");
  EXPECT_EQ(s.Author, "A. Writer\r\nand another");
  EXPECT_EQ(s.Publication, "Press");
  EXPECT_EQ(s.Abbreviation, "TBN");
  EXPECT_EQ(s.RepositoryID, "R1");
  EXPECT_EQ(s.Text, "body");
  EXPECT_FALSE(s.IsEmbedded);
  ASSERT_EQ(s.NotesCount(), 1);
  EXPECT_EQ(s.Notes().Strings(0), "N2");
  ASSERT_EQ(s.AttachmentsCount(), 1);
  EXPECT_EQ(s.Attachments().Item(0)->FileName, "cover.jpg");
  EXPECT_EQ(s.Attachments().Item(0)->Notes().Strings(0), "N3");
}

TEST_F(Level0Source, WithoutTitleTakesTheFirstFiftyCharactersOfItsText) {
  // With 60 characters of text and no TITL, the title is the first 50 of them.
  const std::string text(60, 't');
  EXPECT_EQ(Parse("0 @S1@ SOUR\n1 TEXT " + text).Title.str(), text.substr(0, 50));
}

TEST_F(Level0Source, RepositoryWithoutPointerLeavesTheIdentifierEmpty) {
  EXPECT_EQ(Parse("0 @S1@ SOUR\n1 REPO Town archive").RepositoryID, "");
}

// A level-0 note joins its first-line value and CONC directly. CONT, TEXT and a level-1 NOTE each
// add a new line. The custom _X with its CONT, and CHAN with its DATE, are passed over, and the
// SOUR becomes a citation whose context is "Note". At log level 1 only the start and done lines
// are kept.
TEST(Level0Note, JoinsItsLinesAndKeepsItsCitations) {
  ThreadSetup setup(1);
  auto group = ReadGroup("0 @N1@ NOTE First\n1 CONC  part\n1 CONT second\n1 TEXT third\n"
                         "1 SOUR @S1@\n2 PAGE 3\n1 _X custom\n2 CONT no\n1 CHAN\n2 DATE x\n"
                         "1 NOTE fourth",
                         5);
  JNote note(group->RecordID());
  ParseLevel0Note(setup.thread, *group, note);
  EXPECT_EQ(note.Text, "First part\r\nsecond\r\nthird\r\nfourth");
  ASSERT_EQ(note.CitationsCount(), 1);
  EXPECT_EQ(note.Citations().Item(0)->Context, "Note");
  EXPECT_EQ(note.Citations().Item(0)->Page, "3");
  EXPECT_EQ(LogTexts(setup.thread),
            (std::vector<std::string>{"Processing Zero Note for N1 @ line:  [5/15]",
                                      "++++++  Done Processing Zero Note N1 @ Line:  [10/0]"}));
}

TEST(Attachments, NotesInsideGetTheCodeOfTheirOwner) {
  // Person and person-event owners log "PA", family owners "FA", and the source-or-citation owner
  // just "A".
  const std::vector<std::pair<OwnerCode, std::string>> cases = {{OwnerCode::Person, "PA"},
                                                                {OwnerCode::PersonEvent, "PA"},
                                                                {OwnerCode::Family, "FA"},
                                                                {OwnerCode::FamilyEvent, "FA"},
                                                                {OwnerCode::SourceOrCitation, "A"}};
  for (const auto& [owner, code] : cases) {
    ThreadSetup setup(2);
    auto group = ReadGroup("0 @I1@ INDI\n1 OBJE @M1@\n2 FORM jpg\n2 TITL T\n2 FILE\n"
                           "3 FORM deep\n2 NOTE about\n3 CONC  it");
    // The attachment draws its IDs from the thread's ID source.
    JAttachInfo attachment(setup.thread.Ids());
    // Parsing starts at index 1 and returns the index where it stopped, here the end of the group.
    // The level-3 FORM under FILE overrides the level-2 FORM, and the empty FILE leaves FileName
    // empty.
    EXPECT_EQ(ParseAttachment(setup.thread, attachment, *group, owner, 1), group->Count());
    EXPECT_EQ(attachment.Format, "deep");
    EXPECT_EQ(attachment.Title, "T");
    EXPECT_EQ(attachment.FileName, "");
    ASSERT_EQ(attachment.NotesCount(), 1);
    EXPECT_EQ(attachment.Notes().Item(0)->Text, "about it");
    EXPECT_EQ(LogTexts(setup.thread).at(0), "Processing Attachment for " + code + ": [1/1]");
  }
}

// Only HEAD writes log lines. SUBM writes none, and the SOUR inside HEAD does not make a source.
TEST(OtherRecords, OnlyTheHeaderIsLogged) {
  ThreadSetup setup(1);
  auto header = ReadGroup("0 HEAD\n1 SOUR PAF\n2 VERS 5\n1 CHAR ANSI", 1);
  auto submitter = ReadGroup("0 @U1@ SUBM\n1 NAME Me", 5);
  ParseOtherRecord(setup.thread, *header);
  ParseOtherRecord(setup.thread, *submitter);
  EXPECT_EQ(LogTexts(setup.thread),
            (std::vector<std::string>{"Processing HEADER:  [1/3]",
                                      "++++++  Done Processing HEADER  [3/3]"}));
  EXPECT_TRUE(setup.thread.ThreadSources.Count() == 0);
}

} // namespace
} // namespace kx
