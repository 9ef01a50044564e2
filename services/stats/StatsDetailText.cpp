/*
 * Builds the tab-separated, CRLF-ended text of the Statistics window from an RStats, along with
 * the number formats it uses. FormatCount rounds a value and groups its digits; FormatKilobytes
 * shows bytes as kilobytes with at most one decimal. InfoFormDetailText adds the process memory
 * usage, and InfoFormClipboardText puts a heading in front of that text.
 */
#include "services/stats/StatsDetailText.h"

#include "search/match/TextRoutines.h"
#include "services/stats/RStats.h"

#include <cmath>
#include <exception>

namespace kx {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

// A separator goes before digit i whenever the digits left from i are a multiple of three: 1234567
// with ',' gives "1,234,567", and 999 gives "999".
std::string Grouped(unsigned long long value, char thousands) {
  std::string digits = std::to_string(value);
  std::string text;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) text += thousands;
    text += digits[i];
  }
  return text;
}

void AddLine(std::string& text, std::string_view label, std::string_view value) {
  text.append(label).append("\t").append(value).append(kLineEnd);
}

// Only '/' counts as a separator; with none, the whole path is returned.
std::string FileNameOnly(std::string_view path) {
  const std::size_t slash = path.find_last_of('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

} // namespace

std::string FormatCount(double value, const NumberFormat& format) {
  // std::round rounds halves away from zero, and the magnitude is grouped before any sign is
  // added: -1234.6 gives "-1,235". -0.4 rounds to -0.0, which is not below zero, so it prints "0".
  const double rounded = std::round(value);
  const std::string digits =
      Grouped(static_cast<unsigned long long>(std::fabs(rounded)), format.Thousands);
  return rounded < 0 ? "-" + digits : digits;
}

std::string FormatKilobytes(std::int64_t bytes, const NumberFormat& format) {
  // The value is rounded to tenths of a kilobyte. 1536 bytes gives 15 tenths, so "1.5 K" with '.'
  // as the decimal sign; 2048 gives 20 tenths, so "2 K" with no decimal.
  const long long tenths = std::llround(static_cast<double>(bytes) * 10.0 / 1024.0);
  std::string text = Grouped(static_cast<unsigned long long>(tenths / 10), format.Thousands);
  if (tenths % 10 != 0) text.append(1, format.Decimal).append(std::to_string(tenths % 10));
  return text + " K";
}

std::string StatsDetailText(const RStats& stats, std::string_view fileName,
                            std::optional<std::int64_t> memoryBytes, const NumberFormat& format) {
  auto count = [&format](float value) { return FormatCount(value, format); };
  std::string text;
  AddLine(text, "File name   :", FileNameOnly(fileName));
  AddLine(text, "Created by  :", stats.CreatedBy);
  AddLine(text, "        on  :", stats.CreatedOn);
  // The GEDCOM line appears only when the header gave a version.
  if (!stats.GedcomVersion.empty()) AddLine(text, "GEDCOM      :", stats.GedcomVersion);
  text += kLineEnd;
  AddLine(text, "Individuals :", count(stats.PersonCount));
  AddLine(text, "   Males    :", count(stats.MaleCount));
  AddLine(text, "   Females  :", count(stats.FemaleCount));
  AddLine(text, "   Unknown  :", count(stats.UnknownSexCount));
  AddLine(text, "Families    :", count(stats.FamilyCount));
  AddLine(text, "Roots       :", count(stats.RootCount));
  AddLine(text, "Notes       :", count(stats.NoteCount));
  AddLine(text, "Sources     :", count(stats.SourceCount));
  text += kLineEnd;
  AddLine(text, "Tags set    :", count(stats.TaggedCount));
  AddLine(text, "Watches set :", count(stats.WatchedCount));
  AddLine(text, "Srch Results:", count(stats.ResultCount));
  text += kLineEnd;
  AddLine(text, "Low Year    :", stats.EarliestYear);
  AddLine(text, "High Year   :", stats.LatestYear);
  text += kLineEnd;
  AddLine(text, "Tree Count  :", count(stats.TreeCount));
  AddLine(text, "Tree Depth  :", count(stats.TreeDepthMax));
  AddLine(text, "Tree 2 Count:", count(stats.Tree2Count));
  AddLine(text, "Tree 2 Depth:", count(stats.Tree2DepthMax));
  // The label has an empty value, and the kilobytes follow on a line of their own.
  if (memoryBytes) {
    AddLine(text, "Current Memory Usage:", "");
    text.append(FormatKilobytes(*memoryBytes, format)).append(kLineEnd);
  }
  text += kLineEnd;
  text.append("See Surname Distribution and Find Roots for additional statistics.")
      .append(kLineEnd);
  return text;
}

std::string InfoFormDetailText(const RStats& stats, std::string_view fileName,
                               const NumberFormat& format) {
  std::int64_t memory = 0;
  // If the memory query throws, memory stays 0, so the text still carries a memory line.
  try {
    memory = ProcessMemoryUsage();
  } catch (const std::exception&) {
    // The window still shows everything else.
  }
  return StatsDetailText(stats, fileName, memory, format);
}

// The clipboard copy carries a "Statistics" heading and a blank line before the detail text.
std::string InfoFormClipboardText(std::string_view detailText) {
  return "Statistics\r\n\r\n" + std::string(detailText);
}

} // namespace kx
