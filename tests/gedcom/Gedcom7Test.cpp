// GEDCOM 7 files, read by their own rules, and multimedia records that
// attachments point to (in 5.5.1 files as in 7). The fixtures are small
// files of our own in tests/data/gedcom7; their dumps are golden files.

#include <gtest/gtest.h>

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "browse/order/NavigationList.h"
#include "browse/order/SortOrders.h"
#include "export/ObjectDump.h"
#include "gedcom/Gedcom7Date.h"
#include "gedcom/GedcomReader.h"
#include "gedcom/LoadPipeline.h"
#include "gedcom/YearRange.h"
#include "model/JAttachInfo.h"
#include "model/JGEDEvent.h"
#include "model/JSour.h"
#include "model/JSourCite.h"
#include "model/TagDescription.h"
#include "tests/support/CorpusFolder.h"
#include "tests/support/RecordingFrontEnd.h"
#include "tests/support/TempDir.h"

namespace kx {
namespace {

namespace fs = std::filesystem;

const std::string kData = std::string(KINVEX_TEST_DATA) + "/gedcom7/";

class LoadedFile : public ::testing::Test {
protected:
  void Load(const std::string& name) {
    ASSERT_TRUE(pipeline.LoadFile(kData + name));
    pipeline.WaitForBackgroundThreads();
    FillNavigationList(model());
    SortPersonList(model().NavigationList, BrowsingOrder::ID);
  }
  Model& model() { return pipeline.GetModel(); }
  JInd& person(const char* id) { return *model().Individuals.ItemOf(id); }
  const JGEDEvent* EventOf(const JInd& who, std::string_view tag) {
    for (int i = 0; i < who.Events().Count(); ++i)
      if (who.Events().Item(i)->Tag.view() == tag) return who.Events().Item(i);
    return nullptr;
  }
  std::string NoteText(std::string_view id) {
    const JNote* note = model().Notes.ItemOf(id);
    return note ? note->Text.str() : "(none)";
  }
  // The golden file is what kinvex-cli dump prints.
  void ExpectDump(const std::string& golden) {
    std::string dump;
    for (const std::string& line : ObjectDumpLines(model()))
      dump += line + "\n";
    EXPECT_EQ(dump, test::TempDir::read(kData + golden));
  }

  test::TempDir dir;
  test::RecordingFrontEnd frontEnd;
  Settings settings{frontEnd, dir.path() / "Kinvex.ini"};
  DebugLog log{(dir.path() / "Kinvex.log").string()};
  LoadPipeline pipeline{frontEnd, settings, log};
};

TEST_F(LoadedFile, Gedcom7FixtureReadsByTheSevenRules) {
  Load("today7.ged");
  EXPECT_TRUE(frontEnd.messages.empty()) << frontEnd.messages.front();
  EXPECT_EQ(model().GedcomVersion, "7.0");
  ExpectDump("today7.dump");

  JInd& anna = person("I1");
  // @VOID@ links nothing: no parent family, no placeholder child.
  EXPECT_EQ(anna.ParentFamilyID.view(), "0");
  EXPECT_EQ(model().Families.ItemOf("F1")->ChildrenCount(), 0);

  // Shared note by reference (its translation left out), and "@@".
  ASSERT_EQ(anna.Notes().Count(), 2);
  EXPECT_EQ(anna.Notes().Strings(0).view(), "N1");
  EXPECT_EQ(NoteText("N1"), "The Berg family came from Dalarna.\r\nBoth lived in Uppsala.");
  EXPECT_EQ(NoteText(anna.Notes().Strings(1).view()), "@Anna's own words\r\nsecond line");
  EXPECT_EQ(person("I2").Notes().Strings(0).view(), "N1");

  // Dates: the phrase is shown with the date, or alone.
  EXPECT_EQ(anna.BirthDate.view(), "JULIAN 12 JAN 1700 (Twelfth Night, old style)");
  EXPECT_EQ(anna.BirthDateSort.view(), "1700");
  EXPECT_EQ(anna.DeathDate.view(), "shortly after the war");
  EXPECT_EQ(anna.DeathDateSort.view(), "INVALID");
  EXPECT_EQ(person("I2").BirthDateSort.view(), "1720"); // HEBREW 1 NSN 5480
  EXPECT_EQ(person("I2").DeathDateSort.view(), "1801"); // FRENCH_R 5 VEND 10
  EXPECT_EQ(model().Families.ItemOf("F1")->MarriageDate.view(), "ABT 1725");

  // NO MARR says what did not happen, named like the events.
  const JGEDEvent* no = EventOf(anna, "NO");
  ASSERT_NE(no, nullptr);
  EXPECT_EQ(EventDescription(*no), "Did not happen");
  EXPECT_EQ(no->Description.view(), "Marriage");
  EXPECT_EQ(no->Date.view(), "TO 1760");

  // Identifiers of other systems are kept; this record's own UID, its
  // creation and extension tags are not events.
  const JGEDEvent* exid = EventOf(anna, "EXID");
  ASSERT_NE(exid, nullptr);
  EXPECT_EQ(exid->Description.view(), "123-456");
  EXPECT_EQ(exid->EventType.view(), "https://www.example.org/tree");
  for (const char* tag : {"UID", "CREA", "_SKYPEID", "SNOTE"})
    EXPECT_EQ(EventOf(anna, tag), nullptr) << tag;

  // The multimedia record fills the attachment that points to it.
  ASSERT_EQ(anna.Attachments().Count(), 3);
  const JAttachInfo& portrait = *anna.Attachments().Item(0);
  EXPECT_EQ(portrait.FileName.view(), "media/anna%20portrait.jpg");
  EXPECT_EQ(portrait.Format.view(), "image/jpeg");
  EXPECT_EQ(portrait.Title.view(), "Portrait of Anna");
  EXPECT_EQ(anna.Attachments().Item(1)->FileName.view(), "https://www.example.org/anna.jpg");
}

TEST_F(LoadedFile, MultimediaRecordsByPointerReachTheirAttachments) {
  Load("media551.ged");
  EXPECT_TRUE(frontEnd.messages.empty());
  EXPECT_EQ(model().GedcomVersion, "5.5.1");
  ExpectDump("media551.dump");

  JInd& eva = person("I1");
  ASSERT_EQ(eva.Attachments().Count(), 1);
  const JAttachInfo& photo = *eva.Attachments().Item(0);
  EXPECT_EQ(photo.FileName.view(), "photos/eva.jpg");
  EXPECT_EQ(photo.Format.view(), "jpg");
  EXPECT_EQ(photo.Title.view(), "Eva at twenty");
  ASSERT_EQ(photo.Notes().Count(), 1);
  EXPECT_EQ(photo.Notes().Strings(0).view(), "N1");

  const JSourCite& citation = *eva.Citations().Item(0);
  ASSERT_EQ(citation.Attachments().Count(), 1);
  EXPECT_EQ(citation.Attachments().Item(0)->FileName.view(), "scans/page12.png");
  const JSour& source = *model().Sources.ItemOf("S1");
  ASSERT_EQ(source.Attachments().Count(), 1);
  EXPECT_EQ(source.Attachments().Item(0)->FileName.view(), "scans/page12.png");
}

// Files that say version 7 and are not: 5.5.1 lines, broken structures.
// They load as well as they can, with the messages any file would give.
TEST_F(LoadedFile, FalseSevensLoadAsWellAsTheyCan) {
  const std::string text = "0 HEAD\n1 GEDC\n2 VERS 7.0\n"
                           "0 @I1@ INDI\n1 NAME Old /Style/\n1 NOTE begun\n2 CONC  and ended\n"
                           "1 BIRT\n2 DATE @#DJULIAN@ 1/2/1703\n1 FAMC @F9@\n"
                           "1 SOUR @VOID@\n2 PAGE 3\n3 CONT\n"
                           "0 @VOID@ INDI\n1 NAME Nobody\n"
                           "0 @N1@ SNOTE\n"
                           "0 TRLR\n";
  ASSERT_TRUE(pipeline.LoadFile(dir.write("false7.ged", text).string()));
  pipeline.WaitForBackgroundThreads();
  JInd& old = person("I1");
  EXPECT_EQ(old.BirthDateSort.view(), "1703");
  EXPECT_EQ(NoteText(old.Notes().Strings(0).view()), "begun and ended");
  EXPECT_EQ(old.CitationsCount(), 0);
  // The broken pointer gets the message every file gets.
  ASSERT_EQ(frontEnd.messages.size(), 1u);
  EXPECT_EQ(frontEnd.messages[0], "Invalid pointer in Person I1 to Child Of F9");
}

// The GEDCOM 7 files of the shared corpus (outside the repository; skipped
// when absent) load without a message: none of them has a fault that a
// 5.5.1 file of the same content would be told about.
TEST(Gedcom7Corpus, SevenFilesLoadWithoutMessages) {
  const fs::path corpus = test::CorpusFolder();
  if (!fs::is_directory(corpus)) GTEST_SKIP() << "no corpus at " << corpus;
  int sevens = 0;
  for (const auto& entry : fs::directory_iterator(corpus)) {
    std::string head = test::TempDir::read(entry.path()).substr(0, 4096);
    std::erase(head, '\0'); // UTF-16 files
    if (head.find("2 VERS 7") == std::string::npos) continue;
    SCOPED_TRACE(entry.path().filename().string());
    test::TempDir dir;
    test::RecordingFrontEnd frontEnd;
    Settings settings{frontEnd, dir.path() / "Kinvex.ini"};
    DebugLog log{(dir.path() / "Kinvex.log").string()};
    LoadPipeline pipeline{frontEnd, settings, log};
    EXPECT_TRUE(pipeline.LoadFile(entry.path().string()));
    pipeline.WaitForBackgroundThreads();
    for (const std::string& message : frontEnd.messages)
      ADD_FAILURE() << message;
    // One of them is a 5.5.1 file from a program of version 7.
    sevens += pipeline.GetModel().GedcomVersion.starts_with('7') ? 1 : 0;
  }
  EXPECT_GE(sevens, 44);
}

struct DateCase {
  const char* date;
  const char* year;
};

TEST(Gedcom7Date, YearsByTheSevenGrammar) {
  const DateCase cases[] = {
      {"12 JAN 1900", "1900"},
      {"BET 1800 AND 1810", "1800"},
      {"FROM 1800 TO 1810", "1800"},
      {"TO 1810", "1810"},
      {"BEF 1900", "1900"},
      {"AFT MAR 1900", "1900"},
      {"ABT 1850", "1850"},
      {"CAL 1850", "1850"},
      {"EST 1850", "1850"},
      {"GREGORIAN 1 JAN 1900", "1900"},
      {"JULIAN 25 MAR 1700", "1700"},
      {"HEBREW TSH 5600", "1839"},
      {"HEBREW 5600", "1840"},
      {"FRENCH_R 1 VEND 2", "1793"},
      {"FRENCH_R 2", "1794"},
      {"100 BCE", "INVALID"},
      {"JULIAN 1200 BCE", "INVALID"},
      {"_MAYAN 9 10 11", "INVALID"},
      {"950", "0950"},
      {"2999", "INVALID"}, // after the current year
      {"", "INVALID"},
      // Not the 7 grammar: read as any date is.
      {"1/2/1903", "1903"},
      {"ABT. 1850", "1850"},
      {"@#DJULIAN@ 1700", "1700"},
  };
  for (const DateCase& c : cases) {
    YearRange years;
    EXPECT_EQ(NormalizeDate7(c.date, years, 2024).view(), c.year) << c.date;
  }
}

struct LineCase {
  const char* line;
  const char* tag;
  const char* value;
  const char* pointer;
};

// The reader's rules for each line, before and after "2 VERS 7".
TEST(Gedcom7Read, LinesByVersion) {
  const LineCase seven[] = {
      {"1 SNOTE @N1@", "NOTE", "@N1@", "N1"},    {"1 NOTE @@home@@", "NOTE", "@home@@", ""},
      {"2 PHRASE Night", "PHRASE", "Night", ""}, {"1 EXID 12", "EXID", "12", ""},
      {"1 _SKYPE a.b", "_SKYPE", "a.b", ""},
  };
  const LineCase older[] = {
      {"2 PHRASE Night", "PHRA", "Night", ""},
      {"1 NOTE @@home@@", "NOTE", "@@home@@", "@home@"},
      {"1 FAMC @VOID@", "FAMC", "@VOID@", "VOID"},
  };
  for (bool isSeven : {true, false}) {
    std::string text = std::string("0 HEAD\n1 GEDC\n2 VERS ") + (isSeven ? "7.0" : "5.5.1") +
                       "\n0 @I1@ INDI\n1 FAMC @VOID@\n2 PEDI BIRTH\n";
    for (const LineCase& c : isSeven ? std::span<const LineCase>(seven) : older)
      text += std::string(c.line) + "\n";
    text += "0 TRLR\n";
    test::TempDir dir;
    test::RecordingFrontEnd frontEnd;
    GedcomReader reader(frontEnd);
    ASSERT_TRUE(reader.ReadGedcomFile(dir.write("lines.ged", text).string()));
    EXPECT_EQ(reader.Gedcom7, isSeven);
    const JGEDList& person = *reader.RecordGroups.at(1);
    // In 7 the @VOID@ structure is left out with its PEDI line.
    int at = isSeven ? 1 : 3;
    for (const LineCase& c : isSeven ? std::span<const LineCase>(seven) : older) {
      if (!isSeven && std::string_view(c.line) == "1 FAMC @VOID@") at = 1;
      ASSERT_LT(at, person.Count()) << c.line;
      const JGEDRecord line = person.Get(at++);
      EXPECT_EQ(line.Tag, c.tag) << c.line;
      EXPECT_EQ(line.Value, c.value) << c.line;
      EXPECT_EQ(line.Pointer, c.pointer) << c.line;
    }
  }
}

TEST(Gedcom7Read, VoidRecordLinesKeptForTheSplitWriter) {
  test::TempDir dir;
  test::RecordingFrontEnd frontEnd;
  GedcomReader reader(frontEnd);
  reader.KeepRawLines = true;
  ASSERT_TRUE(reader.ReadGedcomFile(
      dir.write("raw.ged", "0 HEAD\n1 GEDC\n2 VERS 7.0\n0 @I1@ INDI\n1 FAMC @VOID@\n0 TRLR\n")
          .string()));
  const JGEDRecord famc = reader.RecordGroups.at(1)->Get(1);
  EXPECT_EQ(famc.RawLine, "1 FAMC @VOID@");
  EXPECT_EQ(famc.Pointer, "");
}

TEST(Gedcom7Tags, DescribedWithoutUnrecognized) {
  for (const char* tag : {"EXID", "UID", "SNOTE", "NO", "INIL", "PHRASE", "SDATE", "CREA", "MIME",
                          "TRAN", "SCHMA", "CROP", "FACT"})
    EXPECT_EQ(TagDescription(tag).rfind("Unrecognized", 0), std::string::npos) << tag;
  EXPECT_EQ(TagDescription("NAME"), "(Alternative) Name"); // the older table first
}

} // namespace
} // namespace kx
