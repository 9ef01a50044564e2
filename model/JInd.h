#pragma once
// JInd: one person of the loaded file. Owned by the Model's Individuals
// list. A person owns its list objects and the events and attachments in
// Events and Attachments; the notes and citations listed belong to the
// Model, the families referenced to Families.
//
// Kept compact (a file may hold a million people): every text is a KString
// and every list stays absent until first used.
//
// Written by one parse thread while loading; afterwards the state fields by
// the state-extraction thread, TreeDepth by the statistics thread, and the
// rest on the user-interface thread.

#include "model/JAttachInfo.h"
#include "model/JGEDEvent.h"
#include "model/JStringItemList.h"
#include "model/KString.h"
#include "model/LazyList.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace kx {

class JFam;
class JNote;
class JSourCite;

class JInd {
public:
  JInd() = default;
  JInd(const JInd&) = delete;
  JInd& operator=(const JInd&) = delete;

  KString ID;
  KString GivenName;
  KString Surname;
  KString Nickname;
  KString NamePrefix;
  KString NameSuffix;
  char Sex = ' ';
  KString BirthDate;
  KString BirthDateSort = "INVALID";
  KString BirthPlace;
  KString BirthState = "INVALID";
  KString DeathDate;
  KString DeathDateSort = "INVALID";
  KString DeathPlace;
  KString DeathState = "INVALID";
  KString WillDate;
  KString WillDateSort = "INVALID";
  KString WillPlace;
  KString WillState = "INVALID";
  KString BurialPlace;
  KString BurialState = "INVALID";
  KString Occupation;
  KString ParentFamilyID = "0";
  JFam* ParentFamily = nullptr;
  bool Tagged = false;
  bool Watched = false;
  bool InResults = false;
  bool InPartial = false;
  KString UserComment;
  std::int32_t TreeDepth = -1;
  std::int32_t OutlineNode = -1;
  std::int32_t ColorCode = 0;

  // Lists: the non-const getter creates the list, the const one and the
  // counts never do.
  JStringItemList<JNote>& Notes() { return notes_.Get(); }
  const JStringItemList<JNote>& Notes() const { return notes_.View(); }
  int NotesCount() const noexcept { return notes_.Count(); }
  JStringItemList<JSourCite>& Citations() { return citations_.Get(); }
  const JStringItemList<JSourCite>& Citations() const { return citations_.View(); }
  int CitationsCount() const noexcept { return citations_.Count(); }
  JStringItemList<JFam>& SpouseFamilies() { return spouseFamilies_.Get(); }
  const JStringItemList<JFam>& SpouseFamilies() const { return spouseFamilies_.View(); }
  int SpouseFamiliesCount() const noexcept { return spouseFamilies_.Count(); }
  const JStringItemList<JFam>* SpouseFamiliesIfAny() const noexcept {
    return spouseFamilies_.IfAny();
  }
  // Where the list's pointer lies in the object (for prefetching).
  const void* SpouseFamiliesField() const noexcept { return &spouseFamilies_; }
  JStringItemList<JGEDEvent>& Events() { return events_.Get(); }
  const JStringItemList<JGEDEvent>& Events() const { return events_.View(); }
  int EventsCount() const noexcept { return events_.Count(); }
  JStringItemList<JAttachInfo>& Attachments() { return attachments_.Get(); }
  const JStringItemList<JAttachInfo>& Attachments() const { return attachments_.View(); }
  int AttachmentsCount() const noexcept { return attachments_.Count(); }
  // Tree-view nodes showing the person; the views own the nodes.
  std::vector<void*>& TreeNodes1() { return treeNodes1_.Get(); }
  int TreeNodes1Count() const noexcept { return treeNodes1_.Count(); }
  std::vector<void*>& TreeNodes2() { return treeNodes2_.Get(); }
  int TreeNodes2Count() const noexcept { return treeNodes2_.Count(); }
  std::vector<std::int32_t>& OutlineRefs() { return outlineRefs_.Get(); }
  int OutlineRefsCount() const noexcept { return outlineRefs_.Count(); }

  // Take ownership: appended under their IDs, in the order added. An entry
  // deleted from Events or Attachments leaves its object to the caller.
  void AddEvent(std::unique_ptr<JGEDEvent> event);
  void AddAttachment(std::unique_ptr<JAttachInfo> attachment);

private:
  LazyList<JStringItemList<JNote>> notes_;
  LazyList<JStringItemList<JSourCite>> citations_;
  LazyList<JStringItemList<JFam>> spouseFamilies_;
  LazyList<JStringItemList<JGEDEvent>, true> events_;
  LazyList<JStringItemList<JAttachInfo>, true> attachments_;
  LazyList<std::vector<void*>> treeNodes1_;
  LazyList<std::vector<void*>> treeNodes2_;
  LazyList<std::vector<std::int32_t>> outlineRefs_;
};

} // namespace kx
