/*
 * Converts dates to and from epoch seconds, picks weighted indexes, packs versions and integers,
 * splits text and measures the canvas. Nothing is kept between calls except constant tables.
 * 32-bit sums and products that may overflow go through the wrapping helpers, because signed
 * overflow is undefined in C++. Int30Decode reads a table derived from the alphabet Int30Encode
 * writes with, so the two stay in step.
 */
#include "foundation/storage/Utils.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "foundation/core/Wrapping.h"
#include "foundation/storage/IntParse.h"

namespace {

const DateTime kUnixEpochUtc(1970, 1, 1, 0, 0, 0, DateTime::Kind::Utc);
const DateTime kUnixEpochLocal(1970, 1, 1, 0, 0, 0, DateTime::Kind::Local);

}  // namespace

double Utils::ConvertToUnixTimestamp(const DateTime& date) {
    // floor, not a cast, so moments before 1970 round the same way as later ones: half a second
    // before the epoch gives -1, where truncation would give 0.
    return std::floor(date.ToUniversalTime() - kUnixEpochUtc);
}

DateTime Utils::ConvertFromUnixTimestamp(double seconds) { return kUnixEpochUtc.AddSeconds(seconds); }

double Utils::ConvertToLocalTimestamp(const DateTime& date) {
    return std::floor(date.ToLocalTime() - kUnixEpochLocal);
}

DateTime Utils::ConvertFromLocalTimestamp(double seconds) { return kUnixEpochLocal.AddSeconds(seconds); }

int32_t Utils::ToStoredSeconds(double seconds) {
    if (!std::isfinite(seconds)) return 0;
    const double whole = std::floor(seconds);
    // Any date a clock can show fits 64 bits; beyond that keep the nearest end.
    const int64_t s = whole >= 9.2e18 ? std::numeric_limits<int64_t>::max()
                      : whole <= -9.2e18 ? std::numeric_limits<int64_t>::min()
                                         : static_cast<int64_t>(whole);
    // The unsigned steps drop the high bits by modulo arithmetic: 2147483648 is stored as
    // -2147483648.
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(s)));
}

int Utils::RandomIndex(const std::vector<int>& weights) {
    int sum = 0;
    for (int w : weights) sum = Tessel::WrapAdd(sum, w);
    const int r = engine::Random::Range(1, Tessel::WrapAdd(sum, 1));
    // Weights {2, 0, 3} sum to 5: a draw of 1 or 2 stops at index 0 and 3 to 5 at index 2, since
    // index 1 adds nothing to the total.
    int64_t total = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        if (weights[i] > 0) total += weights[i];
        if (total >= r) return static_cast<int>(i);
    }
    return 0;
}

int Utils::ConvertVersionStringToNumber(std::string_view text) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        // The end of the text counts as a separator, so the last part is pushed too.
        if (i == text.size() || text[i] == '.') {
            parts.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    if (parts.size() != 3) return 0;
    const int a = IntParse::Parse(parts[0]);
    const int b = IntParse::Parse(parts[1]);
    const int c = IntParse::Parse(parts[2]);
    // "1.2.3" gives 10203. Numbers order like versions only while b and c stay below 100:
    // "1.0.100" and "1.1.0" both give 10100.
    return Tessel::WrapAdd(Tessel::WrapAdd(Tessel::WrapMul(a, 10000), Tessel::WrapMul(b, 100)), c);
}

std::string Utils::Int30Encode(int n) {
    std::string out;
    while (n > 0) {
        // Digits come out lowest first, so each goes in front: 130 gives 'C' (2), then 'C' (2),
        // and is padded to "AAACC". 'A' is digit 0, so padding does not change the decoded value.
        // Five digits hold 30 bits; larger ints take six.
        out.insert(out.begin(), s_encodeMap[static_cast<size_t>(n % 64)]);
        n /= 64;
    }
    if (out.size() < 5) out.insert(out.begin(), 5 - out.size(), 'A');
    return out;
}

const std::array<uint8_t, 80>& Utils::s_decodeMap() {
    static const std::array<uint8_t, 80> map = [] {
        std::array<uint8_t, 80> m{};
        // The characters '+' (43) to 'z' (122) span exactly the 80 entries.
        for (size_t i = 0; i < s_encodeMap.size(); ++i) m[static_cast<size_t>(s_encodeMap[i] - '+')] = static_cast<uint8_t>(i);
        return m;
    }();
    return map;
}

int Utils::Int30Decode(std::string_view text) {
    const auto& map = s_decodeMap();
    int value = 0;
    for (char c : text) {
        // Keeps the table index within 0 to 79; a negative char is below '+' and is refused as
        // well.
        if (c < '+' || c > 'z') throw std::out_of_range("Int30Decode: character outside the radix-64 range");
        value = Tessel::WrapAdd(Tessel::WrapMul(value, 64), map[static_cast<size_t>(c - '+')]);
    }
    return value;
}

engine::Vector3 Utils::CalculateBezierPoint(float t, const engine::Vector3& p0, const engine::Vector3& p1,
                                            const engine::Vector3& p2, const engine::Vector3& p3) {
    const float u = 1 - t;
    // The four weights sum to 1: t = 0 gives p0, t = 1 gives p3, and t = 0.5 weighs the points
    // 1/8, 3/8, 3/8, 1/8. t is not clamped.
    const float tt = t * t, uu = u * u;
    const float uuu = uu * u, ttt = tt * t;
    engine::Vector3 p = p0 * uuu;
    p += p1 * (3 * uu * t);
    p += p2 * (3 * u * tt);
    p += p3 * ttt;
    return p;
}

engine::Vector2 Utils::GetCanvasSize() {
    engine::GameObject* canvas = engine::GameObject::Find("Canvas");
    auto* rect = canvas ? dynamic_cast<engine::RectTransform*>(canvas->transform()) : nullptr;
    return rect ? rect->rect().size() : engine::Vector2::zero();
}

float Utils::GetCanvasScaleY() {
    const float height = GetCanvasSize().y;
    // No canvas yet: an infinite scale, so sizes divided by it come out 0 as they did on the platform.
    if (height == 0) return std::numeric_limits<float>::infinity();
    return static_cast<float>(engine::Screen::height()) / height;
}

std::vector<std::string_view> Utils::Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        // "a," gives "a" and an empty piece, and an empty text gives one empty piece, so the
        // result is never empty. The pieces are valid only while the caller's text lives.
        if (i == text.size() || text[i] == separator) {
            parts.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}
