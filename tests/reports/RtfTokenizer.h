#pragma once
// A strict RTF reader of the tests' own, stricter than word processors:
// one outer group, balanced braces, control words of lower-case letters with
// an optional signed number, "\'hh" with two hex digits, "\uN" with N a
// signed 16-bit number followed by its one fallback character, only the
// control symbols the reports use, no raw byte above 127 and no control
// byte but CR and LF. Check gives the first fault, or "" for a sound file,
// and the document's text as UTF-8 (control words dropped, escapes decoded).
#include <string>
#include <string_view>

namespace kx::test {

struct RtfCheck {
  std::string fault;
  std::string text;
};

RtfCheck CheckRtf(std::string_view document);

} // namespace kx::test
