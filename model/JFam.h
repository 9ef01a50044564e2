#pragma once
// JFam: one family of the loaded file. Owned by the Model's Families list.
// A family owns its list objects and the events and attachments in Events
// and Attachments; the notes and citations listed belong to the Model, the
// persons referenced to Individuals.
//
// Written by one parse thread while loading; afterwards the state fields by
// the state-extraction thread and the rest on the user-interface thread.

#include "model/JAttachInfo.h"
#include "model/JGEDEvent.h"
#include "model/JStringItemList.h"
#include "model/KString.h"
#include "model/LazyList.h"

#include <memory>

namespace kx {

class JInd;
class JNote;
class JSourCite;

class JFam {
public:
  JFam() = default;
  JFam(const JFam&) = delete;
  JFam& operator=(const JFam&) = delete;

  KString ID;
  JInd* Husband = nullptr;
  JInd* Wife = nullptr;
  KString HusbandID = "0";
  KString WifeID = "0";
  KString MarriageDate;
  KString MarriageDateSort = "INVALID";
  KString MarriagePlace;
  KString MarriageState = "INVALID";
  KString DivorceDate;
  KString DivorceDateSort = "INVALID";
  KString DivorcePlace;
  KString DivorceState = "INVALID";
  JInd* RegisterPerson = nullptr;

  // Lists: the non-const getter creates the list, the const one and the
  // counts never do.
  JStringItemList<JNote>& Notes() { return notes_.Get(); }
  const JStringItemList<JNote>& Notes() const { return notes_.View(); }
  int NotesCount() const noexcept { return notes_.Count(); }
  JStringItemList<JSourCite>& Citations() { return citations_.Get(); }
  const JStringItemList<JSourCite>& Citations() const { return citations_.View(); }
  int CitationsCount() const noexcept { return citations_.Count(); }
  JStringItemList<JInd>& Children() { return children_.Get(); }
  const JStringItemList<JInd>& Children() const { return children_.View(); }
  int ChildrenCount() const noexcept { return children_.Count(); }
  const JStringItemList<JInd>* ChildrenIfAny() const noexcept { return children_.IfAny(); }
  // Where the list's pointer lies in the object (for prefetching).
  const void* ChildrenField() const noexcept { return &children_; }
  JStringItemList<JGEDEvent>& Events() { return events_.Get(); }
  const JStringItemList<JGEDEvent>& Events() const { return events_.View(); }
  int EventsCount() const noexcept { return events_.Count(); }
  JStringItemList<JAttachInfo>& Attachments() { return attachments_.Get(); }
  const JStringItemList<JAttachInfo>& Attachments() const { return attachments_.View(); }
  int AttachmentsCount() const noexcept { return attachments_.Count(); }

  // Take ownership: appended under their IDs, in the order added. An entry
  // deleted from Events or Attachments leaves its object to the caller.
  void AddEvent(std::unique_ptr<JGEDEvent> event);
  void AddAttachment(std::unique_ptr<JAttachInfo> attachment);

private:
  LazyList<JStringItemList<JNote>> notes_;
  LazyList<JStringItemList<JSourCite>> citations_;
  LazyList<JStringItemList<JInd>> children_;
  LazyList<JStringItemList<JGEDEvent>, true> events_;
  LazyList<JStringItemList<JAttachInfo>, true> attachments_;
};

} // namespace kx
