#pragma once
// The event parser: any event or attribute structure of a person or family
// (everything but what the birth, death and marriage fields keep), and the
// further NAME lines of a person. Runs on the parse thread that owns the
// group.

namespace kx {

class JFam;
class JGEDEvent;
class JGEDList;
class JInd;
class TParseThread;

// The line at index opens the event; its lines are read into event (which
// the caller made and files in the owner's Events). Notes and citations go
// to the event ("PE"/"FE"), attachments to the person or family. A person's
// WILL also sets WillDate, WillDateSort, WillPlace and WillState, a BURI
// BurialPlace and BurialState. Returns the index of the first line after
// the structure.
int ParseEvent(TParseThread& thread, JGEDEvent& event, const JGEDList& group, JInd& person,
               int index);
int ParseEvent(TParseThread& thread, JGEDEvent& event, const JGEDList& group, JFam& family,
               int index);

} // namespace kx
