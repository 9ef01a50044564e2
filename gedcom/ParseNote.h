#pragma once
// The note parsers: a NOTE structure inside any record, and a level-0 NOTE
// record. They run on the parse thread that owns the group; every note made
// goes to the thread's ThreadNotes, citations to its ThreadCitations.

#include "gedcom/RecordOwner.h"

namespace kx {

class JGEDList;
class JNote;
class TParseThread;

// The NOTE line at index. A pointer files its key (no object) with the
// owner; otherwise a new note with the line's text and its continuation
// lines is filed. Returns the index of the first line after the structure.
int ParseNote(TParseThread& thread, const JGEDList& group, int index, const RecordOwner& owner);

// A whole NOTE record into note (made with the record's identifier).
void ParseLevel0Note(TParseThread& thread, const JGEDList& group, JNote& note);

} // namespace kx
