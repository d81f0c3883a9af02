#pragma once
// A store product record as the purchase manager reports it. The shop's own work completes it.
#include <string>

class IAPData {
public:
    virtual ~IAPData() = default;
    int no = 0;
    float price = 0;
    std::string apppStoreIapId;
    std::string googlePlayIapId;
    bool isConsumedIAP = false;
    int pageId = 0;
};

class IAPDataNormal : public IAPData {
public:
    int coinNum = 0;
};

// The no-ads product.
class IAPNoADBundle : public IAPData {
public:
    int coinNum = 0;
};
