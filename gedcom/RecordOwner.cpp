/*
 * Gives each owner code its short text and the code an attachment's notes get. It also answers the
 * note, citation and attachment look-ups by visiting the held pointer. Selection goes by the
 * pointer's type, not by the code: both event codes hold a JGEDEvent*, and the three attachment
 * codes hold a JAttachInfo*.
 */
#include "gedcom/RecordOwner.h"

#include "model/JAttachInfo.h"
#include "model/JFam.h"
#include "model/JGEDEvent.h"
#include "model/JInd.h"
#include "model/JNote.h"
#include "model/JSour.h"
#include "model/JSourCite.h"

namespace kx {

namespace {

// A lambda written for the exact type is preferred over the generic auto* one, so the generic
// lambda handles every other type.
template <class... F> struct Overload : F... { using F::operator()...; };
// Lets Overload{...} be built from lambdas without naming their types.
template <class... F> Overload(F...) -> Overload<F...>;

} // namespace

std::string_view OwnerCodeText(OwnerCode code) {
  switch (code) {
  case OwnerCode::Person:
    return "P";
  case OwnerCode::Family:
    return "F";
  case OwnerCode::PersonEvent:
    return "PE";
  case OwnerCode::FamilyEvent:
    return "FE";
  case OwnerCode::Note:
    return "N";
  case OwnerCode::Source:
    // A source is "0S"; plain "S" belongs to SourceOrCitation.
    return "0S";
  case OwnerCode::Citation:
    return "SC";
  case OwnerCode::Attachment:
    return "A";
  case OwnerCode::PersonAttachment:
    return "PA";
  case OwnerCode::FamilyAttachment:
    return "FA";
  case OwnerCode::SourceOrCitation:
    return "S";
  }
  // Only a value outside the enumerators reaches here; it gives an empty text.
  return "";
}

// For example, PersonEvent gives PersonAttachment, while Note, Source or Citation give Attachment.
OwnerCode AttachmentNotesCode(OwnerCode owner) {
  switch (owner) {
  case OwnerCode::Person:
  case OwnerCode::PersonEvent:
    return OwnerCode::PersonAttachment;
  case OwnerCode::Family:
  case OwnerCode::FamilyEvent:
    return OwnerCode::FamilyAttachment;
  default:
    return OwnerCode::Attachment;
  }
}

// Only a JNote owner yields nullptr; every other held type, JAttachInfo included, returns its own
// Notes().
JStringItemList<JNote>* RecordOwner::NotesList() const {
  return std::visit(
      Overload{[](JNote*) -> JStringItemList<JNote>* { return nullptr; },
               [](auto* object) -> JStringItemList<JNote>* { return &object->Notes(); }},
      object_);
}

// A JSour, JSourCite or JAttachInfo owner falls to the generic lambda and yields nullptr.
JStringItemList<JSourCite>* RecordOwner::CitationsList() const {
  return std::visit(
      Overload{[](JInd* o) -> JStringItemList<JSourCite>* { return &o->Citations(); },
               [](JFam* o) -> JStringItemList<JSourCite>* { return &o->Citations(); },
               [](JGEDEvent* o) -> JStringItemList<JSourCite>* { return &o->Citations(); },
               [](JNote* o) -> JStringItemList<JSourCite>* { return &o->Citations(); },
               [](auto*) -> JStringItemList<JSourCite>* { return nullptr; }},
      object_);
}

JAttachInfo* RecordOwner::AddAttachment(std::unique_ptr<JAttachInfo> attachment) const {
  // The pointer is taken before the move, because attachment is empty once it has been handed
  // over.
  JAttachInfo* added = attachment.get();
  const bool kept = std::visit(
      Overload{[&](JInd* o) { return o->AddAttachment(std::move(attachment)), true; },
               [&](JFam* o) { return o->AddAttachment(std::move(attachment)), true; },
               [&](JSour* o) { return o->AddAttachment(std::move(attachment)), true; },
               [&](JSourCite* o) { return o->AddAttachment(std::move(attachment)), true; },
               [](auto*) { return false; }},
      object_);
  // When the object is not kept, the unique_ptr still holds it and frees it on return. That is why
  // nullptr is returned and not a pointer to freed memory.
  return kept ? added : nullptr;
}

} // namespace kx
