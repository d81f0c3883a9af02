#pragma once
// The wall clock and the local calendar, read through one seam that tests can set.
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>

namespace engine {

class Clock {
public:
    // Milliseconds and seconds since 1970 (UTC).
    static int64_t NowMillis();
    static int64_t NowSeconds() { return FloorDiv(NowMillis(), 1000); }
    // Local calendar for a moment, in the current time zone.
    static std::tm ToLocal(int64_t unixSeconds);
    static std::tm NowLocal() { return ToLocal(NowSeconds()); }
    // Local time minus UTC, in seconds, at that moment.
    static int64_t UtcOffsetSeconds(int64_t unixSeconds);
    // Seconds since 1970 of a local calendar moment (mktime semantics).
    static int64_t FromLocal(std::tm local);

    // Test seam: a fixed "now" (nullopt returns to the real clock), moving it, and the time zone
    // by its TZ name ("Europe/Berlin", "UTC", "EST5EDT").
    static void SetNowForTests(std::optional<int64_t> unixMillis);
    static void AdvanceForTests(int64_t millis);
    static void SetTimeZoneForTests(const std::string& tz);

private:
    static int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
    static inline std::optional<int64_t> s_fixed;
};

}  // namespace engine
