/*
 * Parses JSON text and reads typed values from it without throwing on a missing member or a wrong
 * kind. The getters find their value through Member and convert it by its stored number kind,
 * falling back to the caller's default. ToObject gives null for bad text, and the getters answer a
 * null document with their defaults, so callers can chain the two without a check between.
 */
#include "foundation/storage/JsonHelper.h"

#include <cmath>
#include <limits>

namespace {

using Json = JsonHelper::Json;

// The result points into data and is valid only while data lives unchanged. A member that holds
// JSON null is found, and the getters then reach their default by its kind.
const Json* Member(const Json& data, JsonHelper::Key key) {
    if (!key) return &data;
    if (!data.is_object()) return nullptr;
    auto it = data.find(*key);
    return it == data.end() ? nullptr : &*it;
}

// Bits of an integral number as a 64-bit signed value (an unsigned beyond the signed range wraps).
int64_t IntegerBits(const Json& v) {
    // The parser stores non-negative integers as unsigned; 18446744073709551615 comes out as -1.
    if (v.is_number_unsigned()) return static_cast<int64_t>(v.get<uint64_t>());
    return v.get<int64_t>();
}

// Clamps before the cast, because casting a double outside the target's range is undefined. NaN
// becomes 0.
template <class I>
I TruncateSaturated(double d) {
    if (std::isnan(d)) return 0;
    const double t = std::trunc(d);
    // For int64_t the maximum rounds up to 2^63 as a double, which itself does not fit, hence >=
    // and not >.
    if (t >= static_cast<double>(std::numeric_limits<I>::max())) return std::numeric_limits<I>::max();
    if (t <= static_cast<double>(std::numeric_limits<I>::min())) return std::numeric_limits<I>::min();
    return static_cast<I>(t);
}

}  // namespace

bool JsonHelper::IsInt(const Json& v) {
    // Must come before the next test, which also accepts unsigned numbers: read as signed,
    // 18446744073709551615 would be -1 and pass as an int.
    if (v.is_number_unsigned()) return v.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max());
    if (v.is_number_integer()) {
        const int64_t i = v.get<int64_t>();
        return i >= std::numeric_limits<int32_t>::min() && i <= std::numeric_limits<int32_t>::max();
    }
    return false;
}

bool JsonHelper::IsLong(const Json& v) { return v.is_number_integer() && !IsInt(v); }

float JsonHelper::NarrowToFloat(double d) {
    if (std::isnan(d)) return std::numeric_limits<float>::quiet_NaN();
    constexpr double kMax = static_cast<double>(std::numeric_limits<float>::max());
    // Tested before the cast, which is undefined for a double beyond the float range.
    if (d > kMax) return std::numeric_limits<float>::infinity();
    if (d < -kMax) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(d);
}

bool JsonHelper::ContainsKey(const Json& data, std::string_view key) {
    // A member holding null counts as present here, though the getters return the default for it.
    return data.is_object() && data.find(key) != data.end();
}

int JsonHelper::GetInt(const Json& data, Key key, int defaultValue) {
    const Json* v = Member(data, key);
    if (!v) return defaultValue;
    // The casts through unsigned keep the low 32 bits: 4294967298 gives 2 and 3000000000 gives
    // -1294967296. As a double, 3000000000.0 saturates to 2147483647 instead.
    if (v->is_number_integer()) return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(IntegerBits(*v))));
    if (v->is_number_float()) return TruncateSaturated<int32_t>(v->get<double>());
    return defaultValue;
}

int64_t JsonHelper::GetLong(const Json& data, Key key, int64_t defaultValue) {
    const Json* v = Member(data, key);
    if (!v) return defaultValue;
    if (v->is_number_integer()) return IntegerBits(*v);
    if (v->is_number_float()) return TruncateSaturated<int64_t>(v->get<double>());
    return defaultValue;
}

double JsonHelper::GetDouble(const Json& data, Key key, double defaultValue) {
    const Json* v = Member(data, key);
    if (!v) return defaultValue;
    // Taken as unsigned first, so values above the signed range stay positive, unlike in GetLong.
    if (v->is_number_unsigned()) return static_cast<double>(v->get<uint64_t>());
    if (v->is_number_integer()) return static_cast<double>(v->get<int64_t>());
    if (v->is_number_float()) return v->get<double>();
    return defaultValue;
}

float JsonHelper::GetFloat(const Json& data, Key key, float defaultValue) {
    const Json* v = Member(data, key);
    // The kind is settled here, so the 0 passed to GetDouble below is never used as a default.
    if (!v || !v->is_number()) return defaultValue;
    return NarrowToFloat(GetDouble(data, key, 0));
}

bool JsonHelper::GetBool(const Json& data, Key key, bool defaultValue) {
    const Json* v = Member(data, key);
    if (!v) return defaultValue;
    if (v->is_boolean()) return v->get<bool>();
    if (v->is_number_integer()) return IntegerBits(*v) != 0;
    // Not truncated first, so 0.5 is true although GetInt reads it as 0.
    if (v->is_number_float()) return v->get<double>() != 0.0;
    return defaultValue;
}

std::string JsonHelper::GetString(const Json& data, Key key, const std::string& defaultValue) {
    const Json* v = Member(data, key);
    if (!v || !v->is_string()) return defaultValue;
    return v->get<std::string>();
}

// Looks only at the outermost characters: "[1}" fails, while "{]}" passes and is left to the
// parser. A bare number or string fails, so ToObject accepts only objects and arrays.
bool JsonHelper::RoughValidation(std::string_view text) {
    if (text.size() < 2) return false;
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    size_t first = 0;
    while (first < text.size() && blank(text[first])) ++first;
    // Blank text of two or more characters passes here; the parser then rejects it and ToObject
    // still gives null.
    if (first == text.size()) return true;
    char expectedLast;
    if (text[first] == '{')
        expectedLast = '}';
    else if (text[first] == '[')
        expectedLast = ']';
    else
        return false;
    size_t last = text.size() - 1;
    while (last > first && blank(text[last])) --last;
    // The opening character itself cannot close the text.
    return last > first && text[last] == expectedLast;
}

JsonHelper::Json JsonHelper::ToObject(std::string_view text) {
    if (!RoughValidation(text)) return nullptr;
    try {
        return Json::parse(text);
    } catch (const std::exception&) {
        // Not only syntax: a number beyond the double range (1e400) is out_of_range, and a damaged
        // table must load as no table rather than stop the start.
        return nullptr;
    }
}
