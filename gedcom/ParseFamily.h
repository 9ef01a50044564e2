#pragma once
// The FAM record parser and its marriage sub-parser. Runs on the parse
// thread that owns the group; the events and attachments made go to the
// family, notes and citations to the thread's lists as well.
//
// Lines are dispatched by tag (without regard to case) whatever their level:
// a line that no sub-parser consumed is handled as if it stood at level 1.

namespace kx {

class JFam;
class JGEDList;
class TParseThread;

void ParseFamily(TParseThread& thread, const JGEDList& group, JFam& family);

// The MARR structure at index; index ends on the first line not consumed.
void ParseMarriage(TParseThread& thread, const JGEDList& group, int& index, JFam& family);

} // namespace kx
