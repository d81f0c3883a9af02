#pragma once
// An event or format payload: positional boxed values with their C# meaning (int, long, float,
// double, bool, std::string, const char*; an empty std::any is null).
#include <any>
#include <vector>

namespace Tessel {

using Args = std::vector<std::any>;

}  // namespace Tessel
