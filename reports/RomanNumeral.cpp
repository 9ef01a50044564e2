/*
 * Builds lower-case roman numerals greedily, taking the largest step that fits each time. For 14
 * it takes "x" and then "iv", giving "xiv"; large counts simply repeat "m".
 */
#include "reports/RomanNumeral.h"

namespace kx {

std::string LowerRoman(long long n) {
  static const struct {
    int value;
    const char* text;
  } kSteps[] = {{1000, "m"}, {900, "cm"}, {500, "d"}, {400, "cd"}, {100, "c"},
                {90, "xc"},  {50, "l"},   {40, "xl"}, {10, "x"},   {9, "ix"},
                {5, "v"},    {4, "iv"},   {1, "i"}};
  std::string text;
  for (const auto& step : kSteps)
    for (; n >= step.value; n -= step.value)
      text += step.text;
  return text;
}

} // namespace kx
