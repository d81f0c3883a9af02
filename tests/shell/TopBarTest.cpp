// The game page's top bar frame by frame: coin gains slide it in and out around their tokens,
// spendings only count down, a skipped win show still brings every finished action home.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "foundation/core/EventSystem.h"
#include "foundation/ui/UIMgr.h"
#include "shell/TopBarFixture.h"

namespace {

using topbar_test::kFrame;

class TopBarCoins : public topbar_test::TopBarFixture {
protected:
    // A finished action that notes when it ran and where the bar stood.
    std::function<void()> Note(const char* name) {
        return [this, name] { ran.push_back({name, now, Y(bar), bar->m_showCount}); };
    }
    int Count(const std::string& name) const {
        int n = 0;
        for (const auto& r : ran) n += r.name == name;
        return n;
    }
    std::string CoinText() const { return bar->m_coinBar->m_textCoins->text(); }

    struct Ran {
        std::string name;
        float at;
        float y;
        int showCount;
    };
    std::vector<Ran> ran;
    TopBar* bar = nullptr;
};

TEST_F(TopBarCoins, TheGamePageBarWaitsAboveTheScreenWithTheStoredBalance) {
    player().set_coins(120);
    bar = NewBar(false);
    EXPECT_EQ(Y(bar), TopBar::kHiddenY);
    EXPECT_EQ(CoinText(), "120");
    StepFor(1);
    EXPECT_EQ(Y(bar), TopBar::kHiddenY);
}

TEST_F(TopBarCoins, SlidesInAndOutFrameByFrameOnTheShowAndHideMessages) {
    bar = NewBar(false);
    int shown = 0;
    Tessel::EventSystem::S().Send(UICommonMessage::TopBarShow, Tessel::Args{std::function<void()>([&] { ++shown; })});
    float last = Y(bar);
    std::vector<float> path;
    for (int i = 0; i < 20; ++i) {
        Step();
        path.push_back(Y(bar));
        EXPECT_LE(Y(bar), last);
        last = Y(bar);
    }
    // In over 0.3 s: partway after 9 frames, home by frame 18, the action once it is.
    EXPECT_GT(path[8], TopBar::kShownY);
    EXPECT_LT(path[8], TopBar::kHiddenY);
    EXPECT_EQ(path[18], TopBar::kShownY);
    EXPECT_EQ(shown, 1);

    Tessel::EventSystem::S().Send(UICommonMessage::TopBarHide);
    Step();
    EXPECT_GT(Y(bar), TopBar::kShownY);
    StepFor(0.3f);
    EXPECT_EQ(Y(bar), TopBar::kHiddenY);
}

TEST_F(TopBarCoins, ADialogBarSlidesInAtOnceAndIgnoresTheSlideMessages) {
    bar = NewBar(true);
    StepFor(0.35f);
    EXPECT_EQ(Y(bar), TopBar::kShownY);
    Tessel::EventSystem::S().Send(UICommonMessage::TopBarHide);
    StepFor(0.4f);
    EXPECT_EQ(Y(bar), TopBar::kShownY);
}

TEST_F(TopBarCoins, TwoOverlappingGainsSlideInOnceAndOutAfterTheLastTokensLand) {
    player().set_coins(100);
    bar = NewBar(false);
    player().set_coins(125);
    UIMgr::S().AddCoins(25, {540, 900, 0}, Note("first"), true);
    StepFor(0.5f);
    EXPECT_EQ(Y(bar), TopBar::kShownY);
    player().set_coins(165);
    UIMgr::S().AddCoins(40, {540, 900, 0}, Note("second"), true);
    EXPECT_EQ(bar->m_showCount, 2);

    std::vector<float> ys;
    ASSERT_TRUE(StepUntil([&] {
        ys.push_back(Y(bar));
        return Count("second") == 1;
    }));
    // The earlier gain's action ran when its own tokens landed, with the bar still in.
    ASSERT_EQ(Count("first"), 1);
    EXPECT_EQ(ran[0].name, "first");
    EXPECT_EQ(ran[0].y, TopBar::kShownY);
    EXPECT_EQ(ran[0].showCount, 1);
    // The later one's after the bar went out.
    EXPECT_EQ(ran[1].y, TopBar::kHiddenY);
    EXPECT_EQ(bar->m_showCount, 0);
    EXPECT_EQ(CoinText(), "165");
    // The bar never left between the two: it went down once and up once.
    int turns = 0;
    for (size_t i = 2; i < ys.size(); ++i)
        if ((ys[i] - ys[i - 1]) * (ys[i - 1] - ys[i - 2]) < 0) ++turns;
    EXPECT_EQ(turns, 0);
    StepFor(1.5f);
    EXPECT_EQ(Count("first"), 1);
    EXPECT_EQ(Count("second"), 1);
}

TEST_F(TopBarCoins, ASkipMidFlightBringsBothGainsHomeAndSlidesTheBarOut) {
    player().set_coins(100);
    bar = NewBar(false);
    player().set_coins(125);
    UIMgr::S().AddCoins(25, {540, 900, 0}, Note("first"), true);
    StepFor(0.4f);
    player().set_coins(165);
    UIMgr::S().AddCoins(40, {540, 900, 0}, Note("second"), true);
    StepFor(0.2f);  // both effects are still fading their tokens in: none has landed
    ASSERT_TRUE(ran.empty());

    Tessel::EventSystem::S().Send(UICommonMessage::CloseTokensFlyEffect);
    ASSERT_TRUE(StepUntil([&] { return Count("second") == 1; }, 1.f));
    EXPECT_EQ(Count("first"), 1);
    EXPECT_EQ(bar->m_showCount, 0);
    EXPECT_EQ(Y(bar), TopBar::kHiddenY);
    // The counter jumped to the end of both runs.
    EXPECT_EQ(CoinText(), "165");
    EXPECT_EQ(bar->m_coinBar->currentDisplayedCoins(), 165);
    // The bar went out over the slide, not in one jump, and nothing runs twice later.
    StepFor(2);
    EXPECT_EQ(Count("first"), 1);
    EXPECT_EQ(Count("second"), 1);
    EXPECT_EQ(bar->m_showCount, 0);
    EXPECT_EQ(Y(bar), TopBar::kHiddenY);
}

TEST_F(TopBarCoins, ASkipBetweenTheSlideOutStepsStillSlidesOutOverTime) {
    bar = NewBar(false);
    UIMgr::S().AddCoins(30, {540, 900, 0}, Note("gain"), true);
    StepFor(0.5f);
    Tessel::EventSystem::S().Send(UICommonMessage::CloseTokensFlyEffect);
    std::vector<float> ys;
    ASSERT_TRUE(StepUntil([&] {
        ys.push_back(Y(bar));
        return Count("gain") == 1;
    }, 1.f));
    // Several frames strictly between in and out: a slide, not a jump.
    int between = 0;
    for (float y : ys) between += y > TopBar::kShownY && y < TopBar::kHiddenY;
    EXPECT_GE(between, 10);
}

TEST_F(TopBarCoins, ASpendingCountsDownWithoutSliding) {
    player().set_coins(200);
    bar = NewBar(false);
    player().set_coins(100);
    UIMgr::S().AddCoins(-100, {0, 0, 0}, Note("spent"), true);
    std::vector<int> shown;
    for (int i = 0; i < 25; ++i) {
        Step();
        EXPECT_EQ(Y(bar), TopBar::kHiddenY);
        shown.push_back(std::stoi(CoinText()));
    }
    EXPECT_GT(shown[8], 100);
    EXPECT_LT(shown[8], 200);
    for (size_t i = 1; i < shown.size(); ++i) EXPECT_LE(shown[i], shown[i - 1]);
    EXPECT_EQ(shown.back(), 100);
    EXPECT_EQ(Count("spent"), 1);
}

TEST_F(TopBarCoins, WhileADialogHoldsTheBarTheGamePageCountsAlongAndTheDialogBarTakesTheTokens) {
    player().set_coins(10);
    bar = NewBar(false);
    TopBar* dialogBar = NewBar(true);
    TopBar::bShow = false;
    player().set_coins(60);
    std::vector<std::string> order;
    // Both bars hear the one announcement; each runs the action once, at its own end.
    UIMgr::S().AddCoins(50, {540, 900, 0}, [&] { order.push_back(std::to_string(now)); }, true);
    StepFor(0.2f);
    EXPECT_EQ(Y(bar), TopBar::kHiddenY);
    EXPECT_EQ(order.size(), 0u);
    StepFor(0.15f);
    EXPECT_EQ(order.size(), 1u);  // the page bar's 0.3 s count
    EXPECT_EQ(CoinText(), "60");
    EXPECT_EQ(dialogBar->m_coinBar->m_textCoins->text(), "10");
    StepFor(1.2f);
    EXPECT_EQ(order.size(), 2u);  // the dialog bar's tokens
    EXPECT_EQ(dialogBar->m_coinBar->m_textCoins->text(), "60");
    EXPECT_EQ(Y(bar), TopBar::kHiddenY);
    EXPECT_EQ(bar->m_showCount, 0);
}

TEST_F(TopBarCoins, AShortOrEmptyPayloadIsIgnored) {
    player().set_coins(5);
    bar = NewBar(false);
    Tessel::EventSystem::S().Send(UICommonMessage::RefreshCoins, Tessel::Args{10, engine::Vector3{}});
    Tessel::EventSystem::S().Send(UICommonMessage::RefreshCoins);
    StepFor(1);
    EXPECT_EQ(bar->m_showCount, 0);
    EXPECT_EQ(Y(bar), TopBar::kHiddenY);
    EXPECT_EQ(CoinText(), "5");
}

}  // namespace

#include "shell/GamePage.h"
#include "shell/Scenes.h"

namespace {

TEST_F(TopBarCoins, TheGamePageCarriesTheHiddenBarInItsTopBarSlot) {
    Scenes::Register();
    GameDefines* fresh = GameDefines::BuildTemplate()->GetComponent<GameDefines>();
    const UIComponentNameGroup* group = fresh->GetUIComponent(UIComponentName::TopBar);
    ASSERT_TRUE(group && group->prefab);
    engine::GameObject* built = group->prefab();
    auto* pageBar = built->GetComponent<TopBar>();
    ASSERT_TRUE(pageBar);
    EXPECT_FALSE(pageBar->bDialog);
    engine::Destroy(built);
    engine::Destroy(fresh->gameObject());
}

}  // namespace
