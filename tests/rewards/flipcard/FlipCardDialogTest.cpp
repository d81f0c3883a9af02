// The flip-card game as a dialog: the deal, gather, shuffle and spread frame by frame, the chosen
// card paying what it showed when dealt, one count and one payment per claim, nothing for a close,
// and nothing left running when it goes mid-deal.
#include <map>
#include <vector>

#include "engine/anim/Tweens.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "platform/ad/AdInfo.h"
#include "rewards/RewardDialogFixture.h"
#include "rewards/flipcard/UIAdRewardCard.h"
#include "rewards/flipcard/UIFlipCardDialog.h"

namespace {

using rewardtest::RewardDialogTest;

class FlipCardDialogTest : public RewardDialogTest {
protected:
    void TearDown() override {
        engine::Tweens::KillAll();
        RewardDialogTest::TearDown();
    }
    static AdInfo& Info() { return DataMgr::S().adInfo(); }
    UIFlipCardDialog* OpenFlipCard() {
        EXPECT_TRUE(UIFlipCardDialog::Show(44, [this] { ++closes; }));
        Frame();
        return Opened<UIFlipCardDialog>(UIDialogName::FlipCardDialog);
    }
    static bool AllTappable(UIFlipCardDialog* d) {
        for (auto& c : d->m_cards)
            if (!c || !Tappable(c->m_buttonMain)) return false;
        return true;
    }
    int closes = 0;
};

TEST_F(FlipCardDialogTest, EachCardShowsItsValueFaceUpThenAllGoFaceDownBeforeTheyCanBeTapped) {
    UIFlipCardDialog* d = OpenFlipCard();
    ASSERT_NE(d, nullptr);
    std::vector<int> shown;
    for (auto& c : d->m_cards) shown.push_back(c->coins());
    EXPECT_EQ(shown, (std::vector<int>{125, 25, 75, 50, 100}));
    // Frame by frame: every card opens during the deal and is closed again when the cards can be tapped.
    std::vector<bool> opened(5, false);
    const bool ready = RunUntil([&] {
        for (auto& c : d->m_cards)
            if (c->isOpen()) opened[c->index()] = true;
        return AllTappable(d);
    });
    ASSERT_TRUE(ready);
    EXPECT_EQ(opened, std::vector<bool>(5, true));
    for (auto& c : d->m_cards) {
        EXPECT_FALSE(c->isOpen());
        EXPECT_TRUE(c->m_rtCardBack->gameObject()->activeSelf());
    }
    // The cards stand at the portrait places in their new order.
    const std::vector<engine::Vector2> places = {{-300, 230}, {300, 230}, {0, 0}, {-300, -230}, {300, -230}};
    for (int j = 0; j < 5; ++j) {
        const engine::Vector2 at = d->m_cards[j]->GetComponent<engine::RectTransform>()->anchoredPosition();
        EXPECT_NEAR(at.x, places[j].x, 0.5f) << j;
        EXPECT_NEAR(at.y, places[j].y, 0.5f) << j;
    }
}

TEST_F(FlipCardDialogTest, TheChosenCardPaysWhatItShowedWhenDealtWhereverTheShuffleLeftIt) {
    for (uint32_t seed : {1u, 7u, 39u}) {
        engine::Random::InitState(seed);
        UIFlipCardDialog* d = OpenFlipCard();
        std::map<int, int> dealt;  // card index -> coins shown
        for (auto& c : d->m_cards) dealt[c->index()] = c->coins();
        ASSERT_TRUE(RunUntil([&] { return AllTappable(d); }));
        UIAdRewardCard* chosen = d->m_cards[2].get();
        const int before = Coins();
        Tap(chosen->m_buttonMain);
        EXPECT_EQ(d->m_reward, dealt[chosen->index()]);
        // The interstitial comes as the claim button grows (unless its cool-down holds it); the player
        // closes it.
        ASSERT_TRUE(RunUntil([&] {
            if (Sim().adScreen() != android::Simulator::AdScreen::None) Sim().CloseAd();
            for (auto& c : d->m_cards)
                if (!c->isOpen()) return false;  // every card turns over
            return Tappable(d->m_claimButton);
        })) << [&] {
            std::string t;
            for (auto& c : d->m_cards) t += std::to_string(c->isOpen()) + " ";
            return t + (Tappable(d->m_claimButton) ? "claim" : "no claim") + " timeScale " + std::to_string(engine::Time::timeScale());
        }();
        Tap(d->m_claimButton);
        EXPECT_EQ(Coins(), before + dealt[chosen->index()]) << seed;
        Frame();
        Info().set_todayFlipCardCount(0);
        flights.clear();
    }
}

TEST_F(FlipCardDialogTest, ClaimCountsAndPaysOnceEvenTappedTwiceAndTheNextDialogOffersTheNextTable) {
    UIFlipCardDialog* d = OpenFlipCard();
    ASSERT_TRUE(RunUntil([&] { return AllTappable(d); }));
    Tap(d->m_cards[0]->m_buttonMain);
    Tap(d->m_cards[1]->m_buttonMain);  // a second choice is refused
    const int reward = d->m_reward;
    ASSERT_TRUE(RunUntil([&] { return Tappable(d->m_claimButton); }));
    EXPECT_FALSE(d->m_closeButton->gameObject()->activeSelf());
    const int before = Coins();
    Tap(d->m_claimButton);
    Tap(d->m_claimButton);
    EXPECT_EQ(Coins(), before + reward);
    EXPECT_EQ(Info().todayFlipCardCount(), 1);
    ASSERT_EQ(flights.size(), 1u);
    EXPECT_EQ(flights[0].coins, reward);
    EXPECT_EQ(closes, 1);
    Frame();
    EXPECT_FALSE(IsOpen(UIDialogName::FlipCardDialog));
    d = OpenFlipCard();
    std::vector<int> shown;
    for (auto& c : d->m_cards) shown.push_back(c->coins());
    EXPECT_EQ(shown, (std::vector<int>{75, 25, 50, 25, 50}));
}

TEST_F(FlipCardDialogTest, ClosingBeforeAChoiceCountsAndPaysNothing) {
    const int before = Coins();
    UIFlipCardDialog* d = OpenFlipCard();
    ASSERT_TRUE(RunUntil([&] { return Tappable(d->m_closeButton); }));
    Tap(d->m_closeButton);
    Frame();
    EXPECT_FALSE(IsOpen(UIDialogName::FlipCardDialog));
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(Coins(), before);
    EXPECT_EQ(Info().todayFlipCardCount(), 0);
    EXPECT_TRUE(flights.empty());
}

TEST_F(FlipCardDialogTest, AStoredCountBelowZeroOffersTheFirstTable) {
    Info().set_todayFlipCardCount(-1);
    UIFlipCardDialog* d = OpenFlipCard();
    std::vector<int> shown;
    for (auto& c : d->m_cards) shown.push_back(c->coins());
    EXPECT_EQ(shown, (std::vector<int>{125, 25, 75, 50, 100}));
}

TEST_F(FlipCardDialogTest, ClosedDuringItsDealItLeavesNothingRunning) {
    for (double at : {0.3, 3.2, 4.6}) {
        UIFlipCardDialog* d = OpenFlipCard();
        ASSERT_NE(d, nullptr);
        Run(at);
        UIMgr::S().CloseUIDialog(UIDialogName::FlipCardDialog);
        Frame();
        // Every routine, flip and drift of the dialog ends with it.
        for (int i = 0; i < 600; ++i) Frame();
        EXPECT_EQ(engine::Tweens::TotalActiveTweens(), 0) << at;
    }
    EXPECT_EQ(Info().todayFlipCardCount(), 0);
}

}  // namespace
