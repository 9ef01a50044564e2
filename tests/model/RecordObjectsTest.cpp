/*
 * Tests the record objects other than people and families: identifier generation, notes, sources,
 * citations, events, text matching with its excerpt, and tag descriptions. Generated identifiers
 * come from an IdGenerator, here usually the one owned by a Model. It numbers each kind separately
 * behind its own prefix, and FreeModel and ResetIdentifierCounters restart the numbers. MatchText
 * takes a pattern together with the MatchVariant that MatchVariantOf derives from it, and on
 * request fills MatchContext with an excerpt around the hit.
 */
#include "model/JAttachInfo.h"
#include "model/JGEDEvent.h"
#include "model/JNote.h"
#include "model/JSour.h"
#include "model/JSourCite.h"
#include "model/MatchContext.h"
#include "model/Model.h"
#include "model/TagDescription.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace kx {
namespace {

// Each kind keeps its own counter: two events take 1 and 2 while the first note still gets 1. An
// object built from a given identifier draws no number, so the next generated note gets 2.
TEST(IdentifierTest, EachKindNumbersFromOneWithItsPrefix) {
  Model model;
  IdGenerator& ids = model.Ids;
  EXPECT_EQ(JGEDEvent(ids).ID, "KXE0000000001");
  EXPECT_EQ(JGEDEvent(ids).ID, "KXE0000000002");
  EXPECT_EQ(JNote(ids).ID, "KXN0000000001");
  EXPECT_EQ(JSour(ids).ID, "KXS0000000001");
  EXPECT_EQ(JSourCite(ids).ID, "KXC0000000001");
  EXPECT_EQ(JAttachInfo(ids).ID, "KXA0000000001");
  // Given identifiers use no number.
  EXPECT_EQ(JNote("N12").ID, "N12");
  EXPECT_EQ(JSour("S3").ID, "S3");
  EXPECT_EQ(JNote(ids).ID, "KXN0000000002");
}

// FreeModel resets the Model's counters, so the next event starts again at 1, just as
// ResetIdentifierCounters does for citations.
TEST(IdentifierTest, ClosingAFileRestartsTheNumbers) {
  Model model;
  JGEDEvent(model.Ids);
  JGEDEvent(model.Ids);
  model.FreeModel();
  EXPECT_EQ(JGEDEvent(model.Ids).ID, "KXE0000000001");
  model.Ids.ResetIdentifierCounters();
  EXPECT_EQ(JSourCite(model.Ids).ID, "KXC0000000001");
}

// The offsets follow the kind order named in the comment. An identifier counts as generated when
// it is a known three-letter prefix followed by ten digits; its serial then gets its kind's offset
// added in place. For example, KXE with 99 plus 40 gives 139, and KXA with 1 plus 999999999 gives
// 1000000000. An unknown prefix, a non-digit, nine digits or an empty text is left unchanged and
// returns false.
TEST(IdentifierTest, ShiftSerialAddsTheOffsetOfItsKindInPlace) {
  const IdCounts offsets{10, 20, 30, 40, 999999999}; // N, S, C, E, A
  const struct {
    const char* id;
    const char* shifted;
    bool generated;
  } cases[] = {
      {"KXN0000000001", "KXN0000000011", true},  {"KXS0000000002", "KXS0000000022", true},
      {"KXC0000000003", "KXC0000000033", true},  {"KXE0000000099", "KXE0000000139", true},
      {"KXA0000000001", "KXA1000000000", true},  {"N12", "N12", false},
      {"KXQ0000000001", "KXQ0000000001", false}, {"KXN00000000x1", "KXN00000000x1", false},
      {"KXN000000001", "KXN000000001", false},   {"", "", false},
  };
  for (const auto& c : cases) {
    KString id(c.id);
    EXPECT_EQ(IdGenerator::ShiftSerial(id, offsets), c.generated) << c.id;
    EXPECT_EQ(id, c.shifted) << c.id;
  }
}

// Issued lists the counts in the same kind order as IdCounts, so two events and one attachment
// give {0, 0, 0, 2, 1}.
TEST(IdentifierTest, IssuedCountsEachKindSinceTheReset) {
  IdGenerator ids;
  ids.Next(IdKind::Event);
  ids.Next(IdKind::Event);
  ids.Next(IdKind::Attachment);
  EXPECT_EQ(ids.Issued(), (IdCounts{0, 0, 0, 2, 1}));
  ids.ResetIdentifierCounters();
  EXPECT_EQ(ids.Issued(), IdCounts{});
}

// The first piece is stored as it is, and each later piece is appended after a CR LF pair.
TEST(NoteTest, PiecesAreJoinedBehindCrLf) {
  JNote note("N1");
  note.AddText("first");
  EXPECT_EQ(note.Text, "first");
  note.AddText("second piece that is long enough to live outside the inline storage");
  EXPECT_EQ(note.Text,
            "first\r\nsecond piece that is long enough to live outside the inline storage");
}

// Counts read zero before any list is used. An item added through the writable getter then shows
// in the count.
TEST(NoteTest, ListsStayAbsentUntilUsed) {
  IdGenerator ids;
  JNote note(ids);
  JSour source(ids);
  JGEDEvent event(ids);
  EXPECT_EQ(note.CitationsCount(), 0);
  EXPECT_EQ(std::as_const(note).Citations().Count(), 0);
  EXPECT_EQ(source.NotesCount(), 0);
  EXPECT_EQ(event.NotesCount(), 0);
  JSourCite cite(ids);
  note.Citations().AddItem(cite.ID, &cite);
  EXPECT_EQ(note.CitationsCount(), 1);
}

// TitleFromText keeps the first 50 characters of Text, here 30 a's and 20 b's. The second call,
// with a five-character text, still leaves the 50-character title, because the source is no longer
// untitled.
TEST(SourceTest, UntitledSourceTakesTheFirstFiftyCharactersOfItsText) {
  JSour source("S1");
  source.Text = std::string(30, 'a') + std::string(50, 'b');
  source.TitleFromText();
  EXPECT_EQ(source.Title.str(), std::string(30, 'a') + std::string(20, 'b'));
  source.Text = "other";
  source.TitleFromText();
  EXPECT_EQ(source.Title.size(), 50u);
}

// SetNotes copies the list's entries, null items included, so clearing the original afterwards
// leaves the source's two entries intact. Passing nullptr drops the list, and the count returns to
// zero.
TEST(SourceTest, SetNotesCopiesOrForgetsTheList) {
  JSour source("S1");
  JNote note("N1");
  JStringItemList<JNote> notes;
  notes.AddItem("N1", &note);
  notes.AddItem("N2", nullptr);
  source.SetNotes(&notes);
  notes.Clear();
  ASSERT_EQ(source.NotesCount(), 2);
  EXPECT_EQ(source.Notes().Item(0), &note);
  source.SetNotes(nullptr);
  EXPECT_EQ(source.NotesCount(), 0);
}

// The attachment is moved into the source, which keys it by its generated identifier.
TEST(SourceTest, OwnsItsAttachments) {
  IdGenerator ids;
  auto source = std::make_unique<JSour>(ids);
  auto attachment = std::make_unique<JAttachInfo>(ids);
  attachment->FileName = "photo.jpg";
  source->AddAttachment(std::move(attachment));
  ASSERT_EQ(source->AttachmentsCount(), 1);
  EXPECT_EQ(source->Attachments().Strings(0), "KXA0000000001");
  EXPECT_EQ(source->Attachments().Item(0)->FileName, "photo.jpg");
  source.reset(); // frees the attachment (checked by the sanitizer build)
}

// The source is searched in its title, text, publication, abbreviation and author, and the
// citation in its text and page. Matching ignores case, as "boston" finding "Boston" shows. &
// needs both words, | needs either word, and * stands for any run of characters. The last pattern
// matches neither object, although both of its words occur in the source.
TEST(MatchTextTest, EachKindSearchesItsOwnFields) {
  JSour source("S1");
  source.Title = "Parish";
  source.Text = "baptisms";
  source.Publication = "Boston 1850";
  source.Abbreviation = "PR";
  source.Author = "Clerk";
  IdGenerator ids;
  JSourCite cite(ids);
  cite.Text = "entry of John";
  cite.Page = "folio 12";
  struct Case {
    const char* pattern;
    bool source;
    bool cite;
  };
  const Case cases[] = {
      {"boston", true, false},        {"clerk & parish", true, false}, {"folio", false, true},
      {"john|nobody", false, true},   {"par*bap", true, false},        {"*of*12", false, true},
      {"parish | folio", true, true}, {"PR ^ Clerk", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pattern);
    const MatchVariant variant = MatchVariantOf(c.pattern);
    EXPECT_EQ(source.MatchText(c.pattern, variant), c.source);
    EXPECT_EQ(cite.MatchText(c.pattern, variant), c.cite);
  }
}

// Dots fill the first position minus one characters and 200 dashes follow the word, so a
// 150-character excerpt is never cut short by the end of the text.
std::string Positioned(size_t position, std::string_view word) {
  // A note with word at the 1-based position.
  std::string text(position - 1, '.');
  text.append(word);
  text.append(200, '-');
  return text;
}

// The excerpt is 150 characters long and starts 20 characters before the hit, clamped to the start
// of the text. A hit at 25 gives 5, a hit at 22 gives 2, and hits at 21 and 10 give 1. An &
// pattern is placed by its first space-separated word, and a first word that is not in the text
// gives 1. With "brown | jones" the third word, "jones" at 60, gives 40. With wildcards, "smi" at
// 50 gives 30.
TEST(MatchContextTest, ExcerptStartsTwentyCharactersBeforeTheHit) {
  struct Case {
    const char* name;
    std::string text;
    const char* pattern;
    size_t start; // 1-based start of the excerpt in text
  };
  const std::string orText = Positioned(60, "JONES");
  const Case cases[] = {
      {"hit at 25", Positioned(25, "Smith"), "smith", 5},
      {"hit at 10", Positioned(10, "Smith"), "smith", 1},
      {"hit at 21", Positioned(21, "Smith"), "SMITH", 1},
      {"hit at 22", Positioned(22, "Smith"), "SMITH", 2},
      {"and, first word at 40", Positioned(40, "Smith"), "smith & --", 20},
      {"and, first word not a word of the text", Positioned(40, "Smith"), "Smith&--", 1},
      {"or, first word at 15", Positioned(15, "Smith"), "smith | x", 1},
      {"or, third word", orText, "brown | jones", 40},
      {"wildcard first piece", Positioned(50, "Smith"), "*smi*th", 30},
      {"wildcard empty pieces", Positioned(50, "Smith"), "**smith*", 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    JNote note("N1");
    note.Text = c.text;
    ASSERT_TRUE(note.MatchText(c.pattern, MatchVariantOf(c.pattern), true));
    EXPECT_EQ(note.MatchContext.str(), c.text.substr(c.start - 1, 150));
  }
}

// Without spaces the pattern has no third word, so the context holds a fixed message instead of an
// excerpt.
TEST(MatchContextTest, OrPatternWithoutAThirdWordCannotBePlaced) {
  JNote note("N1");
  note.Text = Positioned(30, "jones");
  ASSERT_TRUE(note.MatchText("brown|jones", MatchVariant::Operator, true));
  EXPECT_EQ(note.MatchContext, "(6)Unable to determine context");
}

// MatchContext is filled only on a hit with context requested, and a short text comes back whole.
// A miss, or a hit without context, leaves it empty, and ClearContext empties it again.
TEST(MatchContextTest, ContextIsSetOnlyOnAHitWithContextWanted) {
  JNote note("N1");
  note.Text = "Born in Boston";
  EXPECT_FALSE(note.MatchText("salem", MatchVariant::Operator, true));
  EXPECT_EQ(note.MatchContext, "");
  EXPECT_TRUE(note.MatchText("boston", MatchVariant::Operator, false));
  EXPECT_EQ(note.MatchContext, "");
  EXPECT_TRUE(note.MatchText("boston", MatchVariant::Operator, true));
  EXPECT_EQ(note.MatchContext, "Born in Boston");
  note.ClearContext();
  EXPECT_EQ(note.MatchContext, "");
}

// Tags are trimmed and compared without regard to case, so " birt " finds Birth. An unknown tag is
// echoed untrimmed after the fixed prefix, as the doubled space before _MIL shows, and an empty
// tag gives the bare prefix.
TEST(TagDescriptionTest, KnownAndUnknownTags) {
  struct Case {
    const char* tag;
    const char* description;
  };
  const Case cases[] = {
      {"NAME", "(Alternative) Name"},
      {"MARC", "Marr contract"},
      {" birt ", "Birth"},
      {"WILL", "Will"},
      {"XYZ", "Unrecognized GEDCOM tag: XYZ"},
      {" _MIL", "Unrecognized GEDCOM tag:  _MIL"},
      {"", "Unrecognized GEDCOM tag: "},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TagDescription(c.tag), c.description) << c.tag;
}

// Files written to GEDCOM 5.5.1 use its new tags as well; each needs a name
// of its own instead of "Unrecognized GEDCOM tag".
TEST(TagDescriptionTest, TheTagsGedcom551AddedHaveTheirNames) {
  struct Case {
    const char* tag;
    const char* description;
  };
  const Case cases[] = {
      {"EMAIL", "Email"},     {"FACT", "Fact"},
      {"FAX", "Fax"},         {"FONE", "Phonetic variation"},
      {"LATI", "Latitude"},   {"LONG", "Longitude"},
      {"MAP", "Map"},         {"ROMN", "Romanized variation"},
      {"WWW", "Web address"},
  };
  // Each standard tag only has to avoid the unrecognized message here; the exact names are checked
  // for the new tags above.
  for (const Case& c : cases)
    EXPECT_EQ(TagDescription(c.tag), c.description) << c.tag;
  // Every standard tag of 5.5.1; custom tags such as _UID stay unrecognized.
  for (const char* tag :
       {"ABBR", "ADDR", "ADR1", "ADR2", "ADOP", "AFN",   "AGE",  "AGNC", "ALIA", "ANCE", "ANCI",
        "ANUL", "ASSO", "AUTH", "BAPL", "BAPM", "BARM",  "BASM", "BIRT", "BLES", "BURI", "CALN",
        "CAST", "CAUS", "CENS", "CHAN", "CHAR", "CHIL",  "CHR",  "CHRA", "CITY", "CONC", "CONF",
        "CONL", "CONT", "COPR", "CORP", "CREM", "CTRY",  "DATA", "DATE", "DEAT", "DESC", "DESI",
        "DEST", "DIV",  "DIVF", "DSCR", "EDUC", "EMAIL", "EMIG", "ENDL", "ENGA", "EVEN", "FACT",
        "FAM",  "FAMC", "FAMF", "FAMS", "FAX",  "FCOM",  "FILE", "FONE", "FORM", "GEDC", "GIVN",
        "GRAD", "HEAD", "HUSB", "IDNO", "IMMI", "INDI",  "LANG", "LATI", "LEGA", "LONG", "MAP",
        "MARB", "MARC", "MARL", "MARR", "MARS", "MEDI",  "NAME", "NATI", "NATU", "NCHI", "NICK",
        "NMR",  "NOTE", "NPFX", "NSFX", "OBJE", "OCCU",  "ORDI", "ORDN", "PAGE", "PEDI", "PHON",
        "PLAC", "POST", "PROB", "PROP", "PUBL", "QUAY",  "REFN", "RELA", "RELI", "REPO", "RESI",
        "RESN", "RETI", "RFN",  "RIN",  "ROLE", "ROMN",  "SEX",  "SLGC", "SLGS", "SOUR", "SPFX",
        "SSN",  "STAE", "STAT", "SUBM", "SUBN", "SURN",  "TEMP", "TEXT", "TIME", "TITL", "TRLR",
        "TYPE", "VERS", "WIFE", "WILL", "WWW"})
    EXPECT_EQ(TagDescription(tag).find("Unrecognized"), std::string::npos) << tag;
  EXPECT_EQ(TagDescription("_UID"), "Unrecognized GEDCOM tag: _UID");
}

// EventDescription trims the event's tag first, so the unknown tag appears trimmed in the message.
// An empty tag gives an empty text rather than the unrecognized message.
TEST(TagDescriptionTest, EventDescriptionUsesTheTrimmedTag) {
  IdGenerator ids;
  JGEDEvent event(ids);
  EXPECT_EQ(EventDescription(event), "");
  event.Tag = "RESI ";
  EXPECT_EQ(EventDescription(event), "Residence");
  event.Tag = " _FOO ";
  EXPECT_EQ(EventDescription(event), "Unrecognized GEDCOM tag: _FOO");
}

// Like a person, an event starts with its sort and state fields set to "INVALID" and its adoption
// family identifier set to "0".
TEST(EventTest, Defaults) {
  IdGenerator ids;
  JGEDEvent event(ids);
  for (const KString* invalid : {&event.DateSort, &event.Date2Sort, &event.State, &event.State2})
    EXPECT_EQ(*invalid, "INVALID");
  EXPECT_EQ(event.AdoptionFamilyID, "0");
  EXPECT_TRUE(event.Tag.empty());
  EXPECT_EQ(event.CitationsCount(), 0);
}

} // namespace
} // namespace kx
