#pragma once
// The win chain's dialogs over a clean store, with the ad layer on the simulated SDK and a record of
// what the dialogs tell the bars: every coin flight (its amount and its arrival action, which the
// test lands by hand) and every experience refresh.
#include <functional>
#include <string>
#include <vector>

#include "DialogFixture.h"
#include "android/MessageQueue.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Time.h"
#include "foundation/core/UICommonMessage.h"
#include "foundation/data/Player.h"
#include "foundation/services/GameDefines.h"
#include "platform/ad/ADMgr.h"
#include "platform/bridge/Platform.h"
#include "shell/WinChainDialogs.h"

namespace wintest {

class WinChainTest : public dialogtest::DialogTest {
protected:
    struct Flight {
        int coins = 0;
        bool showText = false;
        std::function<void()> arrived;
    };

    void SetUp() override {
        DialogTest::SetUp();
        Platform::ResetForTests();
        Platform::Init();
        ADMgr::S().ResetForTests();
        engine::Time::set_timeScale(1);
        RegisterWinChainDialogs();
        auto& bus = Tessel::EventSystem::S();
        bus.Register(UICommonMessage::RefreshCoins, this, &WinChainTest::OnRefreshCoins);
        bus.Register(UICommonMessage::RefreshExp, this, &WinChainTest::OnRefreshExp);
    }
    void TearDown() override {
        auto& bus = Tessel::EventSystem::S();
        bus.UnRegister(UICommonMessage::RefreshCoins, this, &WinChainTest::OnRefreshCoins);
        bus.UnRegister(UICommonMessage::RefreshExp, this, &WinChainTest::OnRefreshExp);
        ADMgr::S().ResetForTests();
        Platform::ResetForTests();
        DialogTest::TearDown();
    }

    static int WinCoins() { return GameDefines::S()->kWinCoins; }
    static Player& P() { return DataMgr::S().player(); }
    static android::Simulator& Sim() { return android::Simulator::S(); }
    static void Run(double seconds) { engine::PlayerLoop::RunFor(seconds); }
    // A native answer, delivered between frames as on the device.
    static void Deliver(const char* message, const std::string& text) {
        android::MessageQueue::S().PostToReceiver(message, text);
        Frame();
    }
    // A video watched to its end, then the ad closing.
    static void WatchVideo() {
        Deliver("videoDismiss", "1");
        Deliver("onRewardedVideoDismissed", "{}");
    }
    // The state a won deal leaves: the win counted and its coins credited but not yet shown.
    static void AfterWin(int totalWins) {
        P().set_totalWinCount(totalWins);
        P().set_dailyWinCount(totalWins);
        P().set_coins(P().coins() + WinCoins());
        P().set_undisplayedCoins(WinCoins());
    }
    // Lands the last coin flight.
    void Land() {
        ASSERT_FALSE(flights.empty());
        ASSERT_TRUE(flights.back().arrived);
        flights.back().arrived();
    }

    std::vector<Flight> flights;
    std::vector<Tessel::Args> expRefreshes;

private:
    void OnRefreshCoins(int, const Tessel::Args& args) {
        Flight f;
        if (!args.empty())
            if (const int* c = std::any_cast<int>(&args[0])) f.coins = *c;
        if (args.size() > 2)
            if (const auto* a = std::any_cast<std::function<void()>>(&args[2])) f.arrived = *a;
        if (args.size() > 3)
            if (const bool* b = std::any_cast<bool>(&args[3])) f.showText = *b;
        flights.push_back(std::move(f));
    }
    void OnRefreshExp(int, const Tessel::Args& args) { expRefreshes.push_back(args); }
};

}  // namespace wintest
