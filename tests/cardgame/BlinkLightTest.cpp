// The pile light's blink both tables share: what a blink already held in the slot becomes. The blink's
// steps themselves are pinned through the piles of each table.
#include <gtest/gtest.h>

#include "cardgame/BlinkLight.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTestSupport.h"

namespace {

class BlinkLightTest : public enginetest::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        engine::GameObject* go = engine::GameObject::Create("light");
        go->AddComponent<engine::RectTransform>();
        light = go->AddComponent<engine::Image>();
        go->SetActive(false);
    }
    static void Step(int tenthsOfASecond)
    {
        for (int i = 0; i < tenthsOfASecond * 10; ++i) engine::PlayerLoop::Tick(0.01);
    }

    engine::Image* light = nullptr;
    engine::SequencePtr slot;
};

TEST_F(BlinkLightTest, ANewBlinkReplacesTheOneInTheSlotWhichNeverFinishes)
{
    int first = 0, second = 0;
    auto one = CardGame::BlinkLight(light, 0.6f, [&] { ++first; }, slot);
    EXPECT_EQ(slot, one);
    Step(3);
    auto two = CardGame::BlinkLight(light, 0.6f, [&] { ++second; }, slot);
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(slot, two);
    EXPECT_TRUE(light->gameObject()->activeSelf());
    // The second runs its whole length from where it started; the first never reports.
    Step(5);
    EXPECT_EQ(second, 0);
    EXPECT_TRUE(light->gameObject()->activeSelf());
    Step(2);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(light->gameObject()->activeSelf());
    EXPECT_EQ(slot, nullptr);
}

TEST_F(BlinkLightTest, WithoutALightItOnlyStopsTheBlinkInTheSlot)
{
    int first = 0, second = 0;
    CardGame::BlinkLight(light, 0.6f, [&] { ++first; }, slot);
    Step(2);
    EXPECT_EQ(CardGame::BlinkLight(nullptr, 0.6f, [&] { ++second; }, slot), nullptr);
    EXPECT_EQ(slot, nullptr);
    Step(10);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 0);
}

}  // namespace
