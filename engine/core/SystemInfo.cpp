/*
 * Asks the kernel through uname at each call, falling back to "Linux" or an empty model when that
 * fails.
 */
#include "engine/core/SystemInfo.h"

#include <sys/utsname.h>

namespace engine {

std::string SystemInfo::operatingSystem()
{
    utsname u{};
    if (uname(&u) != 0) return "Linux";
    return std::string(u.sysname) + " " + u.release + " " + u.machine;
}

std::string SystemInfo::deviceModel()
{
    utsname u{};
    if (uname(&u) != 0) return "";
    return u.machine;
}

}  // namespace engine
