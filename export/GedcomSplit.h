#pragma once
// GedcomSplit: the records of a GEDCOM file that a new file of the tagged
// people keeps, decided over the whole file before anything is written, so
// that the file's order does not matter (families before people, notes
// first, a family before its members):
//   - people: the tagged ones (the first record of each ID);
//   - families: one that a kept person's FAMC line names while its husband
//     or wife is kept, or a FAMS line names while both spouses or one of its
//     children are kept, and that has a HUSB, WIFE or CHIL line of a kept
//     person;
//   - notes, sources, media, repositories, submitters and every other
//     record with an ID: those a kept record points to, followed through
//     the records they point to in turn;
//   - records without an ID other than people, families, notes and
//     sources (the header, the trailer): always.
// Writing keeps the file order and every line's own bytes; a pointer line
// whose target is not written is left out with its subordinate lines, so
// every pointer the new file holds has its record. HUSB, WIFE and CHIL lines
// are judged by their own pointer.
//
// Living people (SetLiving): with "exclude" they are not kept, so their
// records and every line pointing to them go together; with "private" their
// records keep only the ID line, SEX, FAMC and FAMS, and one NAME line
// "Living /Surname/". A family with a living spouse keeps only its HUSB,
// WIFE and CHIL lines. Lines left out this way lead to nothing being kept.
//
// IDs are matched without regard to case, as the load matches them. The
// groups must be read with their raw lines (GedcomReader::KeepRawLines).
// Reads the model's tags and families; single-threaded.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "model/JGEDList.h"
#include "services/base/DebugLog.h"
#include "services/privacy/LivingChoice.h"

namespace kx {

class JInd;
class Model;

// Whether a line value is a pointer: "@" ID "@" alone (blanks around it
// allowed), the ID not beginning with "#" (a calendar escape) or "@". The
// ID, or empty.
std::string_view PointerOfValue(std::string_view value);

// A text as the value of a line "LEVEL TAG" and its CONC and CONT lines
// (level + 1): line breaks become CONT lines, long lines CONC lines; no line
// passes maxLine bytes, a UTF-8 character is never cut and no CONC line
// begins or ends with a blank where it can be helped.
std::vector<std::string> ContinuedLines(int level, std::string_view tag, std::string_view text,
                                        std::size_t maxLine = 250);

class GedcomSplit {
public:
  using Groups = std::vector<std::unique_ptr<JGEDList>>;

  struct Counts {
    int People = 0, Families = 0, Notes = 0, Sources = 0, Others = 0;
  };

  struct Added {
    // "1 SOUR " + text after each person; empty: none.
    std::string CommonSource;
    bool CommonSourceOn = false;
    // "1 NOTE " + the person's comment after each person.
    bool Comments = false;
    // The groups were read from UTF-16 or UTF-32: the header's CHAR line
    // says UTF-8, which is what the lines are now.
    bool NowUtf8 = false;
  };

  GedcomSplit(const Model& model, DebugLog& log = DebugLog::Instance());

  // Who is living and what becomes of them; before Decide. Unset: everyone
  // as they are.
  void SetLiving(LivingChoice choice, std::function<bool(const JInd&)> isLiving);
  // The first pass: decides which groups are written.
  void Decide(const Groups& groups);
  bool Writes(std::size_t group) const { return group < keep_.size() && keep_[group]; }
  const Counts& Written() const noexcept { return counts_; }

  // The second pass, in file order: every line written goes to writeLine
  // (without its line end); progress(k) after every 100th group.
  void Write(const Groups& groups, const Added& added,
             const std::function<void(std::string_view)>& writeLine,
             const std::function<void(std::size_t)>& progress = {});

private:
  // The group a pointer leads to, or -1.
  long Target(std::string_view id) const;
  bool KeptPerson(const JInd* person) const;
  bool FamilyQualifies(std::string_view tag, std::string_view familyId) const;
  bool HasKeptMember(const JGEDList& family) const;
  // Whether the line at index of group stays (its target written).
  bool KeepsLine(const JGEDRecord& line) const;
  void Follow(const Groups& groups);
  bool Hidden(const JInd* person) const;
  // Whether line i of group g is left out by the living rule (with its
  // subordinate lines).
  bool Masked(std::size_t g, const JGEDRecord& line) const;
  void DecideMasks(const Groups& groups);
  std::string LivingSurname(std::string_view id) const;
  void LogGroup(const JGEDList& group, bool done) const;

  const Model& model_;
  DebugLog& log_;
  // Upper-cased ID -> index of the first group with that ID.
  std::unordered_map<std::string, std::size_t> byId_;
  std::vector<bool> keep_;
  // Per group: 'P' a private person, 'F' a family with a living spouse.
  std::vector<char> mask_;
  LivingChoice living_ = LivingChoice::Include;
  std::function<bool(const JInd&)> isLiving_;
  Counts counts_;
};

} // namespace kx
