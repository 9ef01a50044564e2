#include "gedcom/ParseVitalStructure.h"

#include <memory>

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
  const int level = group.LevelAt(index);
  const int count = group.Count();
  int i = index + 1;
  while (i < count && group.LevelAt(i) > level) {
    const JGEDRecord line = group.Get(i);
    switch (TagKey(line.Tag)) {
    case Tag("DATE"):
      if (fields.Date) {
        if (thread.Gedcom7())
          *fields.Date = DateShown(group, i);
        else
          *fields.Date = line.Value;
        *fields.DateSort =
            NormalizeDateOf(thread.Gedcom7(), line.Value, thread.Years(), thread.CurrentYear());
      }
      ++i;
      break;
    case Tag("PLAC"):
      if (fields.Place) *fields.Place = NormalizePlace(line.Value);
      ++i;
      break;
    case Tag("SOUR"):
      i = ParseCitation(thread, group, i, owner, context);
      break;
    case Tag("NOTE"):
      i = ParseNote(thread, group, i, owner);
      break;
    case Tag("OBJE"): {
      JAttachInfo* attachment = owner.AddAttachment(std::make_unique<JAttachInfo>(thread.Ids()));
      i = attachment ? ParseAttachment(thread, *attachment, group, owner.Code(), i)
                     : SkipSubtree(group, i);
      break;
    }
    default:
      ++i;
    }
  }
  index = i;
}

} // namespace kx
