#pragma once
// The native game plug-in: the account id, the game state, whether a pause was the player's.
#include <string>

#include "platform/bridge/NativeEvent.h"

class KrGamePlugin {
public:
    using AccountIdCallback = NativeEvent<const std::string&>;
    // Raised when the native side learns the account id; the player record waits on it.
    static inline AccountIdCallback eventAccountId;

    // Empty while no id is known.
    static std::string GetAccountId();
    // The loading scene sends "launch" on every pass.
    static void SendGameState(const std::string& state);
    // Whether the native side counts the last trip to the background as the player's own.
    static bool IsAppPausedByUser();
    // From the receiver's data-change message.
    static void OnAccountIdChanged(const std::string& accountId);
};
