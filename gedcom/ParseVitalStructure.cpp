/*
 * Walks the child lines of one structure, storing DATE and PLAC in the caller's fields. SOUR, NOTE
 * and OBJE lines go to the citation, note and attachment parsers under the same owner. Each case
 * returns the index to go on from, and the last one is written back into index.
 */
#include "gedcom/ParseVitalStructure.h"

#include <memory>

#include "gedcom/ChildLines.h"
#include "gedcom/Gedcom7Date.h"
#include "gedcom/NormalizeDate.h"
#include "gedcom/NormalizePlace.h"
#include "gedcom/ParseAttachment.h"
#include "gedcom/ParseCitation.h"
#include "gedcom/ParseNote.h"
#include "gedcom/TParseThread.h"
#include "gedcom/TagKey.h"
#include "model/JAttachInfo.h"
#include "model/JGEDList.h"

namespace kx {

void ParseVitalStructure(TParseThread& thread, const JGEDList& group, int& index,
                         const RecordOwner& owner, std::string_view context,
                         const VitalFields& fields) {
  index = ForEachChildLine(group, index, [&](const JGEDRecord& line, int i) {
    switch (TagKey(line.Tag)) {
    case Tag("DATE"):
      // DateSort is written whenever Date is set, so callers give both or neither.
      if (fields.Date) {
        // GEDCOM 7 shows a date built from the line and its children. The sort key is built from
        // the raw value in both cases.
        if (thread.Gedcom7())
          *fields.Date = DateShown(group, i);
        else
          *fields.Date = line.Value;
        *fields.DateSort =
            NormalizeDateOf(thread.Gedcom7(), line.Value, thread.Years(), thread.CurrentYear());
      }
      return i + 1;
    case Tag("PLAC"):
      if (fields.Place) *fields.Place = NormalizePlace(line.Value);
      return i + 1;
    case Tag("SOUR"):
      return ParseCitation(thread, group, i, owner, context);
    case Tag("NOTE"):
      return ParseNote(thread, group, i, owner);
    case Tag("OBJE"): {
      // The attachment is made before it is known whether the owner keeps it. A note or event
      // owner frees it, and the OBJE subtree is skipped.
      JAttachInfo* attachment = owner.AddAttachment(std::make_unique<JAttachInfo>(thread.Ids()));
      return attachment ? ParseAttachment(thread, *attachment, group, owner.Code(), i)
                        : SkipSubtree(group, i);
    }
    default:
      return i + 1;
    }
  });
}

} // namespace kx
