#pragma once
// UsedByIndex: who uses each note, source and citation of a file, made in
// one pass over the people, so that showing a record does not walk every
// person again. Lists keep the order of Individuals (the placeholder left
// out), each person once.
//
// A person uses
// - a note on himself, on one of his events or attachments, on one of his
//   spouse families, or on an event or attachment of one of them;
// - a citation on himself, on one of his events, on an event of one of his
//   spouse families, or on one of his spouse families;
// - a source when he uses one of its citations (by the citation's SourceID,
//   case ignored, so an unresolved source is still found).
// For a source the index also keeps the citation lines of its "Citations"
// tab: per person, his citations of it, then his events', his spouse
// families' events' and his spouse families' own.
//
// Built from a Model that does not change afterwards; pointers into it stay
// valid until the file is closed. Build on any thread, read on one.

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "model/SurnameForDisplay.h"

namespace kx {

class JInd;
class JSourCite;
class Model;

class UsedByIndex {
public:
  struct CitationUse {
    JSourCite* Citation;
    JInd* Person;
  };

  explicit UsedByIndex(const Model& model);

  const std::vector<JInd*>& NoteUsers(std::string_view noteId) const;
  const std::vector<JInd*>& SourceUsers(std::string_view sourceId) const;
  const std::vector<JInd*>& CitationUsers(const JSourCite& citation) const;
  const std::vector<CitationUse>& SourceCitations(std::string_view sourceId) const;

private:
  static std::string Key(std::string_view id);

  std::unordered_map<std::string, std::vector<JInd*>> notes_, sources_;
  std::unordered_map<const JSourCite*, std::vector<JInd*>> citations_;
  std::unordered_map<std::string, std::vector<CitationUse>> sourceCitations_;
};

// A "Used By" line: given names, surname (in the case of "UpperDsp") and " [" ID "]".
std::string UsedByLine(const JInd& person, SurnameCase names = SurnameCase::AsWritten);

} // namespace kx
