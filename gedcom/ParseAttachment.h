#pragma once
// The attachment parser: an OBJE structure inside any record, read into an
// attachment the caller made and files. Runs on the parse thread that owns
// the group.

#include "gedcom/RecordOwner.h"

namespace kx {

class JAttachInfo;
class JGEDList;
class TParseThread;

// The OBJE line at index. ownerCode is the code of the attachment's owner
// ("P", "PE", "F", "FE" or "S"); notes inside go to the attachment under the
// code AttachmentNotesCode gives. A pointer in the OBJE value goes to
// RecordID, for link resolution to fill in from the multimedia record. Returns the index of the
// first line after the structure.
int ParseAttachment(TParseThread& thread, JAttachInfo& attachment, const JGEDList& group,
                    OwnerCode ownerCode, int index);

} // namespace kx
