#pragma once
// A version text as the tasks compare it: three decimal parts as a*10000 + b*100 + c; any other
// text (a part that is not a number, a stored mark from an old or damaged backup) counts as 0, so
// no stored text can stop a start.
#include <exception>
#include <string_view>

#include "foundation/storage/Utils.h"

inline int VersionNumberOrZero(std::string_view text) {
    try {
        return Utils::ConvertVersionStringToNumber(text);
    } catch (const std::exception&) {
        return 0;
    }
}
