#include "gedcom/ParseOtherRecord.h"

#include "gedcom/PositionText.h"
#include "gedcom/TParseThread.h"
#include "gedcom/TagKey.h"
#include "model/JGEDList.h"

namespace kx {

void ParseOtherRecord(TParseThread& thread, const JGEDList& group) {
  const int count = group.Count();
  if (count == 0 || TagKeyUpper(group.Get(0).Tag) != Tag("HEAD")) return;
  if (!thread.Keeps(1)) return;
  const int last = count - 1;
  thread.ThreadLog(1, LogText("Processing HEADER: ", PositionText(group.FirstLine(), last)));
  thread.ThreadLog(1, LogText("++++++  Done Processing HEADER ", PositionText(last, last)));
}

} // namespace kx
