#pragma once
// Store product records: what a purchase is of. The shop's work fills in the products.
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
    int coinNum = 0;
};

class IAPDataNormal : public IAPData {};
// The no-ads product.
class IAPNoADBundle : public IAPData {};
