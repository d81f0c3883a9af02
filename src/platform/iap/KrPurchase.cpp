#include "platform/iap/KrPurchase.h"

KrPurchase KrPurchase::Parse(const std::string& json) {
    KrPurchase p;
    p.ParseAndroid(JsonHelper::Json::parse(json));
    return p;
}

void KrPurchase::ParseAndroid(const JsonHelper::Json& data) {
    // The store marks subscriptions by giving them a renewal flag at all.
    isSubscription = JsonHelper::ContainsKey(data, "autoRenewing");
    productId = JsonHelper::GetString(data, "productId", "");
    purchaseTimeMs = JsonHelper::GetLong(data, "purchaseTime", 0);
    orderId = JsonHelper::GetString(data, "orderId", "");
    if (isSubscription) isAutoRenewing = JsonHelper::GetBool(data, "autoRenewing", false);
}
