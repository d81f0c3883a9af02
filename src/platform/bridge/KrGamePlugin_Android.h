/*
 * Static C++ entry points to one Java class, whose full package name is kClass.
 */
#pragma once
#include <string>

class KrGamePlugin_Android {
public:
    static constexpr const char* kClass = "com.vessa.velmar.VessaGame";
    static std::string GetAccountId();
    static void SendGameState(const std::string& state);
    static bool IsAppPausedByUser();
};
