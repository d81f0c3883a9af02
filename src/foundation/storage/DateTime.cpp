/*
 * Keeps a date as one number, the milliseconds since 1970-01-01 00:00 on its own wall clock, and
 * works out the calendar fields from it on request. DaysFromCivil and CivilFromDays turn dates
 * into day counts and back; BrokenDown and WallSeconds build on them to convert between seconds
 * and std::tm. The time zone comes in only through UtcToLocalWall and LocalWallToUtc, which ask
 * engine::Clock. Divisions of values that may be negative round down, so times before 1970 land on
 * the right day.
 */
#include "foundation/storage/DateTime.h"

#include <cmath>
#include <ctime>

#include "engine/core/Clock.h"

namespace {

constexpr int64_t kMillisPerSecond = 1000;
constexpr int64_t kSecondsPerDay = 86400;

// C++ division rounds toward zero, so one is taken off when there is a remainder and the signs
// differ. With b = 86400, second -1 gives day -1 and remainder 86399, the last second of
// 1969-12-31.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
int64_t FloorMod(int64_t a, int64_t b) { return a - FloorDiv(a, b) * b; }

// std::tm counts years from 1900 and months from 0. tm_wday and tm_yday are left at 0, so the
// weekday has to come from DayOfWeek.
std::tm BrokenDown(int64_t wallSeconds) {
    std::tm t{};
    int y = 0, m = 0, d = 0;
    const int64_t days = FloorDiv(wallSeconds, kSecondsPerDay);
    const int64_t rest = FloorMod(wallSeconds, kSecondsPerDay);
    DateTime::CivilFromDays(days, y, m, d);
    t.tm_year = y - 1900;
    t.tm_mon = m - 1;
    t.tm_mday = d;
    t.tm_hour = static_cast<int>(rest / 3600);
    t.tm_min = static_cast<int>(rest / 60 % 60);
    t.tm_sec = static_cast<int>(rest % 60);
    return t;
}

// The inverse of BrokenDown, by arithmetic alone and with no time zone.
int64_t WallSeconds(const std::tm& t) {
    return DateTime::DaysFromCivil(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday) * kSecondsPerDay + t.tm_hour * 3600 +
           t.tm_min * 60 + t.tm_sec;
}

// UTC moment in milliseconds to the local wall-clock reading.
int64_t UtcToLocalWall(int64_t utcMillis) {
    // The clock converts whole seconds, so the milliseconds are split off and added back. They
    // stay in 0..999 before 1970 as well: -1 ms is second -1 plus 999 ms.
    const int64_t secs = FloorDiv(utcMillis, kMillisPerSecond);
    return WallSeconds(engine::Clock::ToLocal(secs)) * kMillisPerSecond + FloorMod(utcMillis, kMillisPerSecond);
}

// Local wall-clock reading to the UTC moment; a reading in a skipped hour moves forward, as mktime does.
int64_t LocalWallToUtc(int64_t wallMillis) {
    const int64_t secs = FloorDiv(wallMillis, kMillisPerSecond);
    return engine::Clock::FromLocal(BrokenDown(secs)) * kMillisPerSecond + FloorMod(wallMillis, kMillisPerSecond);
}

}  // namespace

int64_t DateTime::DaysFromCivil(int year, int month, int day) {
    // Howard Hinnant's algorithm.
    const int64_t y = static_cast<int64_t>(year) - (month <= 2);
    // Years start in March here, which puts the leap day last; January and February count to the
    // year before. An era is 400 years, or 146097 days. For 1970-01-01: y = 1969, era = 4, yoe =
    // 369, doy = 306, doe = 135080, and 4 * 146097 + 135080 - 719468 = 0.
    const int64_t era = FloorDiv(y, 400);
    const int64_t yoe = y - era * 400;
    const int64_t mp = (month + 9) % 12;
    // (153 * mp + 2) / 5 is the number of days before month mp, with March as 0: 0, 31, 61, 92 and
    // so on.
    const int64_t doy = (153 * mp + 2) / 5 + day - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void DateTime::CivilFromDays(int64_t days, int& year, int& month, int& day) {
    const int64_t z = days + 719468;
    const int64_t era = FloorDiv(z, 146097);
    const int64_t doe = z - era * 146097;
    // The corrections take out the leap days, so that dividing by 365 gives the year of the era.
    // Day 0 has doe = 135080: (135080 - 92 + 3 - 0) / 365 = 369, then doy = 306 and mp = 10, which
    // is 1 January 1970.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

// The fields are summed without a range check, so they carry over: hour 24 is midnight of the next
// day, and 31 April is 1 May.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, Kind kind)
    : m_wallMillis((DaysFromCivil(year, month, day) * kSecondsPerDay + hour * 3600 + minute * 60 + second) *
                   kMillisPerSecond),
      m_kind(kind) {}

DateTime DateTime::FromWallMillis(int64_t wallMillis, Kind kind) {
    DateTime d;
    d.m_wallMillis = wallMillis;
    d.m_kind = kind;
    return d;
}

DateTime DateTime::UtcNow() { return FromWallMillis(engine::Clock::NowMillis(), Kind::Utc); }
DateTime DateTime::Now() { return FromWallMillis(UtcToLocalWall(engine::Clock::NowMillis()), Kind::Local); }
DateTime DateTime::Today() { return Now().Date(); }

// A Utc value comes back unchanged, so converting twice does not shift it twice.
DateTime DateTime::ToUniversalTime() const {
    if (m_kind == Kind::Utc) return *this;
    return FromWallMillis(LocalWallToUtc(m_wallMillis), Kind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (m_kind == Kind::Local) return *this;
    return FromWallMillis(UtcToLocalWall(m_wallMillis), Kind::Local);
}

DateTime DateTime::Date() const {
    const int64_t dayMillis = kSecondsPerDay * kMillisPerSecond;
    // Rounding down gives the start of the day before 1970 too: -1 ms becomes -86400000, midnight
    // of 1969-12-31.
    return FromWallMillis(FloorDiv(m_wallMillis, dayMillis) * dayMillis, m_kind);
}

DateTime DateTime::AddSeconds(double seconds) const {
    // Rounds to the nearest millisecond instead of cutting off: 1.2346 seconds adds 1235 ms.
    return FromWallMillis(m_wallMillis + static_cast<int64_t>(std::llround(seconds * 1000.0)), m_kind);
}

DateTime DateTime::AddDays(int days) const {
    return FromWallMillis(m_wallMillis + static_cast<int64_t>(days) * kSecondsPerDay * kMillisPerSecond, m_kind);
}

int DateTime::Year() const { return BrokenDown(FloorDiv(m_wallMillis, kMillisPerSecond)).tm_year + 1900; }
int DateTime::Month() const { return BrokenDown(FloorDiv(m_wallMillis, kMillisPerSecond)).tm_mon + 1; }
int DateTime::Day() const { return BrokenDown(FloorDiv(m_wallMillis, kMillisPerSecond)).tm_mday; }
int DateTime::Hour() const { return BrokenDown(FloorDiv(m_wallMillis, kMillisPerSecond)).tm_hour; }
int DateTime::Minute() const { return BrokenDown(FloorDiv(m_wallMillis, kMillisPerSecond)).tm_min; }
int DateTime::Second() const { return BrokenDown(FloorDiv(m_wallMillis, kMillisPerSecond)).tm_sec; }

int DateTime::DayOfWeek() const {
    const int64_t days = FloorDiv(m_wallMillis, kSecondsPerDay * kMillisPerSecond);
    // Adding 4 makes day 0 a 4, with Sunday as 0; day -1 gives 3, a Wednesday.
    return static_cast<int>(FloorMod(days + 4, 7));  // 1970-01-01 was a Thursday
}
