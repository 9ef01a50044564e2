/*
 * Quotes a delimited value only when NeedsQuotes finds a leading double quote, a CR or LF, or the
 * delimiter in it.
 */
#include "model/DelimitedField.h"

namespace kx {

bool NeedsQuotes(std::string_view value, std::string_view delimiter) {
  if (!value.empty() && value.front() == '"') return true;
  if (value.find_first_of("\r\n") != std::string_view::npos) return true;
  return !delimiter.empty() && value.find(delimiter) != std::string_view::npos;
}

void AppendDelimitedField(std::string& line, std::string_view value, std::string_view delimiter) {
  if (!NeedsQuotes(value, delimiter)) {
    line.append(value);
    return;
  }
  // With delimiter ",", the value a,"b" becomes "a,""b""".
  line.push_back('"');
  for (char c : value) {
    if (c == '"') line.push_back('"');
    line.push_back(c);
  }
  line.push_back('"');
}

std::string DelimitedField(std::string_view value, std::string_view delimiter) {
  std::string field;
  AppendDelimitedField(field, value, delimiter);
  return field;
}

} // namespace kx
