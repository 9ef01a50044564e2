/*
 * Builds the export-all line for a person or a family. Each object's fields, with counts turned
 * into decimal text and "INVALID" sort years and state codes turned into one blank, go in a fixed
 * order to Join. Join separates them and, when quoted is set, passes each one through
 * AppendDelimitedField.
 */
#include "model/AsDelimitedText.h"

#include "model/DelimitedField.h"

#include "model/JFam.h"
#include "model/JInd.h"

#include <initializer_list>

namespace kx {
namespace {

std::string_view BlankIfInvalid(const KString& text) {
  // A single space rather than empty text, so the column shows a blank.
  return text == "INVALID" ? std::string_view(" ") : text.view();
}

std::string Join(std::initializer_list<std::string_view> values, std::string_view separator,
                 bool quoted) {
  // An empty separator becomes ";", so the columns stay apart and AppendDelimitedField is given a
  // delimiter to look for.
  if (separator.empty()) separator = ";";
  std::string line;
  bool first = true;
  for (std::string_view value : values) {
    if (!first) line.append(separator);
    // The value is checked against the separator actually used, so Join({"a", "b;c"}, ";", true)
    // gives a;"b;c".
    if (quoted)
      AppendDelimitedField(line, value, separator);
    else
      line.append(value);
    first = false;
  }
  return line;
}

} // namespace

std::string AsDelimitedText(const JInd& p, std::string_view separator, bool quoted) {
  const std::string sex(1, p.Sex);
  const std::string citations = std::to_string(p.CitationsCount());
  const std::string notes = std::to_string(p.NotesCount());
  const std::string events = std::to_string(p.EventsCount());
  return Join({p.ID,          p.GivenName,
               p.Surname,     sex,
               p.BirthDate,   BlankIfInvalid(p.BirthDateSort),
               p.BirthPlace,  BlankIfInvalid(p.BirthState),
               p.DeathDate,   BlankIfInvalid(p.DeathDateSort),
               p.DeathPlace,  BlankIfInvalid(p.DeathState),
               p.WillDate,    BlankIfInvalid(p.WillDateSort),
               p.WillPlace,   BlankIfInvalid(p.WillState),
               p.BurialPlace, BlankIfInvalid(p.BurialState),
               p.Occupation,  p.ParentFamilyID,
               citations,     notes,
               events},
              separator, quoted);
}

std::string AsDelimitedText(const JFam& f, std::string_view separator, bool quoted) {
  // A family without a husband or wife writes "0" in that column instead of an empty value.
  const std::string_view husband = f.Husband ? f.Husband->ID.view() : std::string_view("0");
  const std::string_view wife = f.Wife ? f.Wife->ID.view() : std::string_view("0");
  const std::string citations = std::to_string(f.CitationsCount());
  const std::string notes = std::to_string(f.NotesCount());
  const std::string events = std::to_string(f.EventsCount());
  return Join({f.ID, husband, wife, f.MarriageDate, BlankIfInvalid(f.MarriageDateSort),
               f.MarriagePlace, BlankIfInvalid(f.MarriageState), f.DivorceDate,
               BlankIfInvalid(f.DivorceDateSort), f.DivorcePlace, BlankIfInvalid(f.DivorceState),
               citations, notes, events},
              separator, quoted);
}

} // namespace kx
