#pragma once
// RecordOwner: where the note, citation and attachment parsers file what
// they make, given as the owner object and its owner code.
//
//   code      owner                        notes go to        citations go to
//   "P"       person                       person's Notes     person's Citations
//   "F"       family                       family's Notes     family's Citations
//   "PE","FE" event of a person or family  event's Notes      event's Citations
//   "N"       level-0 note                 -                  note's Citations
//   "0S"      source                       source's Notes     -
//   "SC"      citation                     citation's Notes   -
//   "A","PA","FA" attachment               attachment's Notes -
//
// "S" is no owner of its own: it is the code the attachment parser gets for
// an attachment of a source or citation. A RecordOwner does not own its
// object; it is a small value used while one group is parsed.

#include <memory>
#include <string_view>
#include <variant>

#include "model/JStringItemList.h"

namespace kx {

class JAttachInfo;
class JFam;
class JGEDEvent;
class JInd;
class JNote;
class JSour;
class JSourCite;

enum class OwnerCode : unsigned char {
  Person,
  Family,
  PersonEvent,
  FamilyEvent,
  Note,
  Source,
  Citation,
  Attachment,
  PersonAttachment,
  FamilyAttachment,
  SourceOrCitation,
};

// "P", "F", "PE", "FE", "N", "0S", "SC", "A", "PA", "FA" or "S".
std::string_view OwnerCodeText(OwnerCode code);

// The code for the notes of an attachment whose owner has code owner:
// "P" or "PE" give "PA", "F" or "FE" give "FA", anything else "A".
OwnerCode AttachmentNotesCode(OwnerCode owner);

class RecordOwner {
public:
  static RecordOwner Person(JInd& person) { return {OwnerCode::Person, &person}; }
  static RecordOwner Family(JFam& family) { return {OwnerCode::Family, &family}; }
  static RecordOwner PersonEvent(JGEDEvent& event) { return {OwnerCode::PersonEvent, &event}; }
  static RecordOwner FamilyEvent(JGEDEvent& event) { return {OwnerCode::FamilyEvent, &event}; }
  static RecordOwner Note(JNote& note) { return {OwnerCode::Note, &note}; }
  static RecordOwner Source(JSour& source) { return {OwnerCode::Source, &source}; }
  static RecordOwner Citation(JSourCite& citation) { return {OwnerCode::Citation, &citation}; }
  // code: Attachment, PersonAttachment or FamilyAttachment.
  static RecordOwner Attachment(JAttachInfo& attachment, OwnerCode code) {
    return {code, &attachment};
  }

  OwnerCode Code() const noexcept { return code_; }
  std::string_view CodeText() const { return OwnerCodeText(code_); }

  // The owner's notes list, or nullptr for an owner that keeps no notes.
  JStringItemList<JNote>* NotesList() const;
  // The owner's citations list, or nullptr for an owner that keeps none.
  JStringItemList<JSourCite>* CitationsList() const;
  // Hands attachment to a person, family, source or citation owner and
  // returns it; other owners keep no attachments (nullptr, freed).
  JAttachInfo* AddAttachment(std::unique_ptr<JAttachInfo> attachment) const;

private:
  using Object = std::variant<JInd*, JFam*, JGEDEvent*, JNote*, JSour*, JSourCite*, JAttachInfo*>;
  RecordOwner(OwnerCode code, Object object) : code_(code), object_(object) {}

  OwnerCode code_;
  Object object_;
};

} // namespace kx
