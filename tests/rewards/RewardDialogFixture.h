#pragma once
// The prize dialogs over the win chain's fixture (a clean store, the simulated ad SDK, a record of the
// coin flights), with the rewards' templates registered and the wins that open the ads they use.
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/ui/ControlBlock.h"
#include "rewards/RewardsTemplates.h"
#include "shell/WinChainFixture.h"
#include "support/FramesUntil.h"

namespace rewardtest {

class RewardDialogTest : public wintest::WinChainTest {
protected:
    void SetUp() override {
        WinChainTest::SetUp();
        RegisterRewardsTemplates();
        // Past the open level of every ad the prize games use (ads 9, 43 and 44 open at level 3).
        P().set_totalWinCount(5);
        Sim().ads.videos = 5;
        Sim().ads.interstitials = 5;
    }
    static int Coins() { return P().coins(); }
    // Frames until `done` holds, at most `limit` seconds; false when it never did.
    template <class Done>
    static bool RunUntil(Done done, double limit = 20) {
        return test_support::FramesUntil([] { Frame(); }, done, 1.0 / 60, limit) >= 0;
    }
    static bool Tappable(const engine::Ref<engine::Button>& b) {
        return b && b->gameObject()->activeInHierarchy() && b->interactable() && b->transform()->localScale().x > 0.99f;
    }
    int FlownCoins() const {
        int sum = 0;
        for (const auto& f : flights) sum += f.coins;
        return sum;
    }
};

}  // namespace rewardtest
