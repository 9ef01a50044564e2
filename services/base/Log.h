#pragma once
// The program's debug log as free functions on DebugLog::Instance().
// Levels: 0 off, 1 quiet, 2 medium, 3 verbose. User-interface thread.

#include <string>
#include <string_view>

#include "services/base/DebugLog.h"
#include "services/base/FrontEnd.h"

namespace kx {

void Log(int level, std::string_view message);
bool OpenLog(bool append, FrontEnd& frontEnd);
void CloseLog();
int LogLevel();
void SetLogLevel(int level);
bool LogOpen();
const std::string& LogPath();

} // namespace kx
