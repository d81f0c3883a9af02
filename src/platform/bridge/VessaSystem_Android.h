/*
 * Static C++ entry point to the Java settings class.
 */
#pragma once
#include <string>

class VessaSystem_Android {
public:
    static constexpr const char* kClass = "com.vessa.velmar.VessaSystem";
    static int GetOSSetting(const std::string& key);
};
