/*
 * Checks the lenient JSON readers: a value of the wrong kind or a missing key gives the caller's
 * default, and text that cannot be parsed gives null. The number and bool tests read one constant
 * document, so they do not depend on each other. The last test takes text through the rough check
 * and the full parser, then out and in again.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "foundation/storage/JsonHelper.h"

using Json = nlohmann::ordered_json;

namespace {
// Holds one member for each kind of value. The member "l" is 4294967296 + 5, which is why its low
// 32 bits read as 5.
const Json kDoc = Json::parse(R"({"i":7,"neg":-3,"l":4294967301,"d":2.9,"nd":-2.9,"z":0.0,"half":2.5,
    "big":1e300,"b":true,"s":"text","n":null,"a":[1],"o":{"x":1}})");
}

TEST(JsonHelperTest, NumbersReadByKind) {
    struct Case {
        const char* key;
        int asInt;
        int64_t asLong;
        double asDouble;
    };
    // The default is -1 throughout, so a fallback can be told from a real value. A double too
    // large for the target, such as 1e300, stops at the largest int or int64 instead of wrapping.
    const Case cases[] = {
        {"i", 7, 7, 7.0},
        {"neg", -3, -3, -3.0},
        {"l", 5, 4294967301LL, 4294967301.0},  // a long is cut to its low 32 bits for an int
        {"d", 2, 2, 2.9},                      // truncated toward zero
        {"nd", -2, -2, -2.9},
        {"big", std::numeric_limits<int>::max(), std::numeric_limits<int64_t>::max(), 1e300},
        {"s", -1, -1, -1.0},                   // not a number: the default
        {"b", -1, -1, -1.0},
        {"n", -1, -1, -1.0},
        {"missing", -1, -1, -1.0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JsonHelper::GetInt(kDoc, c.key, -1), c.asInt) << c.key;
        EXPECT_EQ(JsonHelper::GetLong(kDoc, c.key, -1), c.asLong) << c.key;
        EXPECT_EQ(JsonHelper::GetDouble(kDoc, c.key, -1), c.asDouble) << c.key;
    }
    // Unlike the integer readers, the float reader does not stop at the largest finite value:
    // 1e300 becomes infinity.
    EXPECT_EQ(JsonHelper::GetFloat(kDoc, "big", -1), std::numeric_limits<float>::infinity());
    EXPECT_EQ(JsonHelper::GetFloat(kDoc, "d", -1), 2.9f);
}

TEST(JsonHelperTest, BoolsStringsAndNullKeys) {
    // The opposite default is passed in these first three checks, so a pass means the value itself
    // was read. Zero is false and 2.5 is true.
    EXPECT_FALSE(JsonHelper::GetBool(kDoc, "z", true));
    EXPECT_TRUE(JsonHelper::GetBool(kDoc, "half", false));
    EXPECT_TRUE(JsonHelper::GetBool(kDoc, "b", false));
    EXPECT_TRUE(JsonHelper::GetBool(kDoc, "s", true)) << "a text gives the default";
    EXPECT_EQ(JsonHelper::GetString(kDoc, "s", "def"), "text");
    EXPECT_EQ(JsonHelper::GetString(kDoc, "i", "def"), "def");
    // A null key reads the value itself; a key on a non-object gives the default.
    EXPECT_EQ(JsonHelper::GetInt(kDoc["i"], std::nullopt, 0), 7);
    EXPECT_EQ(JsonHelper::GetInt(kDoc["a"], "x", 9), 9);
    // A member holding null still counts as present. An array has no keys, so "0" is not taken as
    // an index.
    EXPECT_TRUE(JsonHelper::ContainsKey(kDoc, "n"));
    EXPECT_FALSE(JsonHelper::ContainsKey(kDoc["a"], "0"));
}

TEST(JsonHelperTest, RoughValidationAndParsing) {
    struct Case {
        const char* text;
        bool valid;
    };
    // The check looks at the outer shape only: "{]" fails because the ends do not match. Blanks
    // alone pass while the empty text does not, and a single brace cannot be both start and end.
    const Case cases[] = {
        {"  {\"a\":1} \n", true},
        {"[1,2", false},
        {"a{}", false},
        {"{", false},
        {"  ", true},
        {"", false},
        {"{ ", false},
        {"[]", true},
        {"{]", false},
    };
    for (const Case& c : cases) EXPECT_EQ(JsonHelper::RoughValidation(c.text), c.valid) << '"' << c.text << '"';

    EXPECT_TRUE(JsonHelper::ToObject(" {\"a\":[1,2.5]} ").is_object());
    EXPECT_TRUE(JsonHelper::ToObject("{\"a\":}").is_null()) << "syntax error";
    // Blanks pass the rough check above but hold no value, so parsing still gives null.
    EXPECT_TRUE(JsonHelper::ToObject("   ").is_null());
    EXPECT_TRUE(JsonHelper::ToObject("x").is_null());
    // Every failure of the reader gives null, not only syntax errors.
    for (const char* text : {"[1e400]", "{\"a\":-1e400}", "[\"\\ud800\"]", "{\"a\":\"\xff\"}"})
        EXPECT_TRUE(JsonHelper::ToObject(text).is_null()) << text;
    // Integral numbers and numbers with a fraction stay apart through text.
    const Json d = JsonHelper::ToObject(Json::parse(R"({"i":2,"f":2.0})").dump());
    // The 2.0 must be written with its fraction. If it came out as 2, it would be read back as an
    // int, and the kind of the value would be lost.
    EXPECT_TRUE(JsonHelper::IsInt(d["i"]));
    EXPECT_TRUE(d["f"].is_number_float());
}
