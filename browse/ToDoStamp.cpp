/*
 * Builds to-do date stamps by running year, month and day together as unpadded decimals; today's
 * stamp comes from local time.
 */
#include "browse/ToDoStamp.h"

#include <ctime>

namespace kx {

std::string ToDoStamp(int year, int month, int day) {
  return std::to_string(year) + std::to_string(month) + std::to_string(day);
}

std::string TodayStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return ToDoStamp(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

} // namespace kx
