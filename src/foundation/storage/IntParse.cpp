/*
 * Reads a whole text as one decimal 32-bit integer. Read does the scanning and tells malformed
 * text from a number that is too large; TryParse folds both into false, while Parse throws a
 * different exception for each.
 */
#include "foundation/storage/IntParse.h"

#include <stdexcept>
#include <string>

namespace IntParse {

namespace {

// Spelled out so the result does not depend on the locale, as std::isspace does.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

enum class Result { Ok, NotANumber, Overflow };

Result Read(std::string_view text, int32_t& out) {
    size_t b = 0, e = text.size();
    while (b < e && IsBlank(text[b])) ++b;
    while (e > b && IsBlank(text[e - 1])) --e;
    if (b == e) return Result::NotANumber;
    bool negative = false;
    if (text[b] == '+' || text[b] == '-') {
        negative = text[b] == '-';
        ++b;
    }
    // A sign alone is no number; in "- 5" the blank after the sign fails the digit test below.
    if (b == e) return Result::NotANumber;
    int64_t v = 0;
    bool overflow = false;
    for (size_t i = b; i < e; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return Result::NotANumber;
        // Once too large, v stops growing and cannot overflow, but the scan goes on:
        // "99999999999x" is NotANumber, not Overflow.
        if (!overflow) {
            v = v * 10 + (c - '0');
            // The limit is the magnitude of INT32_MIN, so "-2147483648" passes; "2147483648" gets
            // through here too and is caught by the range test after the sign is applied.
            if (v > 2147483648LL) overflow = true;
        }
    }
    if (negative) v = -v;
    if (overflow || v > INT32_MAX || v < INT32_MIN) return Result::Overflow;
    out = static_cast<int32_t>(v);
    return Result::Ok;
}

}  // namespace

bool TryParse(std::string_view text, int32_t& out) {
    int32_t v = 0;
    // On failure the caller's out keeps its value.
    if (Read(text, v) != Result::Ok) return false;
    out = v;
    return true;
}

int32_t Parse(std::string_view text) {
    int32_t v = 0;
    switch (Read(text, v)) {
        case Result::Ok: return v;
        case Result::Overflow: throw std::out_of_range("Value was either too large or too small for an Int32: " + std::string(text));
        default: throw std::invalid_argument("Input string was not in a correct format: " + std::string(text));
    }
}

}  // namespace IntParse
