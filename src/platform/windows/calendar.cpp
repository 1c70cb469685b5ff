/*
 * Breaks a moment into calendar fields, in local time or in UTC.
 */
#include "platform/calendar.h"

std::tm local_calendar_time(std::time_t moment) {
    std::tm local{};
    localtime_s(&local, &moment);
    return local;
}

std::tm utc_calendar_time(std::time_t moment) {
    std::tm utc{};
    gmtime_s(&utc, &moment);
    return utc;
}
