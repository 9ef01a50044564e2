#pragma once
// JGEDEvent: an event or attribute of a person or family (everything but
// the birth, death and marriage kept in the person's or family's own
// fields). Owned by the person or family whose Events list holds it; the
// notes and citations in its lists belong to the Model.
//
// State and State2 are written by the state-extraction thread after loading.

#include "model/IdGenerator.h"
#include "model/JStringItemList.h"
#include "model/KString.h"
#include "model/LazyList.h"

namespace kx {

class JNote;
class JSourCite;

class JGEDEvent {
public:
  explicit JGEDEvent(IdGenerator& ids) : ID(ids.Next(IdKind::Event)) {}
  JGEDEvent(const JGEDEvent&) = delete;
  JGEDEvent& operator=(const JGEDEvent&) = delete;

  KString ID;
  KString Tag;
  KString Description;
  KString EventType;
  KString Date;
  KString DateSort = "INVALID";
  KString Date2;
  KString Date2Sort = "INVALID";
  KString Place;
  KString State = "INVALID";
  KString Place2;
  KString State2 = "INVALID";
  KString AdoptionFamilyID = "0";
  KString AdoptedBy;

  JStringItemList<JSourCite>& Citations() { return citations_.Get(); }
  const JStringItemList<JSourCite>& Citations() const { return citations_.View(); }
  int CitationsCount() const noexcept { return citations_.Count(); }
  JStringItemList<JNote>& Notes() { return notes_.Get(); }
  const JStringItemList<JNote>& Notes() const { return notes_.View(); }
  int NotesCount() const noexcept { return notes_.Count(); }

private:
  LazyList<JStringItemList<JSourCite>> citations_;
  LazyList<JStringItemList<JNote>> notes_;
};

} // namespace kx
