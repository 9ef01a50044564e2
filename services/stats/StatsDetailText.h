#pragma once
// The detail text of the statistics window (TInfoForm): one labelled line
// per figure of RStats, TAB after each label, CR LF after each line, a blank
// line between the groups. Numbers are written whole with the user's
// thousands separator. Pure functions, any thread.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kx {

struct RStats;

struct NumberFormat {
  char Thousands = ',';
  char Decimal = '.';
};

// Rounded to a whole number, thousands grouped: 1234567 -> "1,234,567".
std::string FormatCount(double value, const NumberFormat& format = {});
// bytes / 1024 with at most one decimal and " K": 1536 -> "1.5 K",
// 12582912 -> "12,288 K".
std::string FormatKilobytes(std::int64_t bytes, const NumberFormat& format = {});

// fileName may carry its folder, which is left out. memoryBytes: the
// working-set size for "Current Memory Usage:"; without it that line and
// its value line are left out (the blank line after them stays).
std::string StatsDetailText(const RStats& stats, std::string_view fileName,
                            std::optional<std::int64_t> memoryBytes,
                            const NumberFormat& format = {});
// The text the window shows: with this process's working-set size (0 when
// it cannot be read).
std::string InfoFormDetailText(const RStats& stats, std::string_view fileName,
                               const NumberFormat& format = {});
// What "&Copy" puts on the clipboard: the heading "Statistics", two CR LF
// and the detail text.
std::string InfoFormClipboardText(std::string_view detailText);

} // namespace kx
