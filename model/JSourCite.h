#pragma once
// JSourCite: a source citation. Owned by the Model's Citations list; owns
// the attachments in its Attachments list; the source it cites and the
// notes in its Notes list belong to the Model.

#include "model/IdGenerator.h"
#include "model/JAttachInfo.h"
#include "model/JStringItemList.h"
#include "model/KString.h"
#include "model/LazyList.h"
#include "model/TextMatch.h"

#include <memory>
#include <string>
#include <string_view>

namespace kx {

class JNote;
class JSour;

class JSourCite {
public:
  explicit JSourCite(IdGenerator& ids) : ID(ids.Next(IdKind::Citation)) {}
  JSourCite(const JSourCite&) = delete;
  JSourCite& operator=(const JSourCite&) = delete;

  KString ID;
  KString SourceID;
  JSour* Source = nullptr;
  KString Page;
  KString Text;
  KString Context;
  KString Quality;
  bool Found = false;

  JStringItemList<JNote>& Notes() { return notes_.Get(); }
  const JStringItemList<JNote>& Notes() const { return notes_.View(); }
  int NotesCount() const noexcept { return notes_.Count(); }

  JStringItemList<JAttachInfo>& Attachments() { return attachments_.Get(); }
  const JStringItemList<JAttachInfo>& Attachments() const { return attachments_.View(); }
  int AttachmentsCount() const noexcept { return attachments_.Count(); }
  // Takes the attachment into Attachments under its ID.
  void AddAttachment(std::unique_ptr<JAttachInfo> attachment);

  // Searched text: Text and Page.
  std::string SearchText() const;
  bool MatchText(std::string_view pattern, MatchVariant variant) const;

private:
  LazyList<JStringItemList<JNote>> notes_;
  LazyList<JStringItemList<JAttachInfo>, true> attachments_;
};

} // namespace kx
