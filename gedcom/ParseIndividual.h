#pragma once
// The INDI record parser and its sub-parsers. Runs on the parse thread that
// owns the group; the events and attachments made go to the person, notes
// and citations to the thread's lists as well (see TParseThread).
//
// Lines are dispatched by tag (without regard to case) whatever their level:
// a line that no sub-parser consumed is handled as if it stood at level 1.

#include <string_view>

namespace kx {

class JGEDList;
class JInd;
class TParseThread;

void ParseIndividual(TParseThread& thread, const JGEDList& group, JInd& person);

// The sub-parsers start at the line at index and leave index on the first
// line they did not consume.

// The first NAME fills the name fields; a further NAME becomes an event.
void ParseName(TParseThread& thread, const JGEDList& group, int& index, JInd& person);
void ParseBirth(TParseThread& thread, const JGEDList& group, int& index, JInd& person);
void ParseDeath(TParseThread& thread, const JGEDList& group, int& index, JInd& person);
// FATH or MOTH: only the citations (context "Father" or "Mother"), notes
// and attachments inside are kept; the pointer in the value is not used.
void ParseFatherMother(TParseThread& thread, const JGEDList& group, int& index, JInd& person,
                       std::string_view context);

} // namespace kx
