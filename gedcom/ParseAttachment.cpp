/*
 * Reads one OBJE structure into an attachment the caller made. The OBJE line's pointer goes to
 * RecordID. TITL, FORM and FILE lines beneath it set the title, format and file name. NOTE lines
 * go to ParseNote with an owner that files them on the attachment itself.
 */
#include "gedcom/ParseAttachment.h"

#include "gedcom/ChildLines.h"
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
  attachment.RecordID = group.Get(index).Pointer;
  return ForEachChildLine(group, index, [&](const JGEDRecord& line, int i) {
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
      // ParseNote's returned index resumes the loop past the note's own lines.
      return ParseNote(thread, group, i, notesOwner);
    default:
      break;
    }
    return i + 1;
  });
}

} // namespace kx
