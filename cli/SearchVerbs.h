#pragma once
// The find, text and list verbs of kinvex-cli: Find People, the text search
// and the lists of the results view over a loaded file. Each prints one
// line per person, object or row on out and its failures on err; exit
// statuses: 0 done, 1 no criteria or the file was refused (or the list's
// background work did not complete), 2 a usage error.
//
// User-interface thread of the caller.

#include <ostream>
#include <string>
#include <vector>

namespace kx {

struct VerbOptions;

struct FindOptions {
  // "Field=Value" pairs naming fields of SearchRequest.
  std::vector<std::string> Criteria;
  // With Scope=Tree: the person at the top of tree list 1.
  std::string RootId;
  // Print the search's own time on err.
  bool Time = false;
};

// Runs a search (New Search unless Scope says otherwise) and prints the ID
// of every person whose InResults is set, in Individuals order. No
// criterion: "No search criteria was entered." on err and status 1; a bad
// field or value: a line naming it on err and status 2 (the file is not
// read then).
int RunFind(const VerbOptions& options, const FindOptions& find, std::ostream& out,
            std::ostream& err);

// target "notes", "sources" or "citations": prints the ID of every object
// the text search finds, in the order of the list searched.
int RunText(const VerbOptions& options, const std::string& target, const std::string& pattern,
            std::ostream& out, std::ostream& err);

// list "names", "roots", "surnames" or "places": prints the rows the
// results view shows for that list, each row's cells (the caption first)
// joined by TAB, in the view's initial order.
int RunList(const VerbOptions& options, const std::string& list, std::ostream& out,
            std::ostream& err);

} // namespace kx
