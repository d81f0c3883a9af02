/*
 * Checks a JSON reader that is driven step by step, and the small writer whose text it must read
 * back. The caller opens an object or array, asks for the next key or element until the answer is
 * false, and reads or skips each value before asking again. End closes the reading by requiring
 * that nothing but blanks is left. Text that is malformed, or is not the value asked for, must end
 * in DataFormatError.
 */
#include <gtest/gtest.h>

#include <string>

#include "cardgame/DataFormatError.h"
#include "cardgame/spider/JsonReader.h"

#include <nlohmann/json.hpp>

using CardGame::DataFormatError;
using CardGame::Spider::JsonReader;
namespace JsonWriter = CardGame::Spider::JsonWriter;

TEST(JsonReader, ReadsNestedValuesInOrder)
{
    JsonReader in(R"( {"a" : [1, -2, 2147483647, -2147483648], "b":{"x":"y"}, "c": [] } )");
    std::string_view key;
    in.BeginObject();
    ASSERT_TRUE(in.NextKey(key));
    EXPECT_EQ(key, "a");
    in.BeginArray();
    std::vector<int> ints;
    while (in.NextElement())
        ints.push_back(in.ReadInt());
    // -2147483648 is written as a subtraction because the literal 2147483648 does not fit in an
    // int.
    EXPECT_EQ(ints, (std::vector<int>{1, -2, 2147483647, -2147483647 - 1}));
    ASSERT_TRUE(in.NextKey(key));
    EXPECT_EQ(key, "b");
    // The value of "b" must be consumed even though it is not wanted, or the next NextKey would
    // meet the object instead of a key.
    in.Skip();
    ASSERT_TRUE(in.NextKey(key));
    EXPECT_EQ(key, "c");
    in.BeginArray();
    EXPECT_FALSE(in.NextElement());
    EXPECT_FALSE(in.NextKey(key));
    in.End();
}

TEST(JsonReader, DecodesEscapesAndKeepsUtf8)
{
    // In a raw literal the backslashes reach the reader, so the escapes are decoded by it and not
    // by the compiler.
    JsonReader in(R"(["a\"b\\c\/d\n\t", "\u00e9\u20ac\ud83d\ude00", "ü€"])");
    in.BeginArray();
    ASSERT_TRUE(in.NextElement());
    EXPECT_EQ(in.ReadString(), "a\"b\\c/d\n\t");
    ASSERT_TRUE(in.NextElement());
    // The last four bytes come from a surrogate pair: 0x10000 + (0x3D << 10) + 0x200 = 0x1F600,
    // which must become one UTF-8 character and not two of three bytes.
    EXPECT_EQ(in.ReadString(), "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
    ASSERT_TRUE(in.NextElement());
    EXPECT_EQ(in.ReadString(), "ü€");
    EXPECT_FALSE(in.NextElement());
}

TEST(JsonReader, WriterTextReadsBack)
{
    // The blank after \x01 ends the hex escape; without it the 'e' of "end" would be read as
    // another hex digit.
    const std::string text = std::string("quote\" back\\ slash/ tab\t nl\n ctl\x01 end") + "\xE2\x82\xAC";
    std::string out = "[";
    // The writer functions append to the string, and the brackets and commas are left to the
    // caller.
    JsonWriter::String(out, text);
    out += ',';
    JsonWriter::Double(out, 601.9000244140625);
    out += ',';
    JsonWriter::Bool(out, true);
    out += ']';
    JsonReader in(out);
    in.BeginArray();
    ASSERT_TRUE(in.NextElement());
    EXPECT_EQ(in.ReadString(), text);
    ASSERT_TRUE(in.NextElement());
    // The number is the exact value of the float 601.9f, so narrowing the double that was read
    // must give that same float.
    EXPECT_EQ(static_cast<float>(in.ReadDouble()), 601.9f);
    ASSERT_TRUE(in.NextElement());
    EXPECT_TRUE(in.ReadBool());
    EXPECT_FALSE(in.NextElement());
    in.End();
}

TEST(JsonReader, SkipsAnyValueWithoutRecursion)
{
    // Fifty nested arrays must be skipped in full, while the hundred further down must be refused,
    // so the depth limit lies between the two.
    std::string deep(50, '[');
    deep += std::string(50, ']');
    JsonReader in(R"({"skip":{"a":[1,2.5e3,"x",true,false,null,{"b":[]}]},"keep":7})");
    std::string_view key;
    in.BeginObject();
    ASSERT_TRUE(in.NextKey(key));
    in.Skip();
    ASSERT_TRUE(in.NextKey(key));
    // Finding this key shows that Skip stopped exactly at the end of the nested value.
    EXPECT_EQ(key, "keep");
    EXPECT_EQ(in.ReadInt(), 7);
    JsonReader nested(deep);
    nested.Skip();
    nested.End();
    const std::string tooDeepText = std::string(100, '[') + std::string(100, ']');
    JsonReader tooDeep(tooDeepText);
    EXPECT_THROW(tooDeep.Skip(), DataFormatError);
}

TEST(JsonReader, RefusesWhatIsNotTheValueAskedFor)
{
    struct Case {
        const char* text;
        // A plain function pointer is enough, since the lambdas below capture nothing.
        void (*read)(JsonReader&);
    };
    // Does not call End, so for "01" or "1.5" the read itself must throw; stopping after the first
    // digits would fail the case.
    auto readInt = [](JsonReader& in) { in.ReadInt(); };
    auto readString = [](JsonReader& in) { in.ReadString(); };
    auto readDouble = [](JsonReader& in) { in.ReadDouble(); };
    auto skip = [](JsonReader& in) {
        in.Skip();
        in.End();
    };
    auto readIntArray = [](JsonReader& in) {
        in.BeginArray();
        while (in.NextElement())
            in.ReadInt();
        // Needed for "[1]x", where the array is well formed and only the text after it is wrong.
        in.End();
    };
    const Case cases[] = {
        {"1.5", readInt},          {"1e3", readInt},           {"2147483648", readInt},  {"-2147483649", readInt},
        {"01", readInt},           {"\"1\"", readInt},         {"-", readInt},           {"", readInt},
        {"\"abc", readString},     {"\"a\\x\"", readString},   {"\"\\ud800\"", readString},
        {"\"a\x01\"", readString}, {"\"\\u12\"", readString},  {"[1,]", readIntArray},   {"[1 2]", readIntArray},
        {"[,1]", readIntArray},    {"[1]x", readIntArray},     {"[1", readIntArray},     {"{}", readIntArray},
        // Leading zeros are not JSON, whichever reader meets them.
        {"01.5", readDouble},      {"-00", readDouble},        {"007", readDouble},      {"01", skip},
        {"-01.0", skip},           {"[0,01]", skip},           {"{\"a\":00}", skip},
    };
    for (const Case& c : cases) {
        JsonReader in(c.text);
        EXPECT_THROW(c.read(in), DataFormatError) << c.text;
    }
    // A lone zero, also before a fraction or an exponent, is still a number.
    for (const char* text : {"0", "-0", "0.5", "-0.25", "0e3", "10"}) {
        // Two readers for each text, because the first has already consumed its number.
        JsonReader number(text);
        EXPECT_NO_THROW(number.ReadDouble()) << text;
        JsonReader skipped(text);
        EXPECT_NO_THROW(skip(skipped)) << text;
    }
}

TEST(JsonReader, NumbersBeyondADoubleAreRefusedByEveryReadAndTinyOnesReadAsNlohmannReadsThem)
{
    // The third value is about 1.7976931348623159e308, just above the largest double, and rounds
    // to infinity although its exponent looks small. The last one is too large by its digits
    // alone, with no exponent.
    const char* tooLarge[] = {"1e400", "-1e400", "17976931348623159e292",
                              "7222222222222222222222222222222222222222222222222222222222222222222222222222222222222222"
                              "2222222222222222222222222222222222222222222222222222222222222222222222222222222222222222"
                              "2222222222222222222222222222222222222222222222222222222222222222222222222222222222222222"
                              "22222222222222222222222222222222222222222222222222"};
    for (const char* text : tooLarge) {
        JsonReader read(text);
        EXPECT_THROW(read.ReadDouble(), DataFormatError) << text;
        // Skipping checks the range too, so a number is refused whether or not its value is
        // wanted.
        JsonReader skip(text);
        EXPECT_THROW(skip.Skip(), DataFormatError) << text;
    }
    // Too small is not an error, unlike too large. 1e-400 becomes zero, while 2.5e-324 lies just
    // over half of the smallest positive double and rounds up to it.
    const char* tiny[] = {"1e-400", "-1e-400", "2.5e-324", "0.00000000000000000000000000000000000000000000000000000"
                                                           "0000000000000000000000000000000000000000000000000000000"
                                                           "0000000000000000000000000000000000000000000000000000000"
                                                           "0000000000000000000000000000000000000000000000000000000"
                                                           "00000000000000000000000000000000000000000000000000001"};
    for (const char* text : tiny) {
        // The expected value comes from the other parser, and the comparison is exact, with no
        // tolerance.
        const double expected = nlohmann::json::parse(text).get<double>();
        JsonReader read(text);
        EXPECT_EQ(read.ReadDouble(), expected) << text;
        JsonReader skip(text);
        EXPECT_NO_THROW(skip.Skip()) << text;
    }
}
