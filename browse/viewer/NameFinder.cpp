/*
 * Picks likely personal names out of free text. FindNames splits the text at whitespace and
 * control bytes and strips punctuation from each word. It gathers runs of capitalised or
 * all-capital words, letting "of" continue a run, and a word ending a sentence closes its run.
 * FormEntry splits each run into title, given names, surname part and suffix. Names whose given
 * names are in the exclusion list, read one per line by ParseExclusionList, are dropped, and
 * IndexLine formats what remains.
 */
#include "browse/viewer/NameFinder.h"

#include <algorithm>

namespace kx {

namespace {

bool InRange(unsigned char c, int low, int high) {
  return c >= low && c <= high;
}

// Sentence ends: ! ) . : ; ? ] }
bool IsEnd(char c) {
  return std::string_view("!).:;?]}").find(c) != std::string_view::npos;
}

// The printable marks except the comma; the sentence ends only when asked.
bool IsMark(char c, bool withEnds) {
  const auto u = static_cast<unsigned char>(c);
  // ASCII punctuation only: letters, digits and the comma (44) fall outside these ranges.
  const bool mark = InRange(u, 33, 43) || InRange(u, 45, 47) || InRange(u, 58, 64) ||
                    InRange(u, 91, 96) || InRange(u, 123, 126);
  return mark && (withEnds || !IsEnd(c));
}

// Removes c from both ends, as often as it is there.
std::string TrimChar(std::string w, char c) {
  // Every c is removed from both ends: ".a.." with '.' gives "a", and a word made only of c gives
  // empty.
  const auto first = w.find_first_not_of(c);
  if (first == std::string::npos) return {};
  const auto last = w.find_last_not_of(c);
  return w.substr(first, last - first + 1);
}

std::string Strip(std::string w, bool withEnds) {
  // Whichever end carries a mark is trimmed, along with the same mark at the other end, until
  // neither end has one: "\"Smith\"" gives Smith.
  while (!w.empty()) {
    if (IsMark(w.front(), withEnds))
      w = TrimChar(w, w.front());
    else if (IsMark(w.back(), withEnds))
      w = TrimChar(w, w.back());
    else
      break;
  }
  return w;
}

std::string Trim(std::string_view w) {
  const auto first = w.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const auto last = w.find_last_not_of(' ');
  return std::string(w.substr(first, last - first + 1));
}

bool IsUpper(char c) {
  return c >= 'A' && c <= 'Z';
}
bool IsLower(char c) {
  return c >= 'a' && c <= 'z';
}

bool IsNameWord(const std::string& w) {
  // The caller passes a non-empty word. Digits disqualify it; "Smith" and "SMITH" pass, "McDonald"
  // does not.
  if (std::any_of(w.begin(), w.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
  const bool capitalised = IsUpper(w.front()) && std::none_of(w.begin() + 1, w.end(), IsUpper);
  const bool allUpper =
      std::any_of(w.begin(), w.end(), IsUpper) && std::none_of(w.begin(), w.end(), IsLower);
  return capitalised || allUpper;
}

bool OneOf(const std::string& w, std::initializer_list<std::string_view> words) {
  return std::find(words.begin(), words.end(), w) != words.end();
}

bool IsTitle(const std::string& w) {
  return OneOf(w, {"Mr.", "Mrs.", "Ms.", "Dr.", "Rev.", "Fr.", "Sr."});
}

std::string Cleaned(const std::string& w) {
  return Strip(TrimChar(w, ','), true);
}

// A one-word run becomes given names only. Otherwise each word is sorted in turn, the last word
// becomes the surname unless it is a title, suffix or particle, and the other words become given
// names; {"Dr.", "John", "Smith"} gives title "Dr.", given " John", surname " Smith".
FoundName FormEntry(const std::vector<std::string>& words) {
  FoundName name;
  if (words.size() == 1) {
    name.GivenNames = Cleaned(words.front());
    name.AsFound = words.front();
    return name;
  }
  std::string full;
  for (std::size_t k = 0; k < words.size(); ++k) {
    const std::string& w = words[k];
    full += " " + w;
    if (IsTitle(w))
      name.Title = w;
    else if (OneOf(w, {"Sr.", "Jr.", "Esq.", "III", "IV"}))
      name.Suffix = w;
    else if (OneOf(w, {"of", "de", "von"}))
      name.SurnamePart += w + " ";
    else if (k + 1 == words.size())
      name.SurnamePart += " " + Cleaned(w);
    else
      name.GivenNames += " " + Cleaned(w);
  }
  // Joining with leading spaces and the "of " + " " surname pieces can leave double spaces, which
  // are collapsed to one.
  for (std::size_t at; (at = full.find("  ")) != std::string::npos;)
    full.erase(at, 1);
  name.AsFound = Trim(TrimChar(Trim(full), ','));
  return name;
}

} // namespace

bool NoCaseLess::operator()(const std::string& a, const std::string& b) const {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    // Only ASCII lower-case letters are folded.
    auto up = [](char c) { return IsLower(c) ? static_cast<char>(c - 'a' + 'A') : c; };
    return up(x) < up(y);
  });
}

std::vector<FoundName> FindNames(std::string_view text, const ExclusionList& excluded) {
  std::vector<FoundName> names;
  std::vector<std::string> pending;
  auto form = [&] {
    if (pending.empty()) return;
    names.push_back(FormEntry(pending));
    pending.clear();
  };
  std::size_t at = 0;
  while (at < text.size()) {
    // Every byte up to the space, control characters included, separates words.
    while (at < text.size() && static_cast<unsigned char>(text[at]) <= ' ')
      ++at;
    std::size_t end = at;
    while (end < text.size() && static_cast<unsigned char>(text[end]) > ' ')
      ++end;
    std::string w(text.substr(at, end - at));
    at = end;
    // A possessive is cut: "John's" becomes "John".
    if (w.size() >= 2 && w.compare(w.size() - 2, 2, "'s") == 0) w.resize(w.size() - 2);
    // Sentence ends are kept here so that the word can close its run below.
    w = Strip(w, false);
    if (w.empty()) continue;
    if (IsNameWord(w)) {
      // Titles such as "Dr." end in a full stop but do not close the run.
      if (!IsEnd(w.back()) || IsTitle(w)) {
        pending.push_back(w);
      } else {
        // "Smith." adds "Smith" and closes the name.
        pending.push_back(TrimChar(w, w.back()));
        form();
      }
    } else if (w == "of") {
      // "of" continues an open run and is ignored otherwise.
      if (!pending.empty()) pending.push_back(w);
    } else {
      form();
    }
  }
  form();
  std::erase_if(names,
                [&](const FoundName& name) { return excluded.contains(Trim(name.GivenNames)); });
  return names;
}

std::string IndexLine(const FoundName& name) {
  // Gives, for example, "John Smith // [Dr. John Smith]".
  return Trim(name.GivenNames) + " " + Trim(name.SurnamePart) + " // [" + name.AsFound + "]";
}

ExclusionList ParseExclusionList(std::string_view fileText) {
  ExclusionList words;
  std::size_t at = 0;
  // With <=, a last line without a newline is still read; a trailing newline gives an empty final
  // line, which is skipped.
  while (at <= fileText.size()) {
    std::size_t end = fileText.find('\n', at);
    if (end == std::string_view::npos) end = fileText.size();
    std::string line(fileText.substr(at, end - at));
    // CR LF files lose their CR here.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    line = Trim(line);
    if (!line.empty()) words.insert(line);
    at = end + 1;
  }
  return words;
}

} // namespace kx
