/*
 * Forwards billing calls to the Android class and keeps a table of subscriptions keyed by product
 * id. Init fills the table from the native list and then listens to two messenger events: a
 * finished purchase adds or replaces one entry, while a subscription message replaces the whole
 * table. Calls that open a store screen set the paused-by-app flag before they leave.
 */
#include "platform/iap/KrIAP.h"

#include "platform/PnJni.h"
#include "platform/bridge/HbVessaMessenger.h"
#include "platform/iap/KrIAP_Android.h"

KrIAP& KrIAP::Instance() {
    if (!sInstance) sInstance = new KrIAP();  // lives for the process
    return *sInstance;
}

bool KrIAP::IsIAPNoAD() {
    if (KrIAP_Android::IsIAPNoAD()) return true;
    return delegateCheckNoAd ? delegateCheckNoAd() : false;
}

bool KrIAP::IsIAPSupported() { return KrIAP_Android::IsIAPSupported(); }

void KrIAP::StartPurchase(const std::string& pid) {
    PnJni::sIsPausedByApp = true;
    KrIAP_Android::Startpurchase(pid);
}

void KrIAP::Restore() {
    PnJni::sIsPausedByApp = true;
    KrIAP_Android::Restore();
}

void KrIAP::ValidateIAPIds(const std::vector<std::string>& ids) {
    std::string joined;
    // The separator goes before every id but the first: "a" and "b" become "a|b".
    for (size_t i = 0; i < ids.size(); ++i) joined += (i ? "|" : "") + ids[i];
    KrIAP_Android::ValidateIAPIds(joined);
}

void KrIAP::SetNoAd(const std::string& pid, bool noad) { KrIAP_Android::SetNoAd(pid, noad); }
std::string KrIAP::GetSubscriptions() { return KrIAP_Android::GetSubscriptions(); }
void KrIAP::TestClearNoAd() { KrIAP_Android::TestClearNoAd(); }

void KrIAP::Init() {
    if (mInited) return;
    mInited = true;
    mSubs.clear();
    const std::string text = GetSubscriptions();
    // Two characters, such as "[]", can hold no purchase, so parsing is skipped.
    if (text.size() >= 3) {
        // A list that is not JSON loads nothing; start-up goes on and the listeners still come.
        JsonHelper::Json list = JsonHelper::Json::parse(text, nullptr, false);
        if (list.is_array() && !list.empty()) OnSubsData(list);
    }
    // Each handler is removed before it is added, so it cannot end up registered twice.
    HbVessaMessenger::eventIabSubscriptions.Remove(this, &KrIAP::OnIabSubscriptions);
    HbVessaMessenger::eventIabSubscriptions.Add(this, &KrIAP::OnIabSubscriptions);
    HbVessaMessenger::eventIabPurchaseFinished.Remove(this, &KrIAP::OnIabPurchaseFinished);
    HbVessaMessenger::eventIabPurchaseFinished.Add(this, &KrIAP::OnIabPurchaseFinished);
}

void KrIAP::OnSubsData(const JsonHelper::Json& list) {
    for (auto& element : list) {
        KrPurchase p;
        p.ParseJson(element);
        // A record without a product id has no key and is dropped; a repeated id keeps the last
        // record.
        if (!p.productId.empty()) mSubs[p.productId] = p;
    }
}

void KrIAP::OnIabPurchaseFinished(const KrPurchase& purchase, const std::optional<std::string>& error) {
    // A failed purchase or a one-off product leaves the table as it was.
    if (!error && purchase.isSubscription) mSubs[purchase.productId] = purchase;
}

void KrIAP::OnIabSubscriptions(const std::optional<std::vector<KrPurchase>>& subs) {
    mSubs.clear();
    // A message without a list still empties the table.
    if (!subs) return;
    for (auto& p : *subs) mSubs[p.productId] = p;
}

void KrIAP::ResetForTests() {
    if (sInstance) {
        HbVessaMessenger::eventIabSubscriptions.Remove(sInstance, &KrIAP::OnIabSubscriptions);
        HbVessaMessenger::eventIabPurchaseFinished.Remove(sInstance, &KrIAP::OnIabPurchaseFinished);
        sInstance->mInited = false;
        sInstance->mSubs.clear();
    }
    delegateCheckNoAd = nullptr;
}
