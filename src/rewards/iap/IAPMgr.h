#pragma once
// The game side of store purchases: the catalogue, the pending list (started and not yet credited,
// kept in "/iap.dat" so a purchase outlives the process), the price cache "IAPPrices", and the
// crediting of a finished purchase. A purchase the store took is credited exactly once: the credit and
// the order id reach disk together before the entry leaves the list, and an order id credited before
// changes nothing.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Delegate.h"
#include "foundation/core/TSingleton.h"
#include "foundation/storage/PlayerPrefsMgr.h"
#include "rewards/iap/IAPData.h"

class KrPurchase;

class IAPMgr : public Tessel::TSingleton<IAPMgr> {
public:
    using EventDelegate = engine::Delegate<void(const IAPData&)>;
    using PriceMap = std::map<std::string, std::string>;

    static constexpr const char* kPricesKey = "IAPPrices";
    static constexpr const char* kFileName = "/iap.dat";
    // The order ids credited last (a JSON array, not backed up); a restore of the store keeps it.
    static constexpr const char* kCreditedOrdersKey = PlayerPrefsMgr::kCreditedOrdersKey;
    static constexpr size_t kCreditedOrdersKept = 50;
    static constexpr int kConsumableLimit = 3;
    static constexpr int kNonConsumableLimit = 1;
    static constexpr int kPayIdCoins = 20;
    static constexpr int kPayIdNoAd = 21;

    // Raised with the product after a purchase was credited or a no-ads product restored.
    static inline EventDelegate eventPurchaseSuccessed;

    ~IAPMgr() override;
    void OnSingletonInit() override;

    bool isIapSupported() const;
    const std::vector<IAPDataNormal>& GetAllNormalIapDatas() const;
    const std::vector<IAPNoADBundle>& GetAllNoADBundleDatas() const;
    // Coin packs, then no-ads products; the pointers are the catalogue's own records.
    std::vector<const IAPData*> GetAllIapDatas() const;
    std::vector<std::string> GetAllProductIDs() const;
    const std::optional<PriceMap>& GetAllIapPrices();
    std::string GetIAPPriceOfProductId(const std::string& pid, const std::string& defaultPrice);
    // "$" and the catalogue price, for a product the store has not priced.
    static std::string FallbackPrice(const IAPData& data);

    void StartPurchase(const IAPData& data);
    void Restore();

    void OnIabPurchaseFinished(const KrPurchase& purchase, const std::optional<std::string>& error);
    void OnIabValidateFinished(const std::string& prices);
    void OnIabRestoreFinished(const KrPurchase& purchase);

    const AllIAPDatas& purchasingIAPs() const { return m_purchasingIAPs; }
    bool iapIsValidating() const { return m_iapIsValidating; }
    static std::string PendingFilePath();
    // The damaged file is moved here.
    static std::string DamagedFilePath() { return PendingFilePath() + ".damaged"; }

    // The pending file's text read as the manager reads it: an entry of unknown kind, without id or
    // with a value out of range is the catalogue's product of its id, else dropped (each logged);
    // none when the text is no pending list at all.
    static std::optional<AllIAPDatas> ParsePendingFile(std::string_view text, const IAPMgr& catalogue);
    static std::string SerializePendingFile(const AllIAPDatas& list);
    // The price text as the cache reads it: none unless a JSON object of 3 characters or more.
    static std::optional<PriceMap> ParsePrices(std::string_view text);

    // As a new process: drops the listeners and everything loaded, then runs the creation steps.
    void RestartForTests();

private:
    friend class Tessel::TSingleton<IAPMgr>;
    IAPMgr() = default;

    void Subscribe();
    void Unsubscribe();
    void LoadPurchasingIAPs();
    void AddPurchasingIAP(const IAPData& data);
    void WritePurchasingIAPs();
    void AskPrices();
    // The catalogue's record of a product id, or null.
    const IAPData* CatalogueProduct(const std::string& pid) const;
    void Credit(const IAPData& entry);
    std::vector<std::string> CreditedOrders() const;
    void RememberOrder(const std::string& orderId);

    AllIAPDatas m_purchasingIAPs;
    bool m_loaded = false;
    std::optional<PriceMap> m_allIapPrices;
    bool m_iapIsValidating = false;
    bool m_subscribed = false;
};
