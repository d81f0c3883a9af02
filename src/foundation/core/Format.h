#pragma once
// The game's one composite formatter. "{N}" becomes argument N; "{N:D2}" an integer of at least two
// digits, "{N:0.}" a number rounded to a whole number and "{N:0.0}" one with one decimal (both
// rounding half away from zero, as C# does); "{{" and "}}" are one brace each. Everything else stays
// as it stands: a "{N}" without an argument, a lone "{" or "}", other specs, a spec that does not fit
// the argument's type. It never throws and never reads past the arguments.
//
//   Tessel::Format("{0:D2}:{1:D2}", 1, 5)  ->  "01:05"
#include <string>
#include <type_traits>
#include <utility>

#include "foundation/core/Args.h"

namespace Tessel {

std::string Format(const std::string& format, const Args& args);

// Each argument boxed in order; a lone Args goes to the overload above.
template <class... A>
    requires(!(sizeof...(A) == 1 && (std::is_same_v<std::remove_cvref_t<A>, Args> && ...)))
std::string Format(const std::string& format, A&&... args) {
    return Format(format, Args{std::any(std::forward<A>(args))...});
}

// Writes a boxed value as C#'s ToString() does ("True", "1.5", "1E+20"; null is ""); false, with
// `out` untouched, for a type the formatter does not know.
bool FormatValue(const std::any& value, std::string& out);

}  // namespace Tessel
