/*
 * Computes the Soundex code in one pass over the letters. The first letter is kept, and a digit is
 * added only when it is nonzero and differs from the code before it.
 */
#include "search/match/Soundex.h"

#include "search/match/TextRoutines.h"

namespace kx {

namespace {

bool IsLetter(char upper) {
  return upper >= 'A' && upper <= 'Z';
}

// '0' for vowels (they separate equal codes), ' ' for H and W (they do not).
char CodeOf(char upper) {
  static constexpr std::string_view codes = "01230120022455012623010202";
  //                                         ABCDEFGHIJKLMNOPQRSTUVWXYZ
  const char code = codes[upper - 'A'];
  return upper == 'H' || upper == 'W' ? ' ' : code;
}

} // namespace

std::string Soundex(std::string_view text) {
  std::string result;
  char previous = '0';
  for (char c : text) {
    const char upper = UpperChar(c);
    if (!IsLetter(upper)) continue;
    const char code = CodeOf(upper);
    if (result.empty()) {
      result += upper;
      // The first letter's own code becomes previous, so a next letter with the same code adds no
      // digit. H or W as the first letter leaves '0'.
      previous = code == ' ' ? '0' : code;
      continue;
    }
    // H and W do not update previous, so equal codes on both sides of them count once.
    if (code == ' ') continue;
    if (code != '0' && code != previous) {
      result += code;
      if (result.size() == SoundexLength) return result;
    }
    previous = code;
  }
  if (!result.empty()) result.resize(SoundexLength, '0');
  return result;
}

} // namespace kx
