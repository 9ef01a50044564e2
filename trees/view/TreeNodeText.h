#pragma once
// How one tree node looks: its text, its state picture, its colour code
// and the watch alerts its person raises. Pure functions over the model;
// the surname is printed in the case the caller takes from "UpperDsp".

#include <string>
#include <vector>

#include "model/JColorCode.h"
#include "model/SurnameForDisplay.h"

namespace kx {

class JInd;

// Given names, surname, " (" ID ")" and, with dates, " " birth "-" death
// where a missing year ("INVALID") is a blank.
std::string TreeNodeText(const JInd& person, bool withDates,
                         SurnameCase names = SurnameCase::AsWritten);
// The given names and surname with the ID in parentheses, no years.
std::string TreeNodeName(const JInd& person, SurnameCase names = SurnameCase::AsWritten);
// Index into the state pictures (3, 4, 5, 6, 8, 13, 14).
int TreeStatePicture(const JInd& person);
// The colour code to draw with, or nullptr for code 0, a negative code or
// one past the table (a marker file may hold any number).
const JColorCode* TreeColorCode(const std::vector<JColorCode>& codes, int code);

// The alerts of one node of person in tree "" or " 2" (suffix), appended
// to alerts: his own when watched, then (spouseWatch) each watched spouse.
void AppendWatchAlerts(const JInd& person, const std::string& suffix, bool spouseWatch,
                       std::vector<std::string>& alerts);

} // namespace kx
