#include "gedcom/NormalizeDate.h"

#include <chrono>

#include "gedcom/YearRange.h"
#include "search/match/TextRoutines.h"

namespace kx {

namespace {

constexpr std::string_view kCutCharacters = "/\\-?().,;";

int YearValue(std::string_view year) {
  return (year[0] - '0') * 1000 + (year[1] - '0') * 100 + (year[2] - '0') * 10 + (year[3] - '0');
}

// The clock is read at most once per date, and only when a year candidate
// needs it.
class YearNow {
public:
  explicit YearNow(int given) : year_(given) {}
  int Get() {
    if (year_ == 0) year_ = CurrentCalendarYear();
    return year_;
  }

private:
  int year_;
};

// The first piece of word cut at cut (trimmed, empty pieces dropped) that
// is a year; empty when none is.
std::string_view FirstYearPiece(std::string_view word, char cut) {
  while (!word.empty()) {
    const std::size_t at = word.find(cut);
    const std::string_view piece = Trim(word.substr(0, at));
    if (IsYear(piece)) return piece;
    if (at == std::string_view::npos) break;
    word.remove_prefix(at + 1);
  }
  return {};
}

// The year of one word, or empty. A word longer than four characters is
// cut at each separator in turn; a year cut out of it is taken even when
// it lies after the current year (1/1/2999 gives 2999).
std::string_view YearOfWord(std::string_view word, YearNow& now) {
  if (word.size() == 4) return IsYear(word) && YearValue(word) <= now.Get() ? word : "";
  for (char cut : kCutCharacters) {
    if (word.find(cut) == std::string_view::npos) continue;
    const std::string_view piece = FirstYearPiece(word, cut);
    if (!piece.empty()) return piece;
  }
  return IsYear(word) && YearValue(word) <= now.Get() ? word : "";
}

} // namespace

bool IsYear(std::string_view text) {
  if (text.size() != 4) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  const int value = YearValue(text);
  return value >= 501 && value <= 2999;
}

KString NormalizeDate(std::string_view dateText, YearRange& years, int currentYear) {
  YearNow now(currentYear);
  while (!dateText.empty()) {
    const std::size_t at = dateText.find(' ');
    const std::string_view word = Trim(dateText.substr(0, at));
    if (word.size() > 3) {
      const std::string_view year = YearOfWord(word, now);
      if (!year.empty()) {
        years.Widen(year);
        return KString(year);
      }
    }
    if (at == std::string_view::npos) break;
    dateText.remove_prefix(at + 1);
  }
  return KString("INVALID");
}

int CurrentCalendarYear() {
  using namespace std::chrono;
  const year_month_day today{floor<days>(system_clock::now())};
  return static_cast<int>(today.year());
}

} // namespace kx
