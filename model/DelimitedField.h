#pragma once
// One value of a delimited export line, made safe for spreadsheets: a value
// that holds the delimiter, a line break (CR or LF) or begins with a double
// quote is written between double quotes with its inner quotes doubled, so
// that it stays in its own column and on its own row. Every other value is
// written as it is. An empty delimiter is never looked for. Pure.

#include <string>
#include <string_view>

namespace kx {

// Whether value needs the quotes.
bool NeedsQuotes(std::string_view value, std::string_view delimiter);
// Appends value, quoted when it needs it, to line.
void AppendDelimitedField(std::string& line, std::string_view value, std::string_view delimiter);
std::string DelimitedField(std::string_view value, std::string_view delimiter);

} // namespace kx
