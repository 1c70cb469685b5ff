/*
 * Breaks a moment into local calendar fields with the reentrant localtime_r.
 */
#include "platform/calendar.h"

std::tm local_calendar_time(std::time_t moment) {
    std::tm local{};
    localtime_r(&moment, &local);
    return local;
}
