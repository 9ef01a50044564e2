/*
 * Chooses and writes the part of a GEDCOM file kept for the tagged people, in two passes over its
 * groups, one JGEDList per top-level record. Decide indexes the upper-cased IDs, keeps the tagged
 * people, sets the living masks, admits the families named by their FAMC and FAMS lines and keeps
 * the ID-less other records. It then lets Follow spread keep_ along kept pointer lines and counts
 * the result. Write passes each kept group's lines on in file order, dropping a line with its
 * subtree when its target is not kept or a mask hides it. Decide must run first, because Write
 * reads keep_, mask_ and byId_.
 */
#include "export/GedcomSplit.h"

#include "browse/order/FamilyLinks.h"
#include "gedcom/Utf8Text.h"
#include "model/JFam.h"
#include "model/JInd.h"
#include "model/Model.h"
#include "search/match/TextRoutines.h"

namespace kx {

namespace {

// Follow never keeps a person or family because something points to it; those kinds are kept only
// by Decide's own rules.
bool IsPersonOrFamily(char kind) {
  return kind == 'I' || kind == 'F';
}

// The tags whose lines get a log line of their own at level 3.
bool LoggedTag(std::string_view tag) {
  for (std::string_view logged : {"NOTE", "SOUR", "FAMC", "FAMS", "HUSB", "WIFE", "CHIL"})
    if (SameText(tag, logged)) return true;
  return false;
}

// The length of the longest prefix of text that is at most limit bytes and
// does not end inside a UTF-8 character.
std::size_t WholeCharacters(std::string_view text, std::size_t limit) {
  // Text that fits is taken whole. Otherwise the cut is where Utf8CharacterStart puts it for the
  // limit, except that 0, which would give an empty piece, falls back to the byte limit itself.
  if (text.size() <= limit) return text.size();
  const std::size_t end = Utf8CharacterStart(text, limit);
  return end == 0 ? limit : end;
}

// Where to cut a long line: at most limit bytes, not inside a character,
// and, where the text allows, not beside a blank (readers trim CONC values).
std::size_t CutPoint(std::string_view text, std::size_t limit) {
  std::size_t cut = WholeCharacters(text, limit);
  if (cut >= text.size()) return cut;
  std::size_t at = cut;
  // Steps back a whole character at a time while a blank lies on either side of the cut. With
  // ASCII text "abc de" and limit 4: position 4 follows a blank, 3 precedes one, and 2 lies
  // between "b" and "c", so the line ends in "ab" and the CONC line carries "c de". If the steps
  // reach the first byte, the plain cut stands.
  while (at > 1 && (text[at] == ' ' || text[at - 1] == ' '))
    at = WholeCharacters(text, at - 1);
  return at > 1 ? at : cut;
}

} // namespace

std::string_view PointerOfValue(std::string_view value) {
  value = Trim(value);
  // A pointer needs at least "@", one character and "@": " @I12@ " gives "I12", while "@@" or
  // "I12" give empty.
  if (value.size() < 3 || value.front() != '@' || value.back() != '@') return {};
  const std::string_view id = value.substr(1, value.size() - 2);
  if (id.front() == '#' || id.find('@') != std::string_view::npos) return {};
  return id;
}

std::vector<std::string> ContinuedLines(int level, std::string_view tag, std::string_view text,
                                        std::size_t maxLine) {
  std::vector<std::string> lines;
  std::string head = std::to_string(level) + " " + std::string(tag);
  const std::string cont = std::to_string(level + 1) + " CONT";
  const std::string conc = std::to_string(level + 1) + " CONC";
  bool first = true;
  std::size_t at = 0;
  while (true) {
    const std::size_t end = text.find_first_of("\r\n", at);
    std::string_view piece =
        text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
    std::string prefix = first ? head : cont;
    first = false;
    while (true) {
      // This is the room left after the prefix and its blank. It is never below 1, so each round
      // removes text. With maxLine 250 and prefix "1 NOTE" it is 243 bytes.
      const std::size_t room = maxLine > prefix.size() + 1 ? maxLine - prefix.size() - 1 : 1;
      const std::size_t cut = CutPoint(piece, room);
      // An empty piece yields the bare prefix, so an empty text gives the single line "LEVEL TAG"
      // and an empty line inside the text gives a bare CONT line.
      lines.push_back(piece.empty() ? prefix : prefix + " " + std::string(piece.substr(0, cut)));
      piece.remove_prefix(std::min(cut, piece.size()));
      if (piece.empty()) break;
      prefix = conc;
    }
    if (end == std::string_view::npos) break;
    // CR LF is skipped as one break, and a lone CR or LF also counts as one. A text ending in a
    // break therefore ends with a bare CONT line.
    at = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
  }
  return lines;
}

GedcomSplit::GedcomSplit(const Model& model, DebugLog& log) : model_(model), log_(log) {}

void GedcomSplit::SetLiving(LivingChoice choice, std::function<bool(const JInd&)> isLiving) {
  // Without a callback the choice falls back to Include, so Hidden never calls an empty isLiving_.
  living_ = isLiving ? choice : LivingChoice::Include;
  isLiving_ = std::move(isLiving);
}

bool GedcomSplit::Hidden(const JInd* person) const {
  return living_ != LivingChoice::Include && person && !IsPlaceholder(person) && isLiving_(*person);
}

void GedcomSplit::DecideMasks(const Groups& groups) {
  mask_.assign(groups.size(), 0);
  if (living_ == LivingChoice::Include) return;
  for (std::size_t g = 0; g < groups.size(); ++g) {
    const JGEDList& group = *groups[g];
    if (group.RecordID().empty()) continue;
    if (group.RecordKind() == 'I') {
      if (Hidden(model_.Individuals.ItemOf(group.RecordID()))) mask_[g] = 'P';
    } else if (group.RecordKind() == 'F') {
      const JFam* family = model_.Families.ItemOf(group.RecordID());
      // A family is masked when either spouse is hidden; its children play no part in this.
      if (family && (Hidden(family->Husband) || Hidden(family->Wife))) mask_[g] = 'F';
    }
  }
}

bool GedcomSplit::Masked(std::size_t g, const JGEDRecord& line) const {
  if (mask_.empty() || !mask_[g] || line.Level == 0) return false;
  // Every line below level 1 goes in a masked group, even one under a line that stays, so a kept
  // FAMC line loses its subordinate lines.
  if (line.Level > 1) return true;
  if (mask_[g] == 'F')
    return !SameText(line.Tag, "HUSB") && !SameText(line.Tag, "WIFE") &&
           !SameText(line.Tag, "CHIL");
  return !SameText(line.Tag, "SEX") && !SameText(line.Tag, "FAMC") && !SameText(line.Tag, "FAMS") &&
         !SameText(line.Tag, "NAME");
}

long GedcomSplit::Target(std::string_view id) const {
  // IDs are compared upper-cased, so "@i1@" and "@I1@" lead to the same group.
  const auto found = byId_.find(UpperCase(id));
  return found == byId_.end() ? -1 : static_cast<long>(found->second);
}

bool GedcomSplit::KeptPerson(const JInd* person) const {
  // Being tagged is not enough: the person's first group must also be kept, which rules out a
  // living person dropped under Exclude.
  if (!person || IsPlaceholder(person) || !person->Tagged) return false;
  const long group = Target(person->ID.view());
  return group >= 0 && keep_[static_cast<std::size_t>(group)];
}

bool GedcomSplit::FamilyQualifies(std::string_view tag, std::string_view familyId) const {
  const JFam* family = model_.Families.ItemOf(familyId);
  if (!family || family == model_.PlaceholderFamily()) return false;
  const bool husband = KeptPerson(family->Husband), wife = KeptPerson(family->Wife);
  // A FAMC line (the person as a child) needs one kept parent. A FAMS line needs both spouses kept
  // or, failing that, one kept child.
  if (SameText(tag, "FAMC")) return husband || wife;
  if (husband && wife) return true;
  const auto& children = family->Children();
  for (int k = 0; k < children.Count(); ++k)
    if (KeptPerson(children.Item(k))) return true;
  return false;
}

bool GedcomSplit::HasKeptMember(const JGEDList& family) const {
  // Reads the family record's own HUSB, WIFE and CHIL pointers rather than the model's links;
  // index 0 is the record line.
  for (int i = 1; i < family.Count(); ++i) {
    const JGEDRecord line = family.Get(i);
    if (line.Level != 1) continue;
    if (!SameText(line.Tag, "HUSB") && !SameText(line.Tag, "WIFE") && !SameText(line.Tag, "CHIL"))
      continue;
    const long target = Target(PointerOfValue(line.Value));
    if (target >= 0 && keep_[static_cast<std::size_t>(target)]) return true;
  }
  return false;
}

bool GedcomSplit::KeepsLine(const JGEDRecord& line) const {
  if (line.Level == 0) return true;
  const std::string_view pointer = PointerOfValue(line.Value);
  // A line without a pointer stays. A pointer to an ID that no group has is left out.
  if (pointer.empty()) return true;
  const long target = Target(pointer);
  return target >= 0 && keep_[static_cast<std::size_t>(target)];
}

void GedcomSplit::Decide(const Groups& groups) {
  byId_.clear();
  keep_.assign(groups.size(), false);
  counts_ = {};
  // emplace does not replace an existing entry, so a repeated ID keeps mapping to its first group.
  for (std::size_t g = 0; g < groups.size(); ++g)
    if (const std::string_view id = groups[g]->RecordID(); !id.empty())
      byId_.emplace(UpperCase(id), g);

  // People first: everything else is judged by them.
  for (std::size_t g = 0; g < groups.size(); ++g) {
    const JGEDList& group = *groups[g];
    if (group.RecordKind() != 'I' || group.RecordID().empty()) continue;
    if (Target(group.RecordID()) != static_cast<long>(g)) continue; // a later duplicate
    const JInd* person = model_.Individuals.ItemOf(group.RecordID());
    keep_[g] = person && !IsPlaceholder(person) && person->Tagged &&
               !(living_ == LivingChoice::Exclude && Hidden(person));
  }
  // The masks must exist before Follow, which skips masked lines through Masked.
  DecideMasks(groups);
  // Families named by kept people, as the rules for FAMC and FAMS allow.
  std::vector<bool> named(groups.size(), false);
  for (std::size_t g = 0; g < groups.size(); ++g) {
    if (!keep_[g] || groups[g]->RecordKind() != 'I') continue;
    const JGEDList& person = *groups[g];
    for (int i = 1; i < person.Count(); ++i) {
      const JGEDRecord line = person.Get(i);
      if (line.Level != 1 || (!SameText(line.Tag, "FAMC") && !SameText(line.Tag, "FAMS"))) continue;
      const std::string_view familyId = PointerOfValue(line.Value);
      const long target = Target(familyId);
      if (target < 0 || groups[static_cast<std::size_t>(target)]->RecordKind() != 'F') continue;
      if (FamilyQualifies(line.Tag, familyId)) named[static_cast<std::size_t>(target)] = true;
    }
  }
  for (std::size_t g = 0; g < groups.size(); ++g)
    if (named[g] && HasKeptMember(*groups[g])) keep_[g] = true;
  // Records without an ID that nobody can point to, header and trailer
  // among them, stay; a note or source without one is nobody's.
  for (std::size_t g = 0; g < groups.size(); ++g) {
    const JGEDList& group = *groups[g];
    if (group.RecordID().empty() && group.RecordKind() == 'O') keep_[g] = true;
  }
  Follow(groups);

  // Counted after Follow, so the records it added are included; any kind other than I, F, N and S
  // counts under Others.
  for (std::size_t g = 0; g < groups.size(); ++g) {
    if (!keep_[g]) continue;
    switch (groups[g]->RecordKind()) {
    case 'I':
      ++counts_.People;
      break;
    case 'F':
      ++counts_.Families;
      break;
    case 'N':
      ++counts_.Notes;
      break;
    case 'S':
      ++counts_.Sources;
      break;
    default:
      ++counts_.Others;
    }
  }
}

// Notes, sources and the other records with an ID: kept when a kept record
// points to them through a line that stays.
void GedcomSplit::Follow(const Groups& groups) {
  std::vector<std::size_t> work;
  for (std::size_t g = 0; g < groups.size(); ++g)
    if (keep_[g]) work.push_back(g);
  while (!work.empty()) {
    const std::size_t current = work.back();
    const JGEDList& group = *groups[current];
    work.pop_back();
    int dropped = -1; // level of the line being left out with its subtree
    for (int i = 1; i < group.Count(); ++i) {
      const JGEDRecord line = group.Get(i);
      if (dropped >= 0 && line.Level > dropped) continue;
      dropped = -1;
      if (Masked(current, line)) {
        dropped = line.Level;
        continue;
      }
      const std::string_view pointer = PointerOfValue(line.Value);
      if (pointer.empty()) continue;
      const long target = Target(pointer);
      if (target < 0) {
        // Write leaves out a dangling pointer, so nothing beneath it may lead Follow anywhere.
        dropped = line.Level;
        continue;
      }
      const auto t = static_cast<std::size_t>(target);
      if (keep_[t]) continue;
      if (IsPersonOrFamily(groups[t]->RecordKind())) {
        // A pointer to a person or family that is not kept disappears in Write, so its subordinate
        // lines are not followed either.
        dropped = line.Level;
        continue;
      }
      // Marked before it is pushed, so each group enters the work list at most once.
      keep_[t] = true;
      work.push_back(t);
    }
  }
}

std::string GedcomSplit::LivingSurname(std::string_view id) const {
  const JInd* person = model_.Individuals.ItemOf(id);
  return person ? person->Surname.str() : std::string();
}

void GedcomSplit::LogGroup(const JGEDList& group, bool done) const {
  const char* name = nullptr;
  switch (group.RecordKind()) {
  case 'I':
    name = "Split_INDI: ";
    break;
  case 'F':
    name = "Split_FAM: ";
    break;
  case 'N':
    name = "Split_0_NOTE: ";
    break;
  case 'S':
    name = "Split_0_SOUR: ";
    break;
  default:
    return;
  }
  log_.Log(2, std::string(done ? "> Done Processing " : "Processing ") + name +
                  std::string(group.RecordID()) + " at line " + std::to_string(group.FirstLine()));
}

void GedcomSplit::Write(const Groups& groups, const Added& added,
                        const std::function<void(std::string_view)>& writeLine,
                        const std::function<void(std::size_t)>& progress) {
  const bool detail = log_.Keeps(3);
  for (std::size_t g = 0; g < groups.size(); ++g) {
    // Reported before the keep test, so the count covers skipped groups too: with 250 groups the
    // calls are 0, 100, 200 and finally 250.
    if (progress && g % 100 == 0) progress(g);
    JGEDList& group = *groups[g];
    if (!keep_[g]) continue;
    LogGroup(group, false);
    const bool header = SameText(group.Count() ? group.Get(0).Tag : "", "HEAD");
    int dropped = -1;
    bool namedLiving = false;
    for (int i = 0; i < group.Count(); ++i) {
      const JGEDRecord line = group.Get(i);
      if (dropped >= 0 && line.Level > dropped) continue;
      dropped = -1;
      if (detail && line.Level > 0 && LoggedTag(line.Tag))
        log_.Log(3, ">Processing " + std::string(line.Tag) + " for " +
                        std::string(group.RecordID()) + " at line " +
                        std::to_string(group.FirstLine()));
      // The same rule as in Follow: a line whose target is not kept, or that the mask hides, goes
      // together with every line beneath it.
      if (!KeepsLine(line) || Masked(g, line)) {
        dropped = line.Level;
        continue;
      }
      // For a private person each NAME line and its subtree are dropped, and the first one is
      // replaced by the single "Living" line.
      if (mask_.size() > g && mask_[g] == 'P' && line.Level == 1 && SameText(line.Tag, "NAME")) {
        // One name line, the surname alone behind "Living".
        if (!namedLiving) writeLine("1 NAME Living /" + LivingSurname(group.RecordID()) + "/");
        namedLiving = true;
        dropped = line.Level;
        continue;
      }
      if (header && added.NowUtf8 && line.Level == 1 && SameText(line.Tag, "CHAR"))
        writeLine("1 CHAR UTF-8");
      else
        writeLine(line.RawLine);
    }
    if (group.RecordKind() == 'I') {
      const JInd* person = model_.Individuals.ItemOf(group.RecordID());
      if (added.CommonSourceOn)
        for (const std::string& text : ContinuedLines(1, "SOUR", Trim(added.CommonSource)))
          writeLine(text);
      // Comments are withheld from a masked person, while the common source follows every kept
      // person.
      if (added.Comments && person && !(mask_.size() > g && mask_[g]))
        for (const std::string& text : ContinuedLines(1, "NOTE", Trim(person->UserComment.view())))
          writeLine(text);
    }
    group.SetProcessed(true);
    LogGroup(group, true);
  }
  if (progress) progress(groups.size());
}

} // namespace kx
