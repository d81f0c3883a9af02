/*
 * Reads the system clock, or a fixed time while one is set, and converts between UTC seconds and
 * the local calendar through the C library's current time zone.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <cstdlib>

namespace engine {

int64_t Clock::NowMillis() {
    if (s_fixed) return *s_fixed;
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::tm Clock::ToLocal(int64_t unixSeconds) {
    std::tm out{};
    const std::time_t t = static_cast<std::time_t>(unixSeconds);
    localtime_r(&t, &out);
    return out;
}

int64_t Clock::UtcOffsetSeconds(int64_t unixSeconds) { return ToLocal(unixSeconds).tm_gmtoff; }

int64_t Clock::FromLocal(std::tm local) {
    // Lets mktime work out whether summer time applies on that date, whatever the caller's struct
    // says.
    local.tm_isdst = -1;
    return static_cast<int64_t>(std::mktime(&local));
}

void Clock::SetNowForTests(std::optional<int64_t> unixMillis) { s_fixed = unixMillis; }

void Clock::AdvanceForTests(int64_t millis) {
    // Freezes the clock at the present moment first if it was running.
    if (!s_fixed) s_fixed = NowMillis();
    *s_fixed += millis;
}

void Clock::SetTimeZoneForTests(const std::string& tz) {
    if (tz.empty())
        unsetenv("TZ");
    else
        setenv("TZ", tz.c_str(), 1);
    tzset();
}

}  // namespace engine
