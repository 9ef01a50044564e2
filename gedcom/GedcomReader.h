#pragma once
// GedcomReader: reads a GEDCOM file into record groups, one JGEDList per
// level-0 record, each line a JGEDRecord.
//
// The reader opens regular files only, and refuses files that do not begin
// with "0 HEAD" (judged from the first line's first bytes, so a huge file of
// anything else is refused at once), empty files, files of a header line
// alone, and files whose first bytes show a Macintosh encoding or one of the
// rarer Unicode encodings (UTF-7 and the like); every refusal tells the user
// why through the front end. Files in UTF-16 or
// UTF-32 are read as UTF-8 (SourceForm tells). Afterwards InvalidFile or
// ReadFailed tells the caller whether the file was accepted and read to the
// end. The groups read stay in RecordGroups either way; the caller owns and
// frees them.
//
// Runs on the user-interface thread and keeps the window alive (progress and
// pending events every 250 lines). JoinContinuation only reads its group and
// the separators, so parse threads may call it at the same time.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "gedcom/GedcomLineSource.h"
#include "gedcom/UnicodeTranscoder.h"
#include "model/JGEDList.h"
#include "services/base/FrontEnd.h"

namespace kx {

class GedcomReader {
public:
  explicit GedcomReader(FrontEnd& frontEnd);

  // Returns true when the file was accepted and read to the end.
  bool ReadGedcomFile(const std::string& fileName);
  // Appends the record of one line to group and updates the reader state;
  // a line without a valid level (0-99) sets ReadFailed and adds nothing.
  void ParseLine(std::string_view lineText, JGEDList& group);

  // Joins the CONC and CONT lines beneath the line at index to value; index
  // ends on the first line not joined (or Count).
  std::string JoinContinuation(const JGEDList& group, std::string_view value, int& index) const;
  static std::string JoinContinuation(const JGEDList& group, std::string_view value, int& index,
                                      std::string_view concSeparator,
                                      std::string_view contSeparator);
  // Sets the separators from the settings "CONCSpace" and "CONTSpace".
  void UseSeparatorSettings(bool concSpace, bool contSpace);

  // Reader state; every read resets it except KeepRawLines, which the
  // caller sets around its read.
  int LineNumber = -1;
  std::string CurrentRecordID;
  std::string CurrentLevel1Tag;
  bool InCustomTag = false;
  std::uint8_t CustomLevel = 99;
  bool ReadFailed = false;
  bool InvalidFile = false;
  bool KeepRawLines = false;
  // The header's GEDC.VERS, as written (empty when the header has none).
  // From a version beginning with "7" on, the lines read follow the GEDCOM 7
  // rules: whole tags (PHRASE, SNOTE), "@@" for one leading "@", shared
  // notes (SNOTE) read as notes (NOTE), and a structure whose value is
  // "@VOID@" (a pointer to nothing) left out with its subordinate lines,
  // unless KeepRawLines asks for every line as written.
  std::string GedcomVersion;
  bool Gedcom7 = false;
  // Names the file in messages instead of the name read (an archive's).
  std::string ShownName;
  // The form the file was in; anything but None was turned into UTF-8.
  UnicodeTranscoder::Form SourceForm = UnicodeTranscoder::Form::None;

  std::vector<std::unique_ptr<JGEDList>> RecordGroups;
  // Called with each group once it is complete (its lines all read); the
  // group stays in RecordGroups and is not changed by the reader again.
  std::function<void(JGEDList&)> OnGroupRead;

  std::string ConcSeparator;
  std::string ContSeparator = "\r\n";
  // Bytes read from the file at a time (tests make it small).
  std::size_t BlockSize = GedcomLineSource::kDefaultBlockSize;

private:
  void ResetState();
  // whole: line is the whole first line, not only its first bytes.
  bool AcceptFirstLine(std::string_view line, bool whole);
  // Shows why followed by the file's name; sets InvalidFile.
  void Refuse(std::string_view why);
  void ReadRecords(GedcomLineSource& source);
  // The next non-blank line; counts lines and keeps the window alive.
  GedcomLineSource::Result NextLine(GedcomLineSource& source, std::string_view& line);
  void HandleLine(std::string_view line);
  void FinishGroup();
  void ReportReadError(int errorNumber);
  // Follows the header's GEDC.VERS as its lines are read.
  void WatchHeader(int level, std::string_view tag, std::string_view value);

  FrontEnd& frontEnd_;
  std::string fileName_; // of the read under way, for the messages
  // Each group is built here and kept as an exact-size copy, so no group
  // carries growth slack into the long wait before parsing.
  JGEDList scratch_;
  // The group that ParseLine last gave a record identifier (a level-0
  // line): it holds CurrentRecordID until a line of another group.
  const JGEDList* idGroup_ = nullptr;
  // Where the kept copies live (see GroupSlabs).
  GroupSlabs slabs_;
  bool inHeader_ = false;
  bool inGedc_ = false;
  // Level of a "@VOID@" structure whose subordinate lines are left out; -1.
  int voidLevel_ = -1;
  // JGEDList::TagCode of CurrentLevel1Tag, the parent tag of deeper lines.
  int level1Code_ = -1;
};

} // namespace kx
