#include "gedcom/ParseAttachment.h"

#include "gedcom/ParseNote.h"
#include "gedcom/PositionText.h"
#include "gedcom/TParseThread.h"
#include "gedcom/TagKey.h"
#include "model/JAttachInfo.h"
#include "model/JGEDList.h"

namespace kx {

int ParseAttachment(TParseThread& thread, JAttachInfo& attachment, const JGEDList& group,
                    OwnerCode ownerCode, int index) {
  const RecordOwner notesOwner =
      RecordOwner::Attachment(attachment, AttachmentNotesCode(ownerCode));
  if (thread.Keeps(2))
    thread.ThreadLog(2, LogText("Processing Attachment for ", notesOwner.CodeText(), ":",
                                PositionText(group.FirstLine(), index)));
  const int level = group.LevelAt(index);
  const int count = group.Count();
  attachment.RecordID = group.Get(index).Pointer;
  int i = index + 1;
  while (i < count && group.LevelAt(i) > level) {
    const JGEDRecord line = group.Get(i);
    switch (TagKey(line.Tag)) {
    case Tag("TITL"):
      attachment.Title = line.Value;
      break;
    case Tag("FORM"):
      attachment.Format = line.Value;
      break;
    case Tag("FILE"):
      attachment.FileName = line.Value;
      break;
    case Tag("NOTE"):
      i = ParseNote(thread, group, i, notesOwner);
      continue;
    default:
      break;
    }
    ++i;
  }
  return i;
}

} // namespace kx
