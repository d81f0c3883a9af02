/*
 * Declares the stateless Android side that KrIAP calls; ValidateIAPIds takes a single text, in
 * which KrIAP has already joined the ids.
 */
#pragma once
// One static call each on the native billing class.
#include <string>

class KrIAP_Android {
public:
    static constexpr const char* kClass = "com.velmar.billing.VessaIap";

    static bool IsIAPNoAD();
    static bool IsIAPSupported();
    static void Startpurchase(const std::string& pid);
    static void Restore();
    static void ValidateIAPIds(const std::string& pids);
    static std::string GetSubscriptions();
    static void SetNoAd(const std::string& pid, bool noad);
    static void TestClearNoAd();
};
