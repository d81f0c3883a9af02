#pragma once
// Store product records and the built-in catalogue. They sit here, below the purchase manager, so
// the scene's GameDefines can hold the catalogue as its other editor data.
#include <memory>
#include <string>
#include <vector>

// The page a payment is reported with.
enum class ZuStaIapPageId { None = 0, PromoteDialog = 1, Game = 2 };

class IAPData {
public:
    virtual ~IAPData() = default;
    virtual std::unique_ptr<IAPData> Clone() const = 0;
    // The record's kind as the pending file names it.
    virtual const char* kind() const = 0;

    int no = 0;
    float price = 0;  // US dollars
    std::string apppStoreIapId;
    std::string googlePlayIapId;
    bool isConsumedIAP = true;
    ZuStaIapPageId pageId = ZuStaIapPageId::None;
    int coinNum = 0;

    const std::string& iapId() const { return googlePlayIapId; }
};

// A coin pack.
class IAPDataNormal : public IAPData {
public:
    static constexpr const char* kKind = "IAPDataNormal";
    IAPDataNormal() { isConsumedIAP = true; }
    std::unique_ptr<IAPData> Clone() const override { return std::make_unique<IAPDataNormal>(*this); }
    const char* kind() const override { return kKind; }
};

// A product that removes ads, with the coins that come with it (0: none).
class IAPNoADBundle : public IAPData {
public:
    static constexpr const char* kKind = "IAPNoADBundle";
    IAPNoADBundle() { isConsumedIAP = false; }
    std::unique_ptr<IAPData> Clone() const override { return std::make_unique<IAPNoADBundle>(*this); }
    const char* kind() const override { return kKind; }
};

namespace IAPCatalogue {
// The shop addresses the combined list by position: 0-2 the coin packs, 3 no ads, 4 the sale bundle.
std::vector<IAPDataNormal> BuiltinNormalDatas();
std::vector<IAPNoADBundle> BuiltinNoADBundleDatas();
}  // namespace IAPCatalogue
