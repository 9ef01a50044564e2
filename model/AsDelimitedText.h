#pragma once
// One line of the export-all files for a person (23 values) or a family
// (14 values), joined by separator (";" when empty). Years and state codes
// that are "INVALID" are written as one blank. With quoted, a value that
// would break the line's columns is quoted (DelimitedField.h); the object
// dump writes them as they are. Reads the object only.

#include <string>
#include <string_view>

namespace kx {

class JInd;
class JFam;

std::string AsDelimitedText(const JInd& person, std::string_view separator, bool quoted = false);
std::string AsDelimitedText(const JFam& family, std::string_view separator, bool quoted = false);

} // namespace kx
