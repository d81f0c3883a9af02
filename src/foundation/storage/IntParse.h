#pragma once
// Decimal 32-bit integers as the platform's integer parse reads them: blanks around, an optional sign,
// digits only. TryParse reports failure; Parse raises std::invalid_argument (not a number) or
// std::out_of_range (does not fit 32 bits).
#include <cstdint>
#include <string_view>

namespace IntParse {

bool TryParse(std::string_view text, int32_t& out);
int32_t Parse(std::string_view text);

}  // namespace IntParse
