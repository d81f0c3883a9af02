#pragma once
// The purchase bridge: starts purchases and restores, asks for prices, answers the no-ads state,
// and keeps the player's subscriptions current from the receiver's purchase events.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/iap/KrPurchase.h"

class KrIAP {
public:
    using NoAdDelegate = std::function<bool()>;
    // Asked when the store says the no-ads purchase is not owned; nothing in the game sets it.
    static inline NoAdDelegate delegateCheckNoAd;

    static KrIAP& Instance();

    static bool IsIAPNoAD();
    static bool IsIAPSupported();
    // Both leave the game for a store screen, so the coming pause is the app's own.
    static void StartPurchase(const std::string& pid);
    static void Restore();
    // The ids joined by "|"; the prices come back as a message.
    static void ValidateIAPIds(const std::vector<std::string>& ids);
    static void SetNoAd(const std::string& pid, bool noad);
    static std::string GetSubscriptions();
    static void TestClearNoAd();

    // Once per process (Platform::Init): loads the native subscription list and listens for changes.
    void Init();
    void OnIabPurchaseFinished(const KrPurchase& purchase, const std::optional<std::string>& error);
    void OnIabSubscriptions(const std::optional<std::vector<KrPurchase>>& subs);
    void OnSubsData(const JsonHelper::Json& list);

    bool inited() const { return mInited; }
    const std::map<std::string, KrPurchase>& subscriptions() const { return mSubs; }

    // A fresh bridge: not started, no table, no listeners, no check.
    static void ResetForTests();

private:
    KrIAP() = default;
    static inline KrIAP* sInstance = nullptr;
    bool mInited = false;
    std::map<std::string, KrPurchase> mSubs;
};
