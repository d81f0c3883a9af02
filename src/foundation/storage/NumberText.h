#pragma once
// Numbers kept as text in the preferences, read and written the same whatever the locale: doubles in
// the shortest text that reads back the same ("1712345678", "0.5"), and whole 64-bit numbers.
#include <cstdint>
#include <string>
#include <string_view>

namespace NumberText {

// Shortest round-trip text, '.' as the decimal point; whole values without a fraction.
std::string FormatDouble(double value);
// Blanks around allowed; the whole rest must be one finite number. Infinities, NaN and values too
// large for a double ("1e999") fail, so a caller never computes with them.
bool TryParseDouble(std::string_view text, double& out);
// Blanks around, an optional sign, digits only, within 64 bits.
bool TryParseInt64(std::string_view text, int64_t& out);

}  // namespace NumberText
