/*
 * Forwards each free function to the single DebugLog::Instance(), so every caller shares one log
 * file, path and level without holding the object.
 */
#include "services/base/Log.h"

namespace kx {

void Log(int level, std::string_view message) {
  DebugLog::Instance().Log(level, message);
}
bool OpenLog(bool append, FrontEnd& frontEnd) {
  return DebugLog::Instance().OpenLog(append, frontEnd);
}
void CloseLog() {
  DebugLog::Instance().CloseLog();
}
int LogLevel() {
  return DebugLog::Instance().LogLevel();
}
void SetLogLevel(int level) {
  DebugLog::Instance().SetLogLevel(level);
}
bool LogOpen() {
  return DebugLog::Instance().LogOpen();
}
const std::string& LogPath() {
  return DebugLog::Instance().LogPath();
}

} // namespace kx
