#pragma once
// Fills the attachments that point to a multimedia record (n OBJE @O1@)
// from that record: file, format and title where the attachment has none of
// its own, and the record's note references. Runs on the user-interface
// thread after the merge, beside link resolution.

namespace kx {

class Model;

// Returns the number of attachments filled. A pointer to a record the file
// does not have leaves the attachment as it is, without a message (as a
// source pointer to nothing does).
int ResolveMultimedia(Model& model);

} // namespace kx
