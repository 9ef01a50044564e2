#pragma once
// The source parsers: a SOUR citation inside a record, the structure of a
// source or citation, and a level-0 SOUR record. They run on the parse
// thread that owns the group. Citations go to the thread's ThreadCitations;
// a source written inline in a citation becomes a source of its own in
// ThreadSources, and within one thread inline sources with the same title
// (without regard to case) are one source.

#include <string_view>

#include "gedcom/RecordOwner.h"

namespace kx {

class JGEDList;
class JSour;
class JSourCite;
class TParseThread;

// The SOUR line at index: a new citation with Context contextName, filed
// with the owner. Returns the index of the first line after the structure.
int ParseCitation(TParseThread& thread, const JGEDList& group, int index, const RecordOwner& owner,
                  std::string_view contextName);

// The lines beneath the line at index, read into a source (kind 'S') or a
// citation (kind 'C'). Returns the index of the first line after them.
int ParseSourceBody(TParseThread& thread, const JGEDList& group, int index, JSour& source);
int ParseSourceBody(TParseThread& thread, const JGEDList& group, int index, JSourCite& citation);

// A whole SOUR record into source (made with the record's identifier).
void ParseLevel0Source(TParseThread& thread, const JGEDList& group, JSour& source);

} // namespace kx
