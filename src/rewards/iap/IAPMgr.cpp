/*
 * Takes purchases from the tap to the credited coins, with a pending list on disk so that one
 * finishing after a restart can still be credited. StartPurchase stores an entry and passes the
 * product id to PnJni; the answer returns through the HbVessaMessenger events to
 * OnIabPurchaseFinished, which rejects known order ids, credits, saves, tells the listeners and
 * removes the entry. The catalogue stands in for lost or damaged entries. Store prices are asked
 * for at start and cached in the player prefs. The list must be loaded before it is changed, as a
 * write replaces the whole file.
 */
#include "rewards/iap/IAPMgr.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "foundation/data/CommonDataMgr.h"
#include "foundation/data/DataMgr.h"
#include "foundation/data/Player.h"
#include "foundation/services/GameDefines.h"
#include "foundation/services/Loc.h"
#include "foundation/storage/FileMgr.h"
#include "foundation/storage/JsonHelper.h"
#include "foundation/storage/PlayerPrefsMgr.h"
#include "foundation/ui/UIMgr.h"
#include "platform/PnJni.h"
#include "platform/bridge/HbVessaMessenger.h"
#include "platform/cloud/TaskBackup.h"
#include "platform/iap/KrIAP.h"
#include "platform/iap/KrPurchase.h"
#include "platform/statistics/KrSta.h"
#include "platform/statistics/ZuStaRecord.h"

namespace {

using Json = JsonHelper::Json;

void Log(const std::string& what) { engine::Debug::LogWarning("IAPMgr: " + what); }

// The price as a short decimal: 0.99 stays "0.99", 1 is "1".
std::string Decimal(float price) {
    std::ostringstream s;
    // Seven significant digits hide the float's rounding: 0.99f is really about 0.99000001, which
    // nine digits would show.
    s.precision(7);
    s << price;
    return s.str();
}

// The stored kind decides the class, and with it whether later casts see a no-ads bundle. An
// unknown kind gives null, which makes the entry count as damaged.
std::unique_ptr<IAPData> OfKind(const std::string& kind) {
    if (kind == IAPDataNormal::kKind) return std::make_unique<IAPDataNormal>();
    if (kind == IAPNoADBundle::kKind) return std::make_unique<IAPNoADBundle>();
    return nullptr;
}

// One member of a fixed kind; false when missing or of another kind.
bool ReadInt(const Json& e, const char* key, int& out) {
    auto it = e.find(key);
    if (it == e.end() || !JsonHelper::IsInt(*it)) return false;
    out = it->get<int>();
    return true;
}

// An entry as stored, or null when any member is missing, of another kind or out of range.
std::unique_ptr<IAPData> ReadEntry(const Json& e) {
    if (!e.is_object()) return nullptr;
    auto kind = e.find("kind");
    std::unique_ptr<IAPData> d = kind != e.end() && kind->is_string() ? OfKind(kind->get<std::string>()) : nullptr;
    if (!d) return nullptr;
    auto price = e.find("price");
    auto apple = e.find("apppStoreIapId");
    auto id = e.find("googlePlayIapId");
    auto consumed = e.find("isConsumedIAP");
    int no = 0, page = 0, coins = 0;
    if (!ReadInt(e, "no", no) || !ReadInt(e, "pageId", page) || !ReadInt(e, "coinNum", coins)) return nullptr;
    if (price == e.end() || !price->is_number() || apple == e.end() || !apple->is_string() || id == e.end() ||
        !id->is_string() || consumed == e.end() || !consumed->is_boolean())
        return nullptr;
    // A double too large for a float must not slip through, so the finite check below is made on
    // the narrowed value.
    const float p = JsonHelper::NarrowToFloat(price->get<double>());
    // The page is limited to 0 to 2 before it is cast to the enum. The Google Play id may not be
    // empty, since purchases are matched by it; the other store id may.
    if (!std::isfinite(p) || p < 0 || coins < 0 || page < 0 || page > 2 || id->get_ref<const std::string&>().empty())
        return nullptr;
    // Fields are filled only after the checks have passed, so a half-read record never leaves this
    // function.
    d->no = no;
    d->price = p;
    d->apppStoreIapId = apple->get<std::string>();
    d->googlePlayIapId = id->get<std::string>();
    d->isConsumedIAP = consumed->get<bool>();
    d->pageId = static_cast<ZuStaIapPageId>(page);
    d->coinNum = coins;
    return d;
}

// Null means the file could not be opened; an empty file gives an empty string. Binary mode keeps
// the bytes unchanged.
std::optional<std::string> ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

IAPMgr::~IAPMgr() { Unsubscribe(); }

void IAPMgr::OnSingletonInit() {
    for (const IAPNoADBundle& d : GetAllNoADBundleDatas()) KrIAP::SetNoAd(d.googlePlayIapId, true);
    // Handlers are registered before the prices are asked for, so the answer cannot come before
    // them.
    Subscribe();
    LoadPurchasingIAPs();
    AskPrices();
}

void IAPMgr::Subscribe() {
    // Each Remove before its Add keeps one registration when this runs again; two would handle one
    // purchase twice.
    HbVessaMessenger::eventIabPurchaseFinished.Remove(this, &IAPMgr::OnIabPurchaseFinished);
    HbVessaMessenger::eventIabPurchaseFinished.Add(this, &IAPMgr::OnIabPurchaseFinished);
    HbVessaMessenger::eventIabValidateFinished.Remove(this, &IAPMgr::OnIabValidateFinished);
    HbVessaMessenger::eventIabValidateFinished.Add(this, &IAPMgr::OnIabValidateFinished);
    HbVessaMessenger::eventIabRestoreFinished.Remove(this, &IAPMgr::OnIabRestoreFinished);
    HbVessaMessenger::eventIabRestoreFinished.Add(this, &IAPMgr::OnIabRestoreFinished);
    m_subscribed = true;
}

void IAPMgr::Unsubscribe() {
    // The flag makes a second call do nothing.
    if (!m_subscribed) return;
    m_subscribed = false;
    HbVessaMessenger::eventIabPurchaseFinished.Remove(this, &IAPMgr::OnIabPurchaseFinished);
    HbVessaMessenger::eventIabValidateFinished.Remove(this, &IAPMgr::OnIabValidateFinished);
    HbVessaMessenger::eventIabRestoreFinished.Remove(this, &IAPMgr::OnIabRestoreFinished);
}

void IAPMgr::RestartForTests() {
    // The handlers, the list, the price cache and the two flags are reset first, so that the init
    // below reads everything again as after a fresh start.
    Unsubscribe();
    m_purchasingIAPs.datas.clear();
    m_loaded = false;
    m_allIapPrices.reset();
    m_iapIsValidating = false;
    OnSingletonInit();
}

bool IAPMgr::isIapSupported() const { return PnJni::IsIAPSupported(); }

const std::vector<IAPDataNormal>& IAPMgr::GetAllNormalIapDatas() const {
    static const std::vector<IAPDataNormal> builtin = IAPCatalogue::BuiltinNormalDatas();
    // The scene's tables win when they exist; the built-in ones serve otherwise. The result is a
    // reference into either, so callers must not keep it beyond the life of GameDefines.
    GameDefines* defines = GameDefines::S();
    return defines ? defines->m_iapNormalDatas : builtin;
}

const std::vector<IAPNoADBundle>& IAPMgr::GetAllNoADBundleDatas() const {
    static const std::vector<IAPNoADBundle> builtin = IAPCatalogue::BuiltinNoADBundleDatas();
    GameDefines* defines = GameDefines::S();
    return defines ? defines->m_iapNoADBundleDatas : builtin;
}

// Normal products come first, then the bundles, and the dialogs address products by this position.
// With three normal products the first bundle is at 3; a fourth would move it to 4. The pointers
// lead into the catalogue's own vectors and hold only while those are unchanged.
std::vector<const IAPData*> IAPMgr::GetAllIapDatas() const {
    std::vector<const IAPData*> all;
    for (const IAPDataNormal& d : GetAllNormalIapDatas()) all.push_back(&d);
    for (const IAPNoADBundle& d : GetAllNoADBundleDatas()) all.push_back(&d);
    return all;
}

std::vector<std::string> IAPMgr::GetAllProductIDs() const {
    std::vector<std::string> ids;
    for (const IAPData* d : GetAllIapDatas()) ids.push_back(d->googlePlayIapId);
    return ids;
}

// The first product with this Google Play id wins; null when there is none.
const IAPData* IAPMgr::CatalogueProduct(const std::string& pid) const {
    for (const IAPData* d : GetAllIapDatas())
        if (d->googlePlayIapId == pid) return d;
    return nullptr;
}

// ---- the price cache ----

std::optional<IAPMgr::PriceMap> IAPMgr::ParsePrices(std::string_view text) {
    // An object with nothing in it, "{}", has two characters, so anything shorter than three
    // carries no price.
    if (text.size() < 3) return std::nullopt;
    const Json j = Json::parse(text, nullptr, false);
    if (!j.is_object()) return std::nullopt;
    PriceMap map;
    for (const auto& [k, v] : j.items())
        if (v.is_string()) map[k] = v.get<std::string>();
    return map;
}

const std::optional<IAPMgr::PriceMap>& IAPMgr::GetAllIapPrices() {
    // Only a successful parse is cached. While there is no valid text, each call reads the prefs
    // again.
    if (!m_allIapPrices) m_allIapPrices = ParsePrices(PlayerPrefsMgr::GetString(kPricesKey, ""));
    return m_allIapPrices;
}

std::string IAPMgr::GetIAPPriceOfProductId(const std::string& pid, const std::string& defaultPrice) {
    const auto& prices = GetAllIapPrices();
    // A missing cache and an unknown product end the same way, with the caller's default.
    if (!prices) return defaultPrice;
    auto it = prices->find(pid);
    return it == prices->end() ? defaultPrice : it->second;
}

std::string IAPMgr::FallbackPrice(const IAPData& data) { return "$" + Decimal(data.price); }

void IAPMgr::AskPrices() {
    // The flag stays up until OnIabValidateFinished clears it, so a second request is dropped
    // while one is running.
    if (!isIapSupported() || m_iapIsValidating) return;
    m_iapIsValidating = true;
    PnJni::ValidateIAPIds(GetAllProductIDs());
}

void IAPMgr::OnIabValidateFinished(const std::string& prices) {
    m_iapIsValidating = false;
    // An answer without prices keeps the cached ones, which are better than none.
    if (prices.size() <= 2) return;
    // Dropping the parsed map makes the next query read the new text from the prefs.
    m_allIapPrices.reset();
    PlayerPrefsMgr::SetString(kPricesKey, prices, false);
    PlayerPrefsMgr::Save(false);
}

// ---- the pending list ----

std::string IAPMgr::PendingFilePath() { return engine::Application::persistentDataPath() + kFileName; }

// Null means that the text as a whole is no list; an empty "datas" array is a valid empty list.
// Single damaged entries do not fail the file.
std::optional<AllIAPDatas> IAPMgr::ParsePendingFile(std::string_view text, const IAPMgr& catalogue) {
    const Json root = Json::parse(text, nullptr, false);
    if (!root.is_object()) return std::nullopt;
    auto datas = root.find("datas");
    if (datas == root.end() || !datas->is_array()) return std::nullopt;
    AllIAPDatas list;
    for (const Json& e : *datas) {
        if (std::unique_ptr<IAPData> d = ReadEntry(e)) {
            list.datas.push_back(std::move(d));
            continue;
        }
        // If the id can still be read, the catalogue supplies the entry in its old place. An entry
        // with a known id but coinNum -5 fails ReadEntry, and a copy of the catalogue's product
        // goes in instead.
        const std::string id = e.is_object() ? JsonHelper::GetString(e, "googlePlayIapId", "") : "";
        const IAPData* product = id.empty() ? nullptr : catalogue.CatalogueProduct(id);
        if (product) {
            Log("a damaged pending entry of " + id + " is the catalogue's product");
            list.datas.push_back(product->Clone());
        } else {
            Log("a damaged pending entry is dropped");
        }
    }
    return list;
}

std::string IAPMgr::SerializePendingFile(const AllIAPDatas& list) {
    // Keys and value kinds must match what ReadEntry demands, the spelling "apppStoreIapId"
    // included; a changed key would make stored entries count as damaged.
    Json datas = Json::array();
    for (const auto& d : list.datas)
        datas.push_back({{"kind", d->kind()},
                         {"no", d->no},
                         {"price", d->price},
                         {"apppStoreIapId", d->apppStoreIapId},
                         {"googlePlayIapId", d->googlePlayIapId},
                         {"isConsumedIAP", d->isConsumedIAP},
                         {"pageId", static_cast<int>(d->pageId)},
                         {"coinNum", d->coinNum}});
    Json root;
    root["datas"] = std::move(datas);
    return root.dump();
}

void IAPMgr::LoadPurchasingIAPs() {
    if (m_loaded) return;
    // Set before reading, so the file is read once, whatever comes of it. From then on the list in
    // memory is the valid one, and a second read would discard its changes.
    m_loaded = true;
    m_purchasingIAPs.datas.clear();
    const std::string path = PendingFilePath();
    const std::optional<std::string> text = ReadWhole(path);
    // No file or an empty one is the normal first start, not damage.
    if (!text || text->empty()) return;
    if (std::optional<AllIAPDatas> list = ParsePendingFile(*text, *this)) {
        m_purchasingIAPs = std::move(*list);
        return;
    }
    // Kept aside for whoever looks into it; the list starts empty.
    std::error_code ec;
    // The error code form does not throw. If the move fails, the bad file stays until the next
    // write replaces it.
    std::filesystem::rename(path, DamagedFilePath(), ec);
    engine::Debug::LogError("IAPMgr: " + path + " is no pending list; moved aside" + (ec ? " (failed: " + ec.message() + ")" : ""));
}

void IAPMgr::WritePurchasingIAPs() {
    std::string error;
    if (!FileMgr::ReplaceFile(PendingFilePath(), SerializePendingFile(m_purchasingIAPs), error))
        engine::Debug::LogError("IAPMgr: the pending list was not written, the old file stays: " + error);
}

void IAPMgr::AddPurchasingIAP(const IAPData& data) {
    // Consumables and one-time products have separate limits on entries with the same id. At the
    // limit nothing is added and nothing written, but StartPurchase still goes to the store, where
    // the existing entries can serve the answer.
    const int limit = data.isConsumedIAP ? kConsumableLimit : kNonConsumableLimit;
    auto& list = m_purchasingIAPs.datas;
    if (!list.empty()) {
        const auto same = std::count_if(list.begin(), list.end(),
                                        [&](const auto& d) { return d->googlePlayIapId == data.googlePlayIapId; });
        if (same >= limit) return;
    }
    // Newest first: the search in OnIabPurchaseFinished relies on this order to take the latest
    // entry. The list owns a copy, independent of the caller's record.
    list.insert(list.begin(), data.Clone());
    WritePurchasingIAPs();
}

void IAPMgr::StartPurchase(const IAPData& data) {
    // Without the load, the write that follows would replace the file with a list holding only the
    // new entry.
    LoadPurchasingIAPs();
    // The entry is stored before the store opens, so it is there even if the game is closed during
    // payment.
    AddPurchasingIAP(data);
    PnJni::Startpurchase(data.googlePlayIapId);
}

void IAPMgr::Restore() { PnJni::Restore(); }

// ---- crediting ----

std::vector<std::string> IAPMgr::CreditedOrders() const {
    std::vector<std::string> ids;
    const Json j = Json::parse(PlayerPrefsMgr::GetString(kCreditedOrdersKey, ""), nullptr, false);
    // Text that does not parse also ends here, as parsing without exceptions gives a value that is
    // no array.
    if (!j.is_array()) return ids;
    for (const Json& v : j)
        if (v.is_string()) ids.push_back(v.get<std::string>());
    return ids;
}

void IAPMgr::RememberOrder(const std::string& orderId) {
    if (orderId.empty()) return;
    std::vector<std::string> ids = CreditedOrders();
    ids.push_back(orderId);
    // New ids are appended, so the oldest are at the front and go first. One id over the limit
    // drops exactly one.
    if (ids.size() > kCreditedOrdersKept) ids.erase(ids.begin(), ids.end() - kCreditedOrdersKept);
    PlayerPrefsMgr::SetString(kCreditedOrdersKey, Json(ids).dump(), false);
}

void IAPMgr::OnIabPurchaseFinished(const KrPurchase& purchase, const std::optional<std::string>& error) {
    // A failed or cancelled purchase leaves its pending entry in the list.
    if (error) return;
    LoadPurchasingIAPs();
    const std::string& orderId = purchase.orderId;
    // The store can report an order more than once; the remembered ids keep it from being paid
    // again. An order without an id skips this check and depends on its pending entry.
    if (!orderId.empty()) {
        const std::vector<std::string> credited = CreditedOrders();
        if (std::find(credited.begin(), credited.end(), orderId) != credited.end()) {
            Log("order " + orderId + " was credited before");
            return;
        }
    }
    auto& list = m_purchasingIAPs.datas;
    auto taken = std::find_if(list.begin(), list.end(), [&](const auto& d) { return d->googlePlayIapId == purchase.productId; });
    std::unique_ptr<IAPData> entry;
    if (taken != list.end()) {
        // A copy, because the entry is still needed after the list has given up the original.
        entry = (*taken)->Clone();
    } else if (!orderId.empty()) {
        // The store took the money and the entry is gone (a lost file): the catalogue says what it bought.
        const IAPData* product = CatalogueProduct(purchase.productId);
        if (!product) {
            Log("order " + orderId + " is of " + purchase.productId + ", which the catalogue does not hold");
            return;
        }
        Log("order " + orderId + " of " + purchase.productId + " had no pending entry; credited from the catalogue");
        entry = product->Clone();
    } else {
        // With neither a pending entry nor an order id, nothing shows what to credit.
        return;
    }
    // Taken as a plain pointer before the listeners run: an insertion by them can invalidate the
    // iterator, while the record itself stays where it is. Null when the catalogue supplied the
    // entry, and then it matches nothing in the list.
    const IAPData* takenEntry = taken != list.end() ? taken->get() : nullptr;

    Credit(*entry);
    RememberOrder(orderId);
    // The credit and its order id reach disk before the entry leaves the list.
    PlayerPrefsMgr::Save(true);
    // Listeners run after the credit is saved, and the record they get lives only until this
    // method ends.
    eventPurchaseSuccessed(*entry);

    // A listener may have started a purchase meanwhile: the very entry taken leaves, not the newest.
    if (entry->isConsumedIAP) {
        // Of two pending purchases of the same coin pack, one answer removes one and the other
        // keeps waiting.
        std::erase_if(list, [&](const auto& d) { return d.get() == takenEntry; });
    } else {
        // A one-time product is settled for good, so all its pending entries go.
        std::erase_if(list, [&](const auto& d) { return d->googlePlayIapId == entry->googlePlayIapId; });
    }
    WritePurchasingIAPs();
    TaskBackup::BackupWithDeviceID();
}

void IAPMgr::Credit(const IAPData& entry) {
    const bool noAd = dynamic_cast<const IAPNoADBundle*>(&entry) != nullptr;
    // A bundle without coins skips the coin calls; a coin product always makes them.
    if (!noAd || entry.coinNum != 0) {
        DataMgr::S().player().AddCoins(entry.coinNum);
        UIMgr::S().AddCoins(entry.coinNum, {0, 0, 0}, nullptr, true);
    }
    // A stored 1 reads as not yet set. The level is the win count plus one, so a first payment
    // after 12 wins records 13.
    if (ZuStaRecord::FirstPayMaxLevel() == 1) ZuStaRecord::set_FirstPayMaxLevel(CommonDataMgr::S().totalWinCount() + 1);
    ZuStaRecord::OnPay(entry.price, noAd ? kPayIdNoAd : kPayIdCoins, KrSta::IapType::Dollars, entry.pageId,
                       CommonDataMgr::S().totalWinCount() + 1);
    UIMgr::S().ShowAlert("", noAd ? "Thanks for your purchase You can play with No Ads Now" : Loc::Get("Thanks for your purchase"),
                         "", nullptr, false);
}

// A restore announces a no-ads bundle to the listeners but credits no coins and leaves the pending
// list alone. Ids that belong to no bundle are ignored.
void IAPMgr::OnIabRestoreFinished(const KrPurchase& purchase) {
    if (purchase.productId.empty()) return;
    for (const IAPNoADBundle& d : GetAllNoADBundleDatas()) {
        if (d.googlePlayIapId != purchase.productId) continue;
        eventPurchaseSuccessed(d);
        UIMgr::S().ShowAlert("", "Thanks for your purchase You can play with No Ads Now", "", nullptr, false);
        return;
    }
}
