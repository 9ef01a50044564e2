#pragma once
// MultimediaRecord: a level-0 multimedia record (0 @O1@ OBJE) that
// attachments point to (n OBJE @O1@). Link resolution copies its file,
// format, title and note references into every attachment that points to
// it, so that the rest of the program knows only attachments.

#include <string>
#include <vector>

namespace kx {

struct MultimediaRecord {
  int Line = 0; // where the record starts: of two with one ID the first wins
  std::string ID;
  std::string FileName;             // the first FILE
  std::string Format;               // its FORM
  std::string Title;                // the first TITL
  std::vector<std::string> NoteIDs; // NOTE (and shared note) pointers
};

} // namespace kx
