/*
 * Turns boxed arguments into text and splices them into a composite format. Format scans the
 * string once and passes each well-formed placeholder to ApplySpec, which picks the conversion by
 * specifier and falls back to FormatValue when there is none. Integers go through Integer and
 * IntegerText; floats and doubles become a Real, whose decimal digits ParseScientific extracts for
 * FixedText or GeneralText to lay out. A type or specifier that does not fit yields no text, and
 * Format then leaves the placeholder as it stands.
 */
#include "foundation/core/Format.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string_view>

namespace Tessel {

namespace {

// A boxed integer of any width, as sign and magnitude so the most negative value stays exact.
struct Integer {
    bool negative = false;
    uint64_t magnitude = 0;
};

template <class T>
bool TakeInteger(const std::any& v, Integer& out) {
    if (const T* p = std::any_cast<T>(&v)) {
        if constexpr (std::is_signed_v<T>) {
            out.negative = *p < 0;
            // Negating after the cast to unsigned wraps modulo 2^64: -5 becomes 2^64 - 5 and then
            // 5, and the lowest long long gives 2^63 without signed overflow.
            out.magnitude = out.negative ? 0 - static_cast<uint64_t>(*p) : static_cast<uint64_t>(*p);
        } else {
            out.magnitude = static_cast<uint64_t>(*p);
        }
        return true;
    }
    return false;
}

// any_cast matches the exact stored type and never converts, so each width has to be tried in
// turn; a bool or a char matches none of them.
std::optional<Integer> AsInteger(const std::any& v) {
    Integer i;
    if (TakeInteger<int>(v, i) || TakeInteger<long>(v, i) || TakeInteger<long long>(v, i) ||
        TakeInteger<short>(v, i) || TakeInteger<unsigned>(v, i) || TakeInteger<unsigned long>(v, i) ||
        TakeInteger<unsigned long long>(v, i) || TakeInteger<unsigned short>(v, i))
        return i;
    return std::nullopt;
}

// The padding counts digits only, not the sign: -5 with minDigits 2 becomes "-05".
std::string IntegerText(const Integer& i, int minDigits) {
    std::string digits = std::to_string(i.magnitude);
    if (static_cast<int>(digits.size()) < minDigits) digits.insert(0, minDigits - digits.size(), '0');
    return i.negative ? "-" + digits : digits;
}

// A float or double with the decimal precision C# uses for it (7 or 15 significant digits when
// rounding to a custom format).
struct Real {
    double value;
    bool single;
};

std::optional<Real> AsReal(const std::any& v) {
    if (const float* f = std::any_cast<float>(&v)) return Real{*f, true};
    if (const double* d = std::any_cast<double>(&v)) return Real{*d, false};
    return std::nullopt;
}

const char* NonFinite(double v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v < 0 ? "-Infinity" : "Infinity";
    return nullptr;
}

// Decimal digits and scale: value = 0.d1d2d3... * 10^scale.
struct Digits {
    std::string digits;
    int scale = 0;
    bool negative = false;
};

// Parses "d.ddde[+-]XX" as written by printf or to_chars in scientific form.
Digits ParseScientific(std::string_view text) {
    Digits d;
    size_t i = 0;
    if (i < text.size() && text[i] == '-') { d.negative = true; ++i; }
    for (; i < text.size() && text[i] != 'e'; ++i)
        if (text[i] != '.') d.digits += text[i];
    int exponent = 0;
    // from_chars accepts a minus but not a plus, so a plus is skipped. The scale is one more than
    // the exponent because the point moves in front of the first digit: "1.5e+20" gives digits 15
    // and scale 21.
    if (i < text.size()) std::from_chars(text.data() + i + 1 + (text[i + 1] == '+'), text.data() + text.size(), exponent);
    d.scale = exponent + 1;
    while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
    if (d.digits == "0") d.scale = 0;
    return d;
}

// "0." and "0.0": round the value's significant digits half away from zero at `decimals` places.
std::string FixedText(const Real& r, int decimals) {
    if (const char* s = NonFinite(r.value)) return s;
    char buf[64];
    // Cutting to the type's precision first removes binary noise: 0.35f is stored as
    // 0.34999999..., prints as 3.500000e-01 with 7 digits, and so rounds to "0.4" at one decimal.
    const int precision = r.single ? 7 : 15;
    std::snprintf(buf, sizeof buf, "%.*e", precision - 1, r.value);
    Digits d = ParseScientific(buf);
    // Digits kept: the integer part plus the decimals.
    const int keep = d.scale + decimals;
    std::string kept;  // the result's digits without the point, `decimals` of them after it
    // A negative keep means the value is below a tenth of the last place kept, so it cannot round
    // up. With keep 0 it still can: 0.6 without decimals has digits 6 and scale 0, and ends as
    // "1".
    if (d.digits == "0" || keep < 0) {
        kept = "0";
    } else {
        kept = d.digits.substr(0, std::min<size_t>(keep, d.digits.size()));
        if (static_cast<int>(kept.size()) < keep) kept.append(keep - kept.size(), '0');
        if (keep < static_cast<int>(d.digits.size()) && d.digits[keep] >= '5') {
            // The carry runs left over nines and may add a digit: 9.96 at one decimal keeps 99,
            // turns into 100 and prints "10.0".
            int i = static_cast<int>(kept.size()) - 1;
            for (; i >= 0 && kept[i] == '9'; --i) kept[i] = '0';
            if (i >= 0)
                ++kept[i];
            else
                kept.insert(0, "1");
        }
        if (kept.empty()) kept = "0";
    }
    // Zeros go in front so that the integer part has a digit: 4 at one decimal becomes 04, then
    // "0.4".
    if (static_cast<int>(kept.size()) <= decimals) kept.insert(0, decimals + 1 - kept.size(), '0');
    std::string out = kept.substr(0, kept.size() - decimals);
    if (decimals > 0) out += "." + kept.substr(kept.size() - decimals);
    // A negative value that rounds to zero loses its sign: -0.04 at one decimal gives "0.0".
    const bool allZero = kept.find_first_not_of('0') == std::string::npos;
    return d.negative && !allZero ? "-" + out : out;
}

// C#'s ToString() of a float or double: the shortest round-trip digits, laid out as the general
// format does (scientific when the scale exceeds max(digits, 7 or 15) or is below -3).
std::string GeneralText(const Real& r) {
    if (const char* s = NonFinite(r.value)) return s;
    char buf[64];
    // The cast back to float matters: 0.1f yields 1e-01, while its widened double would yield
    // 1.0000000149011612e-01.
    auto res = r.single ? std::to_chars(buf, buf + sizeof buf, static_cast<float>(r.value), std::chars_format::scientific)
                        : std::to_chars(buf, buf + sizeof buf, r.value, std::chars_format::scientific);
    Digits d = ParseScientific(std::string_view(buf, res.ptr - buf));
    const std::string sign = d.negative ? "-" : "";
    if (d.digits == "0") return sign + "0";
    // A number with more digits than the default raises the limit: 12345678901234568 has 17 digits
    // and scale 17 and stays positional, whereas 1e16 has one digit and becomes "1E+16".
    const int maxDigits = std::max<int>(static_cast<int>(d.digits.size()), r.single ? 7 : 15);
    const bool scientific = d.scale > maxDigits || d.scale < -3;
    int pointAt = scientific ? 1 : d.scale;
    std::string out;
    if (pointAt > 0) {
        out = d.digits.substr(0, std::min<size_t>(pointAt, d.digits.size()));
        if (static_cast<int>(out.size()) < pointAt) out.append(pointAt - out.size(), '0');
        if (static_cast<int>(d.digits.size()) > pointAt) out += "." + d.digits.substr(pointAt);
    } else {
        out = "0." + std::string(-pointAt, '0') + d.digits;
    }
    if (scientific) {
        const int exponent = d.scale - 1;
        char e[16];
        std::snprintf(e, sizeof e, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        out += e;
    }
    return sign + out;
}

std::optional<std::string> ApplySpec(const std::any& v, std::string_view spec) {
    if (spec.empty()) {
        std::string out;
        if (FormatValue(v, out)) return out;
        return std::nullopt;
    }
    const auto integer = AsInteger(v);
    const auto real = AsReal(v);
    if (spec == "D2") {
        if (integer) return IntegerText(*integer, 2);
        return std::nullopt;
    }
    if (spec == "0." || spec == "0.0") {
        const int decimals = spec == "0." ? 0 : 1;
        // Integers skip FixedText and so keep all their digits, beyond the 15 it would leave.
        if (integer) return IntegerText(*integer, 1) + (decimals ? ".0" : "");
        if (real) return FixedText(*real, decimals);
    }
    return std::nullopt;
}

}  // namespace

bool FormatValue(const std::any& value, std::string& out) {
    if (!value.has_value()) {
        out.clear();
        return true;
    }
    if (auto i = AsInteger(value)) {
        out = IntegerText(*i, 1);
        return true;
    }
    if (auto r = AsReal(value)) {
        out = GeneralText(*r);
        return true;
    }
    if (const bool* b = std::any_cast<bool>(&value)) {
        out = *b ? "True" : "False";
        return true;
    }
    if (const std::string* s = std::any_cast<std::string>(&value)) {
        out = *s;
        return true;
    }
    if (const std::string_view* s = std::any_cast<std::string_view>(&value)) {
        out = std::string(*s);
        return true;
    }
    // String literals arrive as const char*, since std::any decays arrays. any_cast does not add
    // const, so a char* needs its own try. A null pointer becomes empty text.
    const char* const* c = std::any_cast<const char*>(&value);
    if (!c) {
        if (char* const* m = std::any_cast<char*>(&value)) c = const_cast<const char* const*>(m);
    }
    if (c) {
        out = *c ? *c : "";
        return true;
    }
    return false;
}

std::string Format(const std::string& format, const Args& args) {
    std::string out;
    out.reserve(format.size() + 16);
    size_t i = 0;
    const size_t n = format.size();
    while (i < n) {
        const char ch = format[i];
        // "{{" and "}}" are the composite format's escaped braces.
        if ((ch == '{' || ch == '}') && i + 1 < n && format[i + 1] == ch) {
            out += ch;
            i += 2;
            continue;
        }
        if (ch != '{') {
            out += ch;
            ++i;
            continue;
        }
        // "{" digits [":" spec] "}"; anything that is not exactly that is copied as it stands.
        size_t j = i + 1;
        size_t index = 0;
        size_t digits = 0;
        // Nine digits keep the index below 10^9; with a tenth, the next character is neither a
        // brace nor a colon and the placeholder stays as text.
        while (j < n && format[j] >= '0' && format[j] <= '9' && digits < 9) {
            index = index * 10 + static_cast<size_t>(format[j] - '0');
            ++j;
            ++digits;
        }
        std::string_view spec;
        bool ok = digits > 0 && j < n && (format[j] == '}' || format[j] == ':');
        if (ok && format[j] == ':') {
            // Stopping at either brace keeps a spec from swallowing a later placeholder: in
            // "{0:a{1}" the first is rejected and {1} is still filled.
            const size_t close = format.find_first_of("{}", j + 1);
            ok = close != std::string::npos && format[close] == '}';
            if (ok) {
                spec = std::string_view(format).substr(j + 1, close - j - 1);
                j = close;
            }
        }
        if (ok && index < args.size()) {
            if (auto text = ApplySpec(args[index], spec)) {
                out += *text;
                i = j + 1;
                continue;
            }
        }
        out += ch;
        ++i;
    }
    return out;
}

}  // namespace Tessel
