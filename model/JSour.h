#pragma once
// JSour: a source, level-0 or made from the text of a citation. Owned by
// the Model's Sources list; owns the attachments in its Attachments list;
// the notes in its Notes list belong to the Model's Notes.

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

class JSour {
public:
  explicit JSour(IdGenerator& ids) : ID(ids.Next(IdKind::Source)) {}
  explicit JSour(std::string_view id) : ID(id) {}
  JSour(const JSour&) = delete;
  JSour& operator=(const JSour&) = delete;

  KString ID;
  KString Title;
  KString Text;
  KString RepositoryID;
  // CALN under the REPO line: where the repository files the source.
  KString CallNumber;
  KString Publication;
  KString Abbreviation;
  KString Author;
  bool Found = false;
  bool IsEmbedded = false;

  JStringItemList<JNote>& Notes() { return notes_.Get(); }
  const JStringItemList<JNote>& Notes() const { return notes_.View(); }
  int NotesCount() const noexcept { return notes_.Count(); }
  // Copies list into Notes, or forgets Notes when list is null.
  void SetNotes(const JStringItemList<JNote>* list);

  JStringItemList<JAttachInfo>& Attachments() { return attachments_.Get(); }
  const JStringItemList<JAttachInfo>& Attachments() const { return attachments_.View(); }
  int AttachmentsCount() const noexcept { return attachments_.Count(); }
  // Takes the attachment into Attachments under its ID.
  void AddAttachment(std::unique_ptr<JAttachInfo> attachment);

  // A source without a title is named by the first 50 characters of Text.
  void TitleFromText();
  // Searched text: Title, Text, Publication, Abbreviation and Author.
  std::string SearchText() const;
  bool MatchText(std::string_view pattern, MatchVariant variant) const;

private:
  LazyList<JStringItemList<JNote>> notes_;
  LazyList<JStringItemList<JAttachInfo>, true> attachments_;
};

} // namespace kx
