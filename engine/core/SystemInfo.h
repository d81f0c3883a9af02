#pragma once
// What the device is: the operating system's description and the machine's model.
#include <string>

namespace engine {

class SystemInfo {
public:
    // "Linux 6.1.0 x86_64", as the kernel names itself.
    static std::string operatingSystem();
    // The machine's hardware name ("x86_64"); desktops have no model name.
    static std::string deviceModel();
};

}  // namespace engine
