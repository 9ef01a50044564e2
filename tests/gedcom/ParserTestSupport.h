#pragma once
// Record groups for the parser tests, read from GEDCOM text the way the
// file reader reads them, and a parse thread set up for one test.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "gedcom/GedcomReader.h"
#include "gedcom/TParseThread.h"
#include "gedcom/YearRange.h"
#include "model/JGEDList.h"
#include "tests/support/RecordingFrontEnd.h"

namespace kx::parsertest {

// One group per level-0 line of text (lines separated by "\n"); the first
// line is file line firstLine.
inline std::vector<std::unique_ptr<JGEDList>> ReadGroups(std::string_view text, int firstLine = 1) {
  test::RecordingFrontEnd frontEnd;
  GedcomReader reader(frontEnd);
  std::vector<std::unique_ptr<JGEDList>> groups;
  int number = firstLine;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (line.empty()) continue;
    if (line.front() == '0' || groups.empty()) groups.push_back(std::make_unique<JGEDList>());
    reader.LineNumber = number++;
    reader.ParseLine(line, *groups.back());
  }
  return groups;
}

inline std::unique_ptr<JGEDList> ReadGroup(std::string_view text, int firstLine = 1) {
  auto groups = ReadGroups(text, firstLine);
  return groups.empty() ? std::make_unique<JGEDList>() : std::move(groups.front());
}

// A log line without its "hh:nn:ss.zzz: " time stamp.
inline std::string WithoutTime(const std::string& line) {
  constexpr std::size_t kStamp = 14;
  return line.size() < kStamp ? line : line.substr(kStamp);
}

inline std::vector<std::string> LogTexts(const TParseThread& thread) {
  std::vector<std::string> texts;
  for (const std::string& line : thread.ThreadLogLines)
    texts.push_back(WithoutTime(line));
  return texts;
}

// A thread for tests: CONC and CONT separators of the default settings,
// the year 2024, log level as given.
struct ThreadSetup {
  explicit ThreadSetup(int logLevel = 0, std::string conc = "", std::string cont = "\r\n")
      : thread(0, years, ParseOptions{std::move(conc), std::move(cont), logLevel, 2024}) {}

  YearRange years;
  TParseThread thread;
};

} // namespace kx::parsertest
