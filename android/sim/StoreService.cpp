// The simulated store. Its files sit in a folder beside the data folder and are written beside
// themselves and renamed over, so a kill leaves the old ledger or the new one. The payment is on disk
// before the game hears of it, and it counts as handed over only after the game had the message:
// whatever dies in between is told again after the next validate.
#include <algorithm>
#include <filesystem>
#include <optional>
#include <random>
#include <sstream>

#include <nlohmann/json.hpp>

#include "android/MessageQueue.h"
#include "android/sim/SimFiles.h"
#include "android/sim/Simulator.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace android {

namespace {
namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// The desktop's products: the game's catalogue ids at their dollar prices.
const char* const kBuiltinProducts = R"({
  "com.velmar.spider.coins099": {"price": "$0.99", "consumable": true},
  "com.velmar.spider.coins199": {"price": "$1.99", "consumable": true},
  "com.velmar.spider.coins999": {"price": "$9.99", "consumable": true},
  "com.velmar.spider.noads": {"price": "$2.99", "consumable": false},
  "com.velmar.spider.salebundle": {"price": "$4.99", "consumable": false}
}
)";

// Gives "SIM." and 16 random hex digits. TellPurchase finds a payment again by this id, so two
// payments must not share one.
std::string OrderId() {
    std::random_device rd;
    std::ostringstream s;
    s << "SIM.";
    for (int i = 0; i < 16; ++i) s << "0123456789abcdef"[rd() % 16];
    return s.str();
}

// The purchase as the game receives it. The handed-over mark is left out, being the store's own
// bookkeeping.
std::string PurchaseJson(const Simulator::Payment& p) {
    Json j;
    j["productId"] = p.productId;
    j["purchaseTime"] = p.purchaseTime;
    j["orderId"] = p.orderId;
    return j.dump();
}

void Post(const char* message, const std::string& text) { MessageQueue::S().PostToReceiver(message, text); }
}  // namespace

std::string Simulator::StorePath() {
    fs::path data = fs::path(engine::Application::persistentDataPath());
    // A trailing separator has to go first: "/home/a/data/" becomes "/home/a/data" and then
    // "/home/a/data-store". Otherwise the result would be "/home/a/data/-store", inside the data
    // folder.
    if (!data.has_filename()) data = data.parent_path();
    return data.string() + "-store";
}
std::string Simulator::LedgerPath() { return (fs::path(StorePath()) / "ledger.json").string(); }
std::string Simulator::ProductsPath() { return (fs::path(StorePath()) / "products.json").string(); }

// Reads the file at each call, so an edited price counts from the next purchase or validate
// without a restart. When the file is missing and cannot be written either, the built-in text
// still serves from memory.
std::map<std::string, Simulator::StoreProduct> Simulator::StoreProducts() const {
    std::optional<std::string> text = ReadWholeFile(ProductsPath());
    if (!text) {
        text = kBuiltinProducts;
        if (!WriteFileReplacing(ProductsPath(), *text)) engine::Debug::LogWarning("Simulated store: cannot write " + ProductsPath());
    }
    // With exceptions off, broken JSON gives a discarded value, which is no object and so takes
    // the fallback below. The player's file is left as it is.
    Json j = Json::parse(*text, nullptr, false);
    if (!j.is_object()) {
        engine::Debug::LogWarning("Simulated store: " + ProductsPath() + " is not a JSON object; the built-in products serve");
        j = Json::parse(kBuiltinProducts);
    }
    std::map<std::string, StoreProduct> products;
    for (const auto& [id, v] : j.items()) {
        // An entry that is no object is dropped, but a field of the wrong type just keeps its
        // default: {"price": 2} makes a consumable product with an empty price.
        if (!v.is_object()) continue;
        StoreProduct p;
        if (auto it = v.find("price"); it != v.end() && it->is_string()) p.price = it->get<std::string>();
        if (auto it = v.find("consumable"); it != v.end() && it->is_boolean()) p.consumable = it->get<bool>();
        products[id] = p;
    }
    return products;
}

void Simulator::LoadStore() {
    if (m_storeLoaded) return;
    // Set before reading, so a missing or unreadable ledger counts as loaded and empty, and is not
    // tried again at each store call.
    m_storeLoaded = true;
    m_ledger = {};
    m_noAdProducts.clear();
    const std::optional<std::string> text = ReadWholeFile(LedgerPath());
    if (!text) return;
    const Json j = Json::parse(*text, nullptr, false);
    if (!j.is_object()) {
        engine::Debug::LogWarning("Simulated store: " + LedgerPath() + " is not a ledger; the account starts empty");
        return;
    }
    if (auto owned = j.find("owned"); owned != j.end() && owned->is_array())
        for (const Json& id : *owned)
            if (id.is_string()) m_ledger.owned.push_back(id.get<std::string>());
    if (auto marks = j.find("noAd"); marks != j.end() && marks->is_array())
        for (const Json& id : *marks)
            if (id.is_string()) m_noAdProducts.insert(id.get<std::string>());
    if (auto paid = j.find("payments"); paid != j.end() && paid->is_array())
        for (const Json& p : *paid) {
            if (!p.is_object()) continue;
            Payment pay;
            if (auto it = p.find("productId"); it != p.end() && it->is_string()) pay.productId = it->get<std::string>();
            if (auto it = p.find("orderId"); it != p.end() && it->is_string()) pay.orderId = it->get<std::string>();
            if (auto it = p.find("purchaseTime"); it != p.end() && it->is_number_integer()) pay.purchaseTime = it->get<int64_t>();
            // Without a mark the payment counts as not handed over: the game is told again rather
            // than the purchase being lost.
            if (auto it = p.find("handedOver"); it != p.end() && it->is_boolean()) pay.handedOver = it->get<bool>();
            // Both ids are needed: the product id says what was bought, the order id is how a
            // payment is found to mark it.
            if (!pay.productId.empty() && !pay.orderId.empty()) m_ledger.payments.push_back(pay);
        }
}

// Replaces the whole file with what is in memory, so LoadStore must have run first; otherwise an
// empty ledger would overwrite the account.
void Simulator::WriteLedger() {
    Json j;
    j["owned"] = m_ledger.owned;
    j["noAd"] = m_noAdProducts;
    Json paid = Json::array();
    for (const Payment& p : m_ledger.payments)
        paid.push_back({{"productId", p.productId}, {"orderId", p.orderId}, {"purchaseTime", p.purchaseTime}, {"handedOver", p.handedOver}});
    j["payments"] = std::move(paid);
    if (!WriteFileReplacing(LedgerPath(), j.dump(1) + "\n")) engine::Debug::LogError("Simulated store: cannot write " + LedgerPath());
}

const Simulator::StoreLedger& Simulator::storeLedger() {
    LoadStore();
    return m_ledger;
}

void Simulator::ForgetStoreForTests() {
    m_storeLoaded = false;
    m_ledger = {};
    m_noAdProducts.clear();
}

void Simulator::StorePurchase(const std::string& pid) {
    LoadStore();
    const auto products = StoreProducts();
    auto product = products.find(pid);
    const bool owned = std::find(m_ledger.owned.begin(), m_ledger.owned.end(), pid) != m_ledger.owned.end();
    if (m_adScreen != AdScreen::None || product == products.end() || (!product->second.consumable && owned)) {
        Post("productPurchaseFailed", pid);
        return;
    }
    m_adScreen = AdScreen::Store;  // taken now, so a second request in the same frame fails
    m_storeProduct = pid;
    MessageQueue::S().PostAction([this] { OpenAdScreen(AdScreen::Store); });
}

void Simulator::AnswerPurchase(bool buy) {
    if (m_adScreen != AdScreen::Store) return;
    // A copy, because the member is cleared on the next line while both outcomes still need the
    // id.
    const std::string pid = m_storeProduct;
    m_storeProduct.clear();
    CloseAdScreen();
    if (!buy) {
        Post("productPurchaseFailed", pid);
        return;
    }
    // Does nothing when the ledger is still loaded. If it was forgotten while the sheet was up, it
    // has to be read back before the new payment is added and written.
    LoadStore();
    const auto products = StoreProducts();
    auto product = products.find(pid);
    Payment pay{pid, OrderId(), engine::Clock::NowMillis(), false};
    m_ledger.payments.push_back(pay);
    // The product file is read afresh, so a product taken out of it while the sheet was up is
    // still recorded as paid, but not as owned.
    if (product != products.end() && !product->second.consumable) m_ledger.owned.push_back(pid);
    WriteLedger();
    // As the billing layer does with the entitlement: the banner goes at once, and with it its room.
    if (m_noAdProducts.count(pid)) {
        banner.visible = false;
        bannerHeightPx = 0;
    }
    TellPurchase(pay);
}

// Queues the message and, behind it, the action that marks the payment. The action carries the
// order id and not the payment, since the ledger's vector may grow or be reloaded before it runs.
void Simulator::TellPurchase(const Payment& payment) {
    Post("productPurchaseSucceeded", PurchaseJson(payment));
    const std::string orderId = payment.orderId;
    // Runs right after the message: a receiver there now had it.
    MessageQueue::S().PostAction([this, orderId] {
        // With no receiver the mark stays false, and the next validate tells the purchase again.
        if (!engine::IsAlive(engine::GameObject::Find(kReceiverObject))) return;
        for (Payment& p : m_ledger.payments)
            if (p.orderId == orderId && !p.handedOver) {
                // Two validates in a row can queue the same purchase twice; the first action to
                // get here writes the ledger, the later one finds the mark set.
                p.handedOver = true;
                WriteLedger();
            }
    });
}

// Sends one message for each owned product, with nothing sent when none is owned. Consumables are
// not in that list, so they are not restored.
void Simulator::StoreRestore() {
    LoadStore();
    for (const std::string& pid : m_ledger.owned) {
        // Stands in when no payment is on record: an empty order id and time 0. Otherwise the last
        // matching payment wins, payments being appended in order of purchase.
        Payment last{pid, "", 0, true};
        for (const Payment& p : m_ledger.payments)
            if (p.productId == pid) last = p;
        Post("productRestoreSucceeded", PurchaseJson(last));
    }
}

// Answers the prices first, then tells the purchases still waiting. Ids are split at '|' and
// unknown ones left out: "com.velmar.spider.noads|x" gives {"com.velmar.spider.noads":"$2.99"}
// with the built-in products, and no match at all still answers {}.
void Simulator::StoreValidate(const std::string& pids) {
    LoadStore();
    const auto products = StoreProducts();
    Json prices = Json::object();
    std::istringstream in(pids);
    std::string pid;
    while (std::getline(in, pid, '|'))
        if (auto it = products.find(pid); it != products.end()) prices[pid] = it->second.price;
    Post("productValidateSucceeded", prices.dump());
    // TellPurchase only queues work, so the payments do not change under this loop.
    for (const Payment& p : m_ledger.payments)
        if (!p.handedOver) TellPurchase(p);
}

// Kept with the account, as the billing layer keeps it: the no-ads state holds from the next start
// on, before the game names its products again.
void Simulator::StoreSetNoAd(const std::string& pid, bool noad) {
    LoadStore();
    // True only when the set really changed, so naming the same product again costs no write.
    const bool changed = noad ? m_noAdProducts.insert(pid).second : m_noAdProducts.erase(pid) > 0;
    if (changed) WriteLedger();
}

// Takes both an owned product and a no-ads mark on it; either one alone leaves ads on, unless
// noAds forces the answer.
bool Simulator::StoreIsNoAd() {
    if (noAds) return true;
    LoadStore();
    return std::any_of(m_ledger.owned.begin(), m_ledger.owned.end(), [this](const std::string& pid) { return m_noAdProducts.count(pid) != 0; });
}

void Simulator::StoreClearNoAd() {
    noAds = false;
    LoadStore();
    const size_t before = m_ledger.owned.size();
    // Takes away the ownership but keeps marks and payments, so the product can be bought again
    // and then turns ads off at once.
    std::erase_if(m_ledger.owned, [this](const std::string& pid) { return m_noAdProducts.count(pid) != 0; });
    if (m_ledger.owned.size() != before) WriteLedger();
}

}  // namespace android
