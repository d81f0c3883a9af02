// The experience bar: the total at once, gains frame by frame within a level and across one,
// a jump over two, and tokens that start the gain when they land.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/core/EventSystem.h"
#include "rewards/trophy/TrophyItem.h"
#include "shell/ButtonTrophy.h"
#include "shell/TopBarFixture.h"

namespace {

class ExpBarTest : public topbar_test::TopBarFixture {
protected:
    void SetUp() override {
        TopBarFixture::SetUp();
        player().set_totalExp(50);  // level 1, halfway to 100
        bar = NewBar(true)->m_expBar.get();
    }
    float Slider() const { return bar->m_sliderExp->value(); }
    std::string Level() const { return bar->m_textLevel->text(); }
    int TrophyLayout() const {
        const auto& layouts = bar->m_buttonTrophy->m_trophy->m_goLevels;
        for (size_t i = 0; i < layouts.size(); ++i)
            if (layouts[i]->activeSelf()) return static_cast<int>(i);
        return -1;
    }
    ExpBar* bar = nullptr;
};

TEST_F(ExpBarTest, ShowsThePlayersTotalAtOnce) {
    EXPECT_EQ(Level(), "Lv.1");
    EXPECT_FLOAT_EQ(Slider(), 0.5f);
    EXPECT_EQ(bar->displayedExp(), 50);
    EXPECT_EQ(TrophyLayout(), 0);
    player().set_totalExp(350);  // level 3, 50 of 300
    Tessel::EventSystem::S().Send(UICommonMessage::RefreshExp);
    EXPECT_EQ(Level(), "Lv.3");
    EXPECT_NEAR(Slider(), 50.f / 300, 1e-6f);
    EXPECT_EQ(TrophyLayout(), 2);
}

TEST_F(ExpBarTest, AGainInsideTheLevelFillsTheSliderOverItsDuration) {
    int done = 0;
    bar->IncreaseExpAnimated(30, 0.5f, [&] { ++done; });
    std::vector<float> fill;
    for (int i = 0; i < 32; ++i) {
        Step();
        fill.push_back(Slider());
    }
    EXPECT_GT(fill[10], 0.5f);
    EXPECT_LT(fill[10], 0.8f);
    for (size_t i = 1; i < fill.size(); ++i) EXPECT_GE(fill[i], fill[i - 1]);
    EXPECT_FLOAT_EQ(fill.back(), 0.8f);
    EXPECT_EQ(Level(), "Lv.1");
    EXPECT_EQ(done, 1);
    // The displayed state is the last shown total's.
    EXPECT_EQ(bar->displayedExp(), 50);
}

TEST_F(ExpBarTest, ALevelUpFillsToTheEndThenStartsTheNextLevelInProportion) {
    // 50 + 60 = 110: level 2 at 10 of 200 (q = 0.05); the first leg takes 0.6 x 0.5 / 0.55 s.
    int done = 0;
    bar->IncreaseExpAnimated(60, 0.6f, [&] { ++done; });
    const float d1 = 0.6f * 0.5f / 0.55f;
    std::vector<float> fill;
    std::vector<std::string> level;
    float levelUpAt = -1;
    const float start = now;
    while (done == 0 && now - start < 1.5f) {
        Step();
        fill.push_back(Slider());
        level.push_back(Level());
        if (levelUpAt < 0 && Level() == "Lv.2") levelUpAt = now - start;
    }
    EXPECT_EQ(done, 1);
    EXPECT_NEAR(levelUpAt, d1, 1.5f * topbar_test::kFrame);
    EXPECT_NEAR(now - start, 0.6f, 2.5f * topbar_test::kFrame);
    // Rising to the top under "Lv.1", then from the bottom again under "Lv.2".
    size_t i = 0;
    for (; i < level.size() && level[i] == "Lv.1"; ++i)
        if (i) {
            EXPECT_GE(fill[i], fill[i - 1]);
        }
    ASSERT_LT(i, level.size());
    EXPECT_LT(fill[i], 0.06f);
    EXPECT_NEAR(fill.back(), 0.05f, 1e-5f);
    EXPECT_EQ(TrophyLayout(), 1);
}

TEST_F(ExpBarTest, AGainEndingOnALevelBoundaryPlaysOneStepToTheStartOfTheNextLevel) {
    int done = 0;
    bar->IncreaseExpAnimated(50, 0.3f, [&] { ++done; });
    StepFor(0.15f);
    EXPECT_EQ(Level(), "Lv.1");
    EXPECT_GT(Slider(), 0.5f);
    StepFor(0.25f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Level(), "Lv.2");
    EXPECT_FLOAT_EQ(Slider(), 0);
}

TEST_F(ExpBarTest, AGainOfTwoLevelsJumps) {
    int done = 0;
    bar->IncreaseExpAnimated(300, 1.f, [&] { ++done; });  // 350: level 3
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Level(), "Lv.3");
    EXPECT_NEAR(Slider(), 50.f / 300, 1e-6f);
}

TEST_F(ExpBarTest, TokensStartTheGainWhenTheFirstLandsAndFinishWithTheLast) {
    player().set_totalExp(60);
    int done = 0;
    Tessel::EventSystem::S().Send(UICommonMessage::RefreshExp,
                                  Tessel::Args{10, engine::Vector3{540, 900, 0}, std::function<void()>([&] { ++done; })});
    StepFor(0.5f);
    EXPECT_FLOAT_EQ(Slider(), 0.5f);  // no token has landed yet
    ASSERT_TRUE(StepUntil([&] { return done == 1; }, 1.5f));
    EXPECT_NEAR(Slider(), 0.6f, 1e-5f);
    // Ten tokens: the last lands 0.71 + 0.055 x 9 s after the start.
    EXPECT_NEAR(now, topbar_test::kFrame + 0.71f + 0.055f * 9, 3 * topbar_test::kFrame);
}

TEST_F(ExpBarTest, NoExperienceFinishesAtOnce) {
    int done = 0;
    bar->ExpTokensFly(0, {}, [&] { ++done; });
    EXPECT_EQ(done, 1);
}

}  // namespace
