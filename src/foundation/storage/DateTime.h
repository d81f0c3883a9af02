#pragma once
// A calendar date and time as the clock reads it: its own wall-clock reading plus whether that reading
// is UTC, local or unspecified. Conversions between UTC and local go through the engine clock's time
// zone, so tests that move the clock or the zone move these too.
#include <compare>
#include <cstdint>

class DateTime {
public:
    enum class Kind { Unspecified = 0, Utc = 1, Local = 2 };

    DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             Kind kind = Kind::Unspecified);

    static DateTime Now();     // local
    static DateTime UtcNow();
    static DateTime Today();   // local midnight
    // A reading of `wallMillis` milliseconds after 1970-01-01 00:00 on its own clock.
    static DateTime FromWallMillis(int64_t wallMillis, Kind kind);

    // Unspecified counts as local here (and as UTC in ToLocalTime), as the platform's dates do.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;
    DateTime Date() const;  // midnight of the same day, same kind

    DateTime AddSeconds(double seconds) const;
    DateTime AddDays(int days) const;

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int DayOfWeek() const;  // 0 Sunday .. 6 Saturday
    Kind kind() const { return m_kind; }
    int64_t wallMillis() const { return m_wallMillis; }

    // Readings compare as readings; the kind is not part of equality.
    bool operator==(const DateTime& o) const { return m_wallMillis == o.m_wallMillis; }
    auto operator<=>(const DateTime& o) const { return m_wallMillis <=> o.m_wallMillis; }
    // Difference of the readings in seconds.
    double operator-(const DateTime& o) const { return static_cast<double>(m_wallMillis - o.m_wallMillis) / 1000.0; }

    // Days since 1970-01-01 of a proleptic Gregorian date, and back.
    static int64_t DaysFromCivil(int year, int month, int day);
    static void CivilFromDays(int64_t days, int& year, int& month, int& day);

private:
    int64_t m_wallMillis = 0;
    Kind m_kind = Kind::Unspecified;
};
