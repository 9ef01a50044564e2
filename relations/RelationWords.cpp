/*
 * Maps a sex code or a small count to the English words of the relationship texts. Each function
 * is a switch over a few fixed values with a computed fallback, so callers can build phrases by
 * joining a prefix, a cousin degree and a removal.
 */
#include "relations/RelationWords.h"

namespace kx {

std::string_view SexWord(char sex, std::string_view male, std::string_view female,
                         std::string_view neutral) {
  switch (sex) {
  case 'M':
    return male;
  case 'F':
    return female;
  case ' ':
  case '\0':
    return neutral;
  default:
    return {};
  }
}

std::string DirectLinePrefix(int level) {
  switch (level) {
  case 2:
    return "Grand";
  case 3:
    return "Great-grand";
  case 4:
    return "2nd Great-grand";
  case 5:
    return "3rd Great-grand";
  default:
    // Level 6 gives "4th Great-grand" (6 - 2). Levels 1 and below give an empty prefix.
    return level > 5 ? std::to_string(level - 2) + "th Great-grand" : std::string();
  }
}

std::string GreatPrefix(int removal) {
  switch (removal) {
  case 2:
    return "Great ";
  case 3:
    return "2nd Great ";
  case 4:
    return "3rd Great ";
  default:
    // Removal 5 gives "4th Great " (5 - 1). Removals 1 and below give nothing.
    return removal > 4 ? std::to_string(removal - 1) + "th Great " : std::string();
  }
}

std::string CousinDegree(int degree) {
  switch (degree) {
  case 1:
    return "1st cousin";
  case 2:
    return "2nd cousin";
  case 3:
    return "3rd cousin";
  default:
    return std::to_string(degree) + "th cousin";
  }
}

std::string Removal(int removal) {
  switch (removal) {
  case 0:
    return "";
  case 1:
    return " once removed";
  case 2:
    return " twice removed";
  default:
    // Removal 3 gives " 3 times removed".
    return " " + std::to_string(removal) + " times removed";
  }
}

} // namespace kx
