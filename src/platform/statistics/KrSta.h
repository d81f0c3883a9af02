#pragma once
// Front of the native statistics service. The native bridge makes the call once it is built.
#include <string>

class KrSta {
public:
    // User data, a JSON object text, passed on unchanged.
    static void OnUserData(const std::string& json);
};
