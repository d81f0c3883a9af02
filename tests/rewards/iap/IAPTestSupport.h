/*
 * Gives purchase tests a fixture that starts the bridge and the purchase manager afresh and
 * records what they announce. Two handlers are attached before the manager restarts and append
 * each announced coin total and product id to vectors, so a test can compare the whole sequence.
 * Static helpers read state back in comparable forms: catalogue positions, alert text, reported
 * pay ids. Time moves only when a test calls Frames, so a test must run frames before it expects
 * an answer that arrives between them.
 */
#pragma once
// The purchase manager over a clean store, a fresh simulated store account and an empty pending file,
// with the receiver in the scene so the store's answers arrive between frames.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "android/ClassRegistry.h"
#include "android/sim/Simulator.h"
#include "engine/core/PlayerLoop.h"
#include "engine/ui/Text.h"
#include "foundation/core/EventSystem.h"
#include "foundation/core/UICommonMessage.h"
#include "foundation/data/DataMgr.h"
#include "foundation/data/Player.h"
#include "foundation/ui/CommonAlertDialog.h"
#include "platform/bridge/Platform.h"
#include "platform/iap/KrPurchase.h"
#include "rewards/iap/IAPMgr.h"
#include "shell/DialogFixture.h"

namespace iaptest {

class IAPTest : public dialogtest::DialogTest {
protected:
    // The order matters: the files go and both handlers are attached before RestartForTests, so
    // whatever the restart reads or raises meets an empty disk and a listening fixture.
    void SetUp() override {
        DialogTest::SetUp();
        Platform::ResetForTests();
        Platform::Init();  // the receiver
        android::Simulator::S().countryCode = "US";
        RemoveFiles();
        android::ClassRegistry::S().ClearCalls();
        Tessel::EventSystem::S().Register(UICommonMessage::RefreshCoins, this, &IAPTest::OnRefreshCoins);
        IAPMgr::eventPurchaseSuccessed.Add(this, &IAPTest::OnPurchase);
        Mgr().RestartForTests();
    }
    // Both handlers hold a pointer to this fixture, so they are detached first; an event raised
    // later would otherwise call into a destroyed object.
    void TearDown() override {
        IAPMgr::eventPurchaseSuccessed.Remove(this, &IAPTest::OnPurchase);
        Tessel::EventSystem::S().UnRegister(UICommonMessage::RefreshCoins, this, &IAPTest::OnRefreshCoins);
        RemoveFiles();
        Platform::ResetForTests();
        DialogTest::TearDown();
    }
    // The error_code overloads do not throw, and a missing file is no error, so this runs equally
    // well before the first test and after one that wrote nothing. The .part path goes through
    // remove_all, which also takes a directory with contents.
    static void RemoveFiles() {
        std::error_code ec;
        std::filesystem::remove(IAPMgr::PendingFilePath(), ec);
        std::filesystem::remove(IAPMgr::DamagedFilePath(), ec);
        std::filesystem::remove_all(IAPMgr::PendingFilePath() + ".part", ec);
    }
    static IAPMgr& Mgr() { return IAPMgr::S(); }
    static android::Simulator& Sim() { return android::Simulator::S(); }
    // A position past the catalogue throws from at() instead of reading out of bounds.
    static const IAPData& Product(size_t position) { return *Mgr().GetAllIapDatas().at(position); }
    static int Coins() { return DataMgr::S().player().coins(); }
    // Each tick is a sixtieth of a second, so Frames(3) advances 0.05 seconds.
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::PlayerLoop::Tick(1.0 / 60);
    }
    // The pending list as catalogue positions (-1 for a product the catalogue does not hold).
    static std::vector<int> Pending() {
        // Keeps the pending order and its repeats: the same product pending twice gives its
        // position twice.
        std::vector<int> out;
        const auto all = Mgr().GetAllIapDatas();
        for (const auto& d : Mgr().purchasingIAPs().datas) {
            int pos = -1;
            for (size_t i = 0; i < all.size(); ++i)
                if (all[i]->googlePlayIapId == d->googlePlayIapId) pos = static_cast<int>(i);
            out.push_back(pos);
        }
        return out;
    }
    static KrPurchase Purchase(size_t position, const std::string& orderId) {
        KrPurchase p;
        p.productId = Product(position).googlePlayIapId;
        p.orderId = orderId;
        return p;
    }
    // The text of the alert on screen, empty when none is open.
    static std::string AlertText() {
        // Each step may come back null, so a closed alert, a missing component and a missing text
        // field all end as the empty string.
        engine::GameObject* go = UIMgr::S().GetOpenedUIDialogByName(UIDialogName::CommonAlert);
        CommonAlertDialog* alert = go ? go->GetComponent<CommonAlertDialog>() : nullptr;
        return alert && alert->m_textContent ? alert->m_textContent->text() : "";
    }
    static void WriteFile(const std::string& path, const std::string& text) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << text;
    }
    // A file that cannot be opened also reads as empty, so an empty result does not prove that the
    // file exists.
    static std::string ReadFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Pay ids of the payments reported to statistics, in order.
    static std::vector<int> PayIds() {
        std::vector<int> ids;
        for (const auto& call : android::ClassRegistry::S().CallsTo("com.sorvik.velmargameshow.VelmarSta", "onPay"))
            ids.push_back(std::get<int32_t>(call.args.at(1)));
        return ids;
    }

    // any_cast needs exactly an int in the event's first argument and throws for any other type.
    void OnRefreshCoins(int, const Tessel::Args& args) { shownCoins.push_back(std::any_cast<int>(args.at(0))); }
    void OnPurchase(const IAPData& d) { purchased.push_back(d.googlePlayIapId); }
    std::vector<int> shownCoins;
    std::vector<std::string> purchased;
};

}  // namespace iaptest
