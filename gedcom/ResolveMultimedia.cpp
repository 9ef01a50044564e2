/*
 * Walks every attachment of people, families, sources and citations. An attachment holding a
 * RecordID is filled from the model's multimedia record with that identifier, and the number
 * filled is returned. Fields the attachment already has are kept; only empty ones take the
 * record's values.
 */
#include "gedcom/ResolveMultimedia.h"

#include "model/JAttachInfo.h"
#include "model/Model.h"

namespace kx {

namespace {

bool Fill(JAttachInfo& attachment, const Model& model) {
  // Without a RecordID there is nothing to look up; the attachment is left as is and not counted.
  if (attachment.RecordID.empty()) return false;
  const MultimediaRecord* record = model.FindMultimediaRecord(attachment.RecordID.view());
  if (!record) return false;
  if (attachment.FileName.empty()) attachment.FileName = record->FileName;
  if (attachment.Format.empty()) attachment.Format = record->Format;
  if (attachment.Title.empty()) attachment.Title = record->Title;
  auto& notes = attachment.Notes();
  // Note identifiers already listed are not added twice; new ones get a null object. For example,
  // notes {N1} and a record with {N1, N2} add only N2.
  for (const std::string& id : record->NoteIDs)
    if (notes.IndexOf(id) < 0) notes.AddItem(id, nullptr);
  return true;
}

int FillAll(const JStringItemList<JAttachInfo>& attachments, const Model& model) {
  int filled = 0;
  for (int i = 0; i < attachments.Count(); ++i)
    if (JAttachInfo* attachment = attachments.Item(i)) filled += Fill(*attachment, model) ? 1 : 0;
  return filled;
}

} // namespace

int ResolveMultimedia(Model& model) {
  // With no multimedia records nothing can match, so the whole walk is skipped.
  if (model.MultimediaRecords.empty()) return 0;
  int filled = 0;
  for (int i = 0; i < model.Individuals.Count(); ++i)
    if (const JInd* person = model.Individuals.Item(i); person && person->AttachmentsCount() > 0)
      filled += FillAll(person->Attachments(), model);
  for (int i = 0; i < model.Families.Count(); ++i)
    if (const JFam* family = model.Families.Item(i); family && family->AttachmentsCount() > 0)
      filled += FillAll(family->Attachments(), model);
  for (int i = 0; i < model.Sources.Count(); ++i)
    if (const JSour* source = model.Sources.Item(i); source && source->AttachmentsCount() > 0)
      filled += FillAll(source->Attachments(), model);
  // Citations sit as owned pointers in a vector, and each is read without a null check.
  for (const auto& citation : model.Citations)
    if (citation->AttachmentsCount() > 0) filled += FillAll(citation->Attachments(), model);
  return filled;
}

} // namespace kx
