#pragma once
// One purchase as the store reports it; handed to listeners and never changed afterwards.
#include <cstdint>
#include <string>

#include "foundation/storage/JsonHelper.h"

class KrPurchase {
public:
    std::string productId;
    int64_t purchaseTimeMs = 0;
    std::string orderId;  // the store's id of the payment; empty when missing
    bool isSubscription = false;
    bool isAutoRenewing = false;  // read only for subscriptions

    // A record filled from the purchase JSON; a text that is not JSON throws.
    static KrPurchase Parse(const std::string& json);
    // Fill from a parsed value; members of the wrong kind, or a value that is no object, leave
    // the defaults.
    void ParseJson(const JsonHelper::Json& data) { ParseAndroid(data); }
    void ParseAndroid(const JsonHelper::Json& data);
};
