#pragma once
// The date stamp of to-do items: year, month and day as decimal numbers
// without leading zeros, run together (5 March 2009 gives "200935").
// Pure; any thread.

#include <string>

namespace kx {

std::string ToDoStamp(int year, int month, int day);
// Today's stamp in local time.
std::string TodayStamp();

} // namespace kx
