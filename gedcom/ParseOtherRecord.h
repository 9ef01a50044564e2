#pragma once
// Level-0 records other than INDI, FAM, NOTE and SOUR (HEAD, SUBM, REPO,
// TRLR, ...): a repository's name goes to the thread's ThreadRepositories
// (the source viewer names a source's repository by it); nothing else of
// them enters the model, and the header only leaves its place in the
// thread's log. Runs on the parse thread that owns the group.

namespace kx {

class JGEDList;
class TParseThread;

void ParseOtherRecord(TParseThread& thread, const JGEDList& group);

} // namespace kx
