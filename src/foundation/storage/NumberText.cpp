/*
 * Converts doubles and 64-bit integers to and from text with std::to_chars and std::from_chars,
 * which ignore the locale. The parsers trim blanks, drop a leading '+', require the rest to be
 * consumed entirely, and write out only on success.
 */
#include "foundation/storage/NumberText.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace NumberText {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// Returns a view into the caller's text, empty when everything is blank.
std::string_view Trim(std::string_view text) {
    size_t b = 0, e = text.size();
    while (b < e && IsBlank(text[b])) ++b;
    while (e > b && IsBlank(text[e - 1])) --e;
    return text.substr(b, e - b);
}

}  // namespace

std::string FormatDouble(double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (result.ec != std::errc()) return "0";
    // to_chars writes no terminating zero, so the length comes from result.ptr.
    return std::string(buffer, result.ptr);
}

bool TryParseDouble(std::string_view text, double& out) {
    text = Trim(text);
    // from_chars does not accept a leading '+'.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    double v = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), v, std::chars_format::general);
    // The pointer test rejects "1.5x"; isfinite rejects "inf" and "nan", which from_chars reads
    // successfully.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || !std::isfinite(v)) return false;
    out = v;
    return true;
}

bool TryParseInt64(std::string_view text, int64_t& out) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // Without this, "+-5" would lose its plus and parse as -5.
        if (!text.empty() && text.front() == '-') return false;
    }
    if (text.empty()) return false;
    int64_t v = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), v, 10);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return false;
    out = v;
    return true;
}

}  // namespace NumberText
