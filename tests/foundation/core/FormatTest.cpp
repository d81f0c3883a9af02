// The composite formatter: placeholders with and without specs, and everything it must leave alone.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <limits>
#include <string>

#include "foundation/core/Format.h"

namespace {

using Tessel::Args;

// Runs a table of format strings through Tessel::Format and compares the resulting text, then
// covers a few call forms on their own. A row carries the format, the boxed arguments and the
// expected text, and the parameterised test turns each row into a test case named after the row.
// Rows whose expected text equals their format pin one rule: a placeholder that cannot be resolved
// stays in the text as written, and no error is raised. The tests after the table cover the
// variadic call, a ready-made Args list and text without placeholders.
struct FormatCase {
    const char* name;
    std::string format;
    Args args;
    std::string expected;
};

class FormatTable : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatTable, ProducesExpectedText) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(Tessel::Format(c.format, c.args), c.expected);
}

// The type of each literal matters, because the argument is boxed with it: 1.5 is a double and
// refuses D2, while int64_t{7} takes it. Braces pair up from the left, so "{{{0}}}" with 5 reads
// as "{{", "{0}", "}}" and gives "{5}". In "{{{ }}}" the first two braces become one and the third
// stays, as it opens no placeholder.
const FormatCase kCases[] = {
    {"TwoArguments", "{0}:{1}", {7, std::string("x")}, "7:x"},
    {"ArgumentsOutOfOrderAndRepeated", "{1}-{0}-{1}", {1, 2}, "2-1-2"},
    {"MissingArgumentStays", "{2}", {1}, "{2}"},
    {"NoArgumentsAtAll", "Score {0}", {}, "Score {0}"},
    {"DoubledOpenBraceIsOneBrace", "{{", {1}, "{"},
    {"DoubledBracesEscapeAPlaceholder", "{{0}}", {5}, "{0}"},
    {"EscapedBracesAroundAPlaceholder", "{{{0}}}", {5}, "{5}"},
    {"DoubledCloseBraceIsOneBrace", "a }} b {{}}", {1}, "a } b {}"},
    {"OddBraceRunsKeepTheLastOne", "{{{ }}}", {1}, "{{ }}"},
    {"LoneCloseBraceStays", "a } b", {1}, "a } b"},
    {"LoneOpenBraceAtEnd", "50% {", {1}, "50% {"},
    {"UnclosedPlaceholder", "{0", {1}, "{0"},
    {"EmptyBraces", "{}", {1}, "{}"},
    {"NonDigitIndex", "{a}", {1}, "{a}"},
    {"AlignmentIsNotSupported", "{0,5}", {1}, "{0,5}"},
    {"HugeIndexStays", "{99999999999}", {1}, "{99999999999}"},
    {"TranslationWithBraceAndPlaceholder", "Ganhe {0} moedas :} {", {25}, "Ganhe 25 moedas :} {"},
    {"Utf8TextIsKept", "获得 {0} 金币", {100}, "获得 100 金币"},
    {"D2PadsSmallNumbers", "{0:D2}:{1:D2}", {1, 5}, "01:05"},
    {"D2KeepsLongNumbers", "{0:D2}:{1:D2}", {62, 5}, "62:05"},
    {"D2OfLong", "{0:D2}", {int64_t{7}}, "07"},
    {"D2OfNegative", "{0:D2}", {-5}, "-05"},
    {"D2OfMostNegativeLong", "{0:D2}", {std::numeric_limits<long>::min()}, "-9223372036854775808"},
    {"D2OfDoubleStays", "{0:D2}", {1.5}, "{0:D2}"},
    {"D2OfStringStays", "{0:D2}", {std::string("7")}, "{0:D2}"},
    {"UnknownSpecStays", "{0:X4}", {255}, "{0:X4}"},
    {"SpecWithBraceInsideStays", "{0:D{2}", {3}, "{0:D{2}"},
    {"FpsLine", "{0:0.} fps ({1:0.0} ms)", {59.6, 16.78}, "60 fps (16.8 ms)"},
    {"FpsLineWithFloats", "{0:0.} fps ({1:0.0} ms)", {59.6f, 16.78f}, "60 fps (16.8 ms)"},
    {"WholeRoundsHalfAwayFromZero", "{0:0.} {1:0.} {2:0.}", {2.5, 3.5, -2.5}, "3 4 -3"},
    {"OneDecimalRoundsHalfAwayFromZero", "{0:0.0} {1:0.0}", {0.25, -0.25}, "0.3 -0.3"},
    // 0.15 is stored as 0.1499999...; C# rounds its 15 significant digits, which read 0.15.
    {"OneDecimalRoundsTheShortDecimalForm", "{0:0.0}", {0.15}, "0.2"},
    {"OneDecimalCarriesIntoWholePart", "{0:0.0}", {9.96}, "10.0"},
    {"WholeOfSmallFractionIsZero", "{0:0.} {1:0.0}", {0.4, 0.04}, "0 0.0"},
    {"FixedOfInteger", "{0:0.} {1:0.0}", {42, 42}, "42 42.0"},
    {"FixedOfLargeValue", "{0:0.}", {12345678.9}, "12345679"},
    {"BoolsAsCSharp", "{0}/{1}", {true, false}, "True/False"},
    {"CStringAndNullCString", "[{0}][{1}]", {"abc", static_cast<const char*>(nullptr)}, "[abc][]"},
    {"NullArgumentIsEmpty", "[{0}]", {std::any()}, "[]"},
    {"UnknownTypeStays", "{0}", {std::vector<int>{1}}, "{0}"},
    {"DoubleDefaultIsShortest", "{0} {1} {2}", {0.1, 1.0, -60.0}, "0.1 1 -60"},
    {"FloatDefaultIsShortest", "{0} {1}", {0.1f, 16.78f}, "0.1 16.78"},
    {"DoubleScientificAbove15Digits", "{0} {1}", {1e14, 1e15}, "100000000000000 1E+15"},
    {"FloatScientificAbove7Digits", "{0} {1}", {1234567.0f, 1e7f}, "1234567 1E+07"},
    {"SmallNumbersSwitchBelowFourZeros", "{0} {1}", {0.0001, 0.00001}, "0.0001 1E-05"},
    {"NonFinite", "{0} {1} {2}", {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                                   -std::numeric_limits<float>::infinity()},
     "NaN Infinity -Infinity"},
};

// Row names become test names, so they must be unique and hold only letters, digits and
// underscores, or gtest rejects them.
INSTANTIATE_TEST_SUITE_P(Format, FormatTable, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Format, VariadicFormBoxesEachArgumentAsTheArgsFormDoes) {
    const std::string name = "Ann";
    // Three argument types in one call: the string goes in as it is, 3 is padded to 03 by D2, and
    // the bool reads True.
    EXPECT_EQ(Tessel::Format("{0} has {1:D2} cards, {2}", name, 3, true), "Ann has 03 cards, True");
    EXPECT_EQ(Tessel::Format("{0}", "literal"), "literal");
}

// Were the list boxed as a single argument, {1} would name a missing argument and stay in the
// text.
TEST(Format, LoneArgsIsTakenAsTheArgumentListNotAsOneArgument) {
    const Args args{1, 2};
    EXPECT_EQ(Tessel::Format("{0}+{1}", args), "1+2");
}

TEST(Format, TextWithoutPlaceholdersComesBackUnchanged) {
    const std::string text = "no placeholders } here {";
    // The lone braces open no placeholder and form no doubled pair, so they survive even with an
    // empty argument list.
    EXPECT_EQ(Tessel::Format(text, Args{}), text);
    EXPECT_EQ(Tessel::Format("", Args{1}), "");
}

}  // namespace
