/*
 * Checks the static Utils helpers against worked values: number encoding, version parsing,
 * weighted picks, time conversion, curve points, array search and canvas size. Several of them
 * read engine-wide state such as the time zone, the clock, the random seed, the screen and the
 * scene. Tests therefore set that state before calling, and the time and canvas tests put it back
 * afterwards.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/core/Random.h"
#include "foundation/storage/Utils.h"

namespace {
// Holds a time zone for one scope. The destructor also clears the fixed clock, so a test may call
// SetNowForTests without a cleanup of its own, even if it leaves early.
struct ZoneGuard {
    explicit ZoneGuard(const char* tz) { engine::Clock::SetTimeZoneForTests(tz); }
    ~ZoneGuard() {
        engine::Clock::SetTimeZoneForTests("");
        engine::Clock::SetNowForTests(std::nullopt);
    }
};
}  // namespace

TEST(UtilsTest, Radix64Codec) {
    struct Case {
        int n;
        const char* text;
    };
    // Digits run from A = 0 to - = 63, highest first, padded to five. 64 is 1 * 64 + 0, hence
    // "AAABA". Five digits hold 30 bits, so 1 << 30 needs a sixth.
    const Case cases[] = {{0, "AAAAA"},          {-5, "AAAAA"},  {1, "AAAAB"},  {63, "AAAA-"},
                          {64, "AAABA"},         {(1 << 30) - 1, "-----"}, {1 << 30, "BAAAAA"},
                          {2147483647, "B-----"}};
    for (const Case& c : cases) {
        EXPECT_EQ(Utils::Int30Encode(c.n), c.text) << c.n;
        // Negative numbers encode like 0 and cannot be decoded back.
        if (c.n >= 0) {
            EXPECT_EQ(Utils::Int30Decode(c.text), c.n) << c.text;
        }
    }
    EXPECT_EQ(Utils::Int30Decode(""), 0);
    EXPECT_EQ(Utils::Int30Decode("AAB/A"), 64 * 64) << "a slash is inside the map's range and counts 0";
    // Seven digits of 63 make 2^42 - 1, whose low 32 bits are all ones.
    EXPECT_EQ(Utils::Int30Decode("-------"), -1) << "wraps at 32 bits";
    for (const char* bad : {"AA A", "AA~", "A\x01", "\xc3\xa9"}) EXPECT_THROW(Utils::Int30Decode(bad), std::out_of_range) << bad;
}

TEST(UtilsTest, VersionNumbers) {
    EXPECT_EQ(Utils::ConvertVersionStringToNumber("1.0.0"), 10000);
    EXPECT_EQ(Utils::ConvertVersionStringToNumber("0.9.5"), 905);
    // 2 * 10000 + 10 * 100 + 3.
    EXPECT_EQ(Utils::ConvertVersionStringToNumber("2.10.3"), 21003);
    // A part count other than three gives 0, while three parts with one empty or not numeric
    // throw.
    EXPECT_EQ(Utils::ConvertVersionStringToNumber("1.0"), 0);
    EXPECT_EQ(Utils::ConvertVersionStringToNumber("1.0.0.0"), 0);
    EXPECT_EQ(Utils::ConvertVersionStringToNumber(""), 0);
    EXPECT_THROW(Utils::ConvertVersionStringToNumber("1.x.0"), std::invalid_argument);
    EXPECT_THROW(Utils::ConvertVersionStringToNumber("1..0"), std::invalid_argument);
}

TEST(UtilsTest, RandomIndexFollowsTheWeights) {
    // A fixed seed makes the draws repeatable.
    engine::Random::InitState(7);
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(Utils::RandomIndex({0, 0, 5}), 2);
        // With no positive weight the result is index 0, even for an empty list, so callers must
        // check for emptiness before indexing.
        EXPECT_EQ(Utils::RandomIndex({0, 0}), 0);
        EXPECT_EQ(Utils::RandomIndex({}), 0);
        // A negative weight is never picked and does not shift the choice.
        EXPECT_EQ(Utils::RandomIndex({-3, 4}), 1);
    }
    int counts[2] = {0, 0};
    // Weights 1 and 3 should give roughly 100 and 300 picks; only the order and a non-zero count
    // are checked.
    for (int i = 0; i < 400; ++i) ++counts[Utils::RandomIndex({1, 3})];
    EXPECT_GT(counts[1], counts[0]);
    EXPECT_GT(counts[0], 0);
}

TEST(UtilsTest, UnixAndLocalTimestampsAcrossZones) {
    ZoneGuard zone("Asia/Tokyo");  // UTC+9, no daylight saving
    // utc and local are the same instant, written in two zones.
    const DateTime utc(2024, 3, 1, 0, 0, 0, DateTime::Kind::Utc);
    const DateTime local(2024, 3, 1, 9, 0, 0, DateTime::Kind::Local);
    const double unix = 1709251200;  // 2024-03-01 00:00 UTC
    EXPECT_EQ(Utils::ConvertToUnixTimestamp(utc), unix);
    EXPECT_EQ(Utils::ConvertToUnixTimestamp(local), unix);
    // Unspecified counts as local for the UTC conversion and as UTC for the local one.
    EXPECT_EQ(Utils::ConvertToUnixTimestamp(DateTime(2024, 3, 1, 9, 0, 0)), unix);
    // A local timestamp counts the wall clock's seconds as if it were UTC, so Tokyo is 32400 ahead
    // of the Unix value.
    EXPECT_EQ(Utils::ConvertToLocalTimestamp(DateTime(2024, 3, 1, 0, 0, 0)), unix + 9 * 3600);
    EXPECT_EQ(Utils::ConvertToLocalTimestamp(utc), unix + 9 * 3600);
    EXPECT_EQ(Utils::ConvertToLocalTimestamp(local), unix + 9 * 3600);

    EXPECT_EQ(Utils::ConvertFromUnixTimestamp(unix).ToLocalTime(), local);
    EXPECT_EQ(Utils::ConvertFromLocalTimestamp(unix + 9 * 3600), local);
    EXPECT_EQ(Utils::ConvertFromLocalTimestamp(unix + 9 * 3600).kind(), DateTime::Kind::Local);
    // Rounded down.
    EXPECT_EQ(Utils::ConvertToUnixTimestamp(DateTime::FromWallMillis(1999, DateTime::Kind::Utc)), 1);
    // One millisecond before the epoch gives -1; cutting off the fraction would give 0.
    EXPECT_EQ(Utils::ConvertToUnixTimestamp(DateTime::FromWallMillis(-1, DateTime::Kind::Utc)), -1);
}

TEST(UtilsTest, LocalMidnightAcrossADaylightSavingDay) {
    ZoneGuard zone("Europe/Berlin");
    // 2024-03-31: clocks jump from 02:00 to 03:00, the day has 23 hours.
    engine::Clock::SetNowForTests(int64_t(1711868400) * 1000);  // 2024-03-31 09:00 local (07:00 UTC)
    const DateTime today = DateTime::Today();
    EXPECT_EQ(today, DateTime(2024, 3, 31, 0, 0, 0));
    // Midnight is still at UTC+1, so it lies 8 hours before the clock set above although the wall
    // shows 09:00.
    EXPECT_EQ(Utils::ConvertToUnixTimestamp(today), 1711839600.0);  // 2024-03-30 23:00 UTC
    // AddDays moves the calendar date, not 24 elapsed hours: the next midnight is at UTC+2.
    EXPECT_EQ(Utils::ConvertToUnixTimestamp(today.AddDays(1)) - Utils::ConvertToUnixTimestamp(today), 23 * 3600);
    // Local timestamps of midnights are whole days apart whatever the offset did.
    EXPECT_EQ(Utils::ConvertToLocalTimestamp(today.AddDays(1)) - Utils::ConvertToLocalTimestamp(today), 86400);
}

TEST(UtilsTest, StoredSecondsWrapAfter2038) {
    EXPECT_EQ(Utils::ToStoredSeconds(1709251200.7), 1709251200);
    EXPECT_EQ(Utils::ToStoredSeconds(2147483647), 2147483647);
    // 2^31 wraps to the lowest int, spelled as a subtraction because 2147483648 does not fit in an
    // int.
    EXPECT_EQ(Utils::ToStoredSeconds(2147483648.0), -2147483647 - 1);
    // Rounds down, not towards zero.
    EXPECT_EQ(Utils::ToStoredSeconds(-1.5), -2);
    EXPECT_EQ(Utils::ToStoredSeconds(1e30), -1);  // saturated to the 64-bit end, then its low bits
}

TEST(UtilsTest, BezierEndsAndMiddle) {
    const engine::Vector3 p0(0, 0), p1(0, 10), p2(10, 10), p3(10, 0);
    EXPECT_EQ(Utils::CalculateBezierPoint(0, p0, p1, p2, p3), p0);
    EXPECT_EQ(Utils::CalculateBezierPoint(1, p0, p1, p2, p3), p3);
    // At 0.5 the weights are 1/8, 3/8, 3/8, 1/8: x = 3.75 + 1.25 and y = 3.75 + 3.75.
    const engine::Vector3 mid = Utils::CalculateBezierPoint(0.5f, p0, p1, p2, p3);
    EXPECT_FLOAT_EQ(mid.x, 5);
    EXPECT_FLOAT_EQ(mid.y, 7.5f);
}

TEST(UtilsTest, ArrayIndexOf) {
    const std::vector<int> v{4, 5, 4};
    // The first of several matches wins.
    EXPECT_EQ(Utils::ArrayIndexOf(v, 4), 0);
    EXPECT_EQ(Utils::ArrayIndexOf(v, 6), -1);
    EXPECT_EQ(Utils::ArrayIndexOf(std::span<const int>(), 4), -1);
}

TEST(UtilsTest, CanvasSizeAndScale) {
    engine::PlayerLoop::ResetForTests();
    // With no canvas in the scene the size is zero.
    EXPECT_EQ(Utils::GetCanvasSize(), engine::Vector2(0, 0));
    engine::Screen::SetSize(1080, 1920);
    auto* rect = engine::GameObject::Create("Canvas")->AddComponent<engine::RectTransform>();
    rect->set_sizeDelta({540, 960});
    EXPECT_EQ(Utils::GetCanvasSize(), engine::Vector2(540, 960));
    // Screen height over canvas height: 1920 / 960.
    EXPECT_FLOAT_EQ(Utils::GetCanvasScaleY(), 2);
    // Screen and scene outlive the test, so both are reset for later ones.
    engine::Screen::ResetForTests();
    engine::PlayerLoop::ResetForTests();
}
