#pragma once
// OS settings. The orientation adapter asks "accelerometer_rotation" (1: automatic rotation on)
// and "user_rotation" (0: the fixed rotation is portrait).
#include <string>

class VessaSystem {
public:
    static int GetOSSetting(const std::string& key);
};
