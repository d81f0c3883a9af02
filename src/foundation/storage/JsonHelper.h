#pragma once
// Typed member access with defaults over parsed JSON, and a rough shape check before parsing.
// A parsed number is an int when it is integral and fits 32 bits, a long when it is integral and does
// not, a double when it has a fraction or exponent. A null key reads `data` itself.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

class JsonHelper {
public:
    using Json = nlohmann::ordered_json;
    using Key = std::optional<std::string_view>;

    static bool ContainsKey(const Json& data, std::string_view key);

    // int as it is, long cut to its low 32 bits, double truncated toward zero (saturated at the int
    // range, where the platform leaves the result undefined).
    static int GetInt(const Json& data, Key key, int defaultValue);
    static int64_t GetLong(const Json& data, Key key, int64_t defaultValue);
    static double GetDouble(const Json& data, Key key, double defaultValue);
    static float GetFloat(const Json& data, Key key, float defaultValue);
    // A bool as it is; a number is true when it is not zero.
    static bool GetBool(const Json& data, Key key, bool defaultValue);
    static std::string GetString(const Json& data, Key key, const std::string& defaultValue);

    static bool RoughValidation(std::string_view text);
    // The parsed document; null when the shape check fails or the reader fails in any way.
    static Json ToObject(std::string_view text);

    // The kind of a parsed number.
    static bool IsInt(const Json& v);
    static bool IsLong(const Json& v);
    // Double to float without leaving the range (beyond it: infinity, as the platform's narrowing gives).
    static float NarrowToFloat(double d);
};
