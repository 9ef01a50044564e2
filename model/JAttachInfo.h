#pragma once
// JAttachInfo: a multimedia attachment (OBJE). Owned by the person, family,
// source or citation whose Attachments list holds it; the notes in its
// Notes list belong to the Model's Notes.

#include "model/IdGenerator.h"
#include "model/JStringItemList.h"
#include "model/KString.h"
#include "model/LazyList.h"

namespace kx {

class JNote;

class JAttachInfo {
public:
  explicit JAttachInfo(IdGenerator& ids) : ID(ids.Next(IdKind::Attachment)) {}
  JAttachInfo(const JAttachInfo&) = delete;
  JAttachInfo& operator=(const JAttachInfo&) = delete;

  KString ID;
  KString Format;
  KString Title;
  KString FileName;
  // The multimedia record the OBJE line points to (without "@"), whose
  // file, format and title link resolution copies in; empty when inline.
  KString RecordID;

  JStringItemList<JNote>& Notes() { return notes_.Get(); }
  const JStringItemList<JNote>& Notes() const { return notes_.View(); }
  int NotesCount() const noexcept { return notes_.Count(); }

private:
  LazyList<JStringItemList<JNote>> notes_;
};

} // namespace kx
