#pragma once
// Small shared functions: epoch-second conversions, a weighted pick, version numbers, the radix-64
// integer codec, the canvas size and a cubic Bezier point.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "foundation/storage/DateTime.h"

class Utils {
public:
    // Digit value = position: "A" = 0 .. "-" = 63.
    static constexpr std::string_view s_encodeMap = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+-";

    // Seconds since 1970-01-01 00:00 UTC, rounded down (a local or unspecified date is converted first).
    static double ConvertToUnixTimestamp(const DateTime& date);
    static DateTime ConvertFromUnixTimestamp(double seconds);
    // Wall-clock seconds since 1970-01-01 00:00 local, no zone offset (a UTC or unspecified date is
    // converted to local first).
    static double ConvertToLocalTimestamp(const DateTime& date);
    static DateTime ConvertFromLocalTimestamp(double seconds);

    // Stored timestamps are 32-bit ints. This keeps the low 32 bits of the whole seconds (defined for
    // any value), so after January 2038 the stored numbers wrap: compare and subtract them in 32-bit
    // wrapping arithmetic, never convert them back to dates.
    static int32_t ToStoredSeconds(double seconds);

    // An index picked with probability proportional to its weight (non-positive weights never win);
    // 0 when nothing can be picked.
    static int RandomIndex(const std::vector<int>& weights);

    // "a.b.c" -> a * 10000 + b * 100 + c; 0 unless there are exactly three parts. A part that is not
    // a number raises std::invalid_argument (std::out_of_range when it does not fit 32 bits).
    static int ConvertVersionStringToNumber(std::string_view text);

    // Every piece between separators, empty ones included ("a,,b" gives three); views into text.
    static std::vector<std::string_view> Split(std::string_view text, char separator);

    // Radix-64 text of at least 5 characters ("AAAAA" for 0 and negatives).
    static std::string Int30Encode(int n);
    // The int of a radix-64 text (32-bit, wrapping); a character between "+" and "z" outside the
    // alphabet counts as 0; any other character raises std::out_of_range.
    static int Int30Decode(std::string_view text);

    // Size of the rectangle of the scene object "Canvas", or (0, 0).
    static engine::Vector2 GetCanvasSize();
    // Screen height in pixels / canvas height.
    static float GetCanvasScaleY();

    static engine::Vector3 CalculateBezierPoint(float t, const engine::Vector3& p0, const engine::Vector3& p1,
                                                const engine::Vector3& p2, const engine::Vector3& p3);

    // Index of the first equal element, -1 when absent (an empty span stands for a null array).
    template <class T, class U>
    static int ArrayIndexOf(std::span<const T> array, const U& element) {
        for (size_t i = 0; i < array.size(); ++i)
            if (array[i] == element) return static_cast<int>(i);
        return -1;
    }
    template <class T, class U>
    static int ArrayIndexOf(const std::vector<T>& array, const U& element) {
        return ArrayIndexOf(std::span<const T>(array), element);
    }

    template <class T>
    static void Log(const T&) {}

private:
    // Entry c - '+' holds the digit value of alphabet character c, 0 for the others.
    static const std::array<uint8_t, 80>& s_decodeMap();
};
