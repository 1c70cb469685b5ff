// The calendar's date and time of a moment, in the user's time zone. platform/posix/ holds the
// POSIX form (thread-safe, unlike std::localtime).
#pragma once
#include <ctime>

std::tm local_calendar_time(std::time_t moment);
