#pragma once
// The people behind the rows of the results view's text lists: those who
// use a note, a source or a citation found by the text search (from the
// open file's UsedByIndex), and the bearers of a surname of the surname
// distribution. "&Tag Individuals" tags them; a double click on a surname
// lists them in the viewer.
//
// Reads the model and the rows as they are; user-interface thread only.

#include <string>
#include <string_view>
#include <vector>

#include "model/SurnameForDisplay.h"

namespace kx {

class JInd;
class Model;
class ResultsState;
class UsedByIndex;

// Everyone whose trimmed surname is the trimmed caption ("<none>": no
// surname), in the order of Individuals. Case is ignored, as the
// distribution counts spellings that differ only in case as one surname.
std::vector<JInd*> PeopleOfSurname(const Model& model, std::string_view caption);

// The surname list's lines, sorted without regard to case: given names,
// surname, " [" ID "] (" birth year "-" death year ")", a missing year
// left out.
struct PersonLine {
  std::string Text;
  JInd* Person;
};
std::vector<PersonLine> SurnameListLines(const std::vector<JInd*>& people, SurnameCase names);

// The people of the rows given (a person may come more than once):
// notes' and sources' users, the holders of a citation, the bearers of a
// surname. Available is false for the place distribution, which has no
// people to give.
struct TextRowsPeople {
  std::vector<JInd*> People;
  bool Available = true;
};
TextRowsPeople PeopleOfTextRows(const ResultsState& rows, const std::vector<int>& selected,
                                const UsedByIndex& usedBy, const Model& model);

} // namespace kx
