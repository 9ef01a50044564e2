#pragma once
// Splitting a GEDCOM NAME value "given /surname/ suffix". Pure function,
// any thread.

#include <string>
#include <string_view>

namespace kx {

struct NameParts {
  std::string Given;   // trimmed, every "\" turned into "/"
  std::string Surname; // trimmed
  std::string Suffix;  // trimmed, from at most 30 characters after the surname
};

// The given names are the text before the first "/", the surname the text
// up to the next "/", the suffix what follows. Without "/" the whole value
// is the given names; with a single "/" the text after it is the surname.
NameParts SplitName(std::string_view value);

} // namespace kx
