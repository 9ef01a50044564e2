/*
 * Gives the default TimeOfDay: the current local time formatted as hh:mm:ss with strftime.
 */
#include "gedcom/session/FileSessionObserver.h"

#include <ctime>

namespace kx {

std::string FileSessionObserver::TimeOfDay() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[16];
  std::strftime(text, sizeof text, "%H:%M:%S", &local);
  return text;
}

} // namespace kx
