// The trophy, progress and daily-goals buttons of the top bar and the game page.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "rewards/trophy/TrophyItem.h"
#include "shell/ButtonDaily.h"
#include "shell/ButtonMode.h"
#include "shell/ButtonTrophy.h"
#include "shell/TopBarFixture.h"

namespace {

// Puts one button at a time on a page under the top bar's canvas, with the dialogs it would open
// replaced by counters.
class EntryButtons : public topbar_test::TopBarFixture {
protected:
    // The hooks are static and the tests' lambdas hold references to their local variables, so
    // they must be emptied before another test can call them. TearDown also runs when an assertion
    // has ended the test early.
    void TearDown() override {
        ButtonTrophy::onOpenTrophyDialog = nullptr;
        ButtonMode::onOpenDailyChallenge = nullptr;
        ButtonMode::onOpenStarChestDirection = nullptr;
        ButtonDaily::finishedAndClaimedCount = nullptr;
        ButtonDaily::onOpenDailyGoals = nullptr;
        TopBarFixture::TearDown();
    }
    // A page-like holder under the canvas; `build` puts the button in it, then the page wakes.
    template <class T>
    T* OnPage(T* (*build)(engine::Transform*, engine::Vector2)) {
        engine::GameObject* page = engine::GameObject::Create("Page");
        // The page stays inactive while the button is built, so the button wakes with its parts in
        // place. The step after activation gives it its first frame.
        page->SetActive(false);
        page->AddComponent<engine::RectTransform>()->SetParent(uiCanvas->transform(), false);
        T* button = build(page->transform(), {0, 0});
        page->SetActive(true);
        Step();
        return button;
    }
    // The index of the star layout shown, or -1 when none is. More than one is reported as a
    // failure, and the last one found is returned.
    static int ActiveLayout(TrophyItem* item) {
        int found = -1;
        for (size_t i = 0; i < item->m_goLevels.size(); ++i)
            if (item->m_goLevels[i]->activeSelf()) {
                EXPECT_EQ(found, -1) << "two star layouts shown";
                found = static_cast<int>(i);
            }
        return found;
    }
};

TEST_F(EntryButtons, TheTrophyShowsTheLevelsCupRibbonAndStarLayout) {
    auto* button = OnPage(&ButtonTrophy::Build);
    TrophyItem* item = button->m_trophy.get();
    struct Case {
        int level, layout;
    };
    // The layouts repeat every six levels, as (level - 1) % 6: level 6 gives 5, level 7 starts
    // again at 0, 217 gives 216 % 6 = 0 and 1000 gives 999 % 6 = 3.
    for (const Case c : {Case{1, 0}, Case{6, 5}, Case{7, 0}, Case{25, 0}, Case{217, 0}, Case{1000, 3}}) {
        SCOPED_TRACE(c.level);
        item->RefreshTrophy(c.level);
        EXPECT_EQ(ActiveLayout(item), c.layout);
        ASSERT_TRUE(item->m_imageTrophyBase->sprite());
        ASSERT_TRUE(item->m_imageTitle->sprite());
        // The expected sprites come from the player's own lookup, so this checks that the item
        // follows it, not which picture a level has.
        EXPECT_EQ(item->m_imageTrophyBase->sprite()->name(), player().GetTrophyBaseByLevel(c.level)->name());
        EXPECT_EQ(item->m_imageTitle->sprite()->name(), player().GetTrophyTitleByLevel(c.level)->name());
        EXPECT_EQ(item->m_imageTrophyBase->color(), engine::Color::white());
        const std::string star = player().GetTrophyIconByLevel(c.level)->name();
        for (const auto& child : item->m_goLevels[c.layout]->transform()->children())
            EXPECT_EQ(child->GetComponent<engine::Image>()->sprite()->name(), star);
    }
    // Level 7 and level 25 use different groups' stars; 217 the first cup again with a later ribbon.
    EXPECT_NE(player().GetTrophyIconByLevel(7)->name(), player().GetTrophyIconByLevel(1)->name());
    EXPECT_EQ(player().GetTrophyBaseByLevel(217)->name(), player().GetTrophyBaseByLevel(1)->name());

    // Level -1 stands for no trophy: no stars, and the first level's cup tinted black but still
    // active, so it shows as a silhouette.
    item->RefreshTrophy(-1);
    EXPECT_EQ(ActiveLayout(item), -1);
    EXPECT_EQ(item->m_imageTrophyBase->color(), engine::Color::black());
    EXPECT_TRUE(item->m_imageTrophyBase->gameObject()->activeSelf());
    EXPECT_EQ(item->m_imageTrophyBase->sprite()->name(), player().GetTrophyBaseByLevel(1)->name());
}

TEST_F(EntryButtons, TheTrophyButtonShrinksToItsScaleShowsThePlayersLevelAndOpensTheLadder) {
    player().set_totalExp(650);  // level 4
    int opened = 0;
    ButtonTrophy::onOpenTrophyDialog = [&] { ++opened; };
    auto* button = OnPage(&ButtonTrophy::Build);
    EXPECT_EQ(ButtonTrophy::S(), button);
    EXPECT_FLOAT_EQ(button->transform()->localScale().x, 0.32f);
    EXPECT_EQ(ActiveLayout(button->m_trophy.get()), 3);
    // With the flag set the button showed the player's level 4 as layout 3. With it cleared,
    // SetData(4) must show layout 2, one step lower.
    button->m_isCurrLevel = false;
    button->SetData(4);
    EXPECT_EQ(ActiveLayout(button->m_trophy.get()), 2);

    button->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(opened, 1);
    // The flag is read at the tap, so the listener stays attached and the count stays at 1.
    button->disableButton = true;
    button->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(opened, 1);

    engine::Destroy(button->gameObject());
    // The destruction takes effect in a frame, so the instance is checked after one step.
    Step();
    EXPECT_EQ(ButtonTrophy::S(), nullptr);
}

TEST_F(EntryButtons, TheProgressButtonTweensItsBarAndIgnoresTapsWhileDisabled) {
    int direction = 0, calendar = 0;
    ButtonMode::onOpenStarChestDirection = [&] { ++direction; };
    ButtonMode::onOpenDailyChallenge = [&] { ++calendar; };
    auto* mode = OnPage(&ButtonMode::Build);
    EXPECT_EQ(ButtonMode::S(), mode);
    // Mode 0 decides both the icon and where a tap leads: the star chest's direction hook, while
    // the daily challenge count stays 0 to the end.
    EXPECT_EQ(mode->modeIndex(), 0);
    EXPECT_EQ(mode->m_imageIcon->sprite(), mode->m_sprIcon[0]);
    EXPECT_EQ(mode->m_imageProgressBar->fillAmount(), 0);

    mode->UpdateProgress(0.25f);
    // At 0.1 s the bar is strictly between its ends, and by 0.25 s in all it has reached the
    // target, so a bar that jumps would fail here.
    StepFor(0.1f);
    EXPECT_GT(mode->m_imageProgressBar->fillAmount(), 0);
    EXPECT_LT(mode->m_imageProgressBar->fillAmount(), 0.25f);
    StepFor(0.15f);
    EXPECT_FLOAT_EQ(mode->m_imageProgressBar->fillAmount(), 0.25f);

    mode->m_button->onClick.Invoke();
    EXPECT_EQ(direction, 1);
    mode->bDisable = true;
    mode->m_button->onClick.Invoke();
    EXPECT_EQ(direction, 1);
    EXPECT_EQ(calendar, 0);
}

TEST_F(EntryButtons, TheProgressIconArcsUpToItsTargetInOneAndAHalfSeconds) {
    const engine::Vector3 s{0, 0, 0}, e{400, 0, 0};
    // The control point is the middle of the way, (200, 0), moved 200 sideways to (200, 200).
    const engine::Vector3 c = ButtonMode::CalcControlPos(s, e, {0, 1, 0}, 200);
    EXPECT_NEAR(c.x, 200, 1e-4f);
    EXPECT_NEAR(c.y, 200, 1e-4f);
    // Along the world up there is no side to arc to.
    const engine::Vector3 straight = ButtonMode::CalcControlPos(s, {0, 400, 0}, {0, 1, 0}, 200);
    EXPECT_NEAR(straight.y, 200, 1e-4f);
    EXPECT_NEAR(straight.x, 0, 1e-4f);
    // Halfway, the curve weighs its points 1/4, 1/2 and 1/4: x is 0 + 100 + 100 = 200 and y is 0 +
    // 100 + 0 = 100, half the control point's height.
    const engine::Vector3 mid = ButtonMode::GetBezierPoint(0.5f, s, c, e);
    EXPECT_NEAR(mid.x, 200, 1e-4f);
    EXPECT_NEAR(mid.y, 100, 1e-4f);

    auto* mode = OnPage(&ButtonMode::Build);
    engine::Transform* icon = mode->m_imageIcon->transform();
    const engine::Vector3 target = icon->position() + engine::Vector3{300, 500, 0};
    int landed = 0;
    // The checks fall at 0.15 s (still waiting), 0.65 s (grown), 1.45 s (not landed) and 1.55 s
    // (landed once). The icon then rests at the target, hidden.
    mode->FinishAnimation(1.2f, target, [&] { ++landed; });
    StepFor(0.15f);
    EXPECT_FLOAT_EQ(icon->localScale().x, 1);  // the 0.2 s delay
    StepFor(0.5f);
    EXPECT_GT(icon->localScale().x, 1);
    StepFor(0.8f);
    EXPECT_EQ(landed, 0);
    StepFor(0.1f);
    EXPECT_EQ(landed, 1);
    EXPECT_FALSE(icon->gameObject()->activeSelf());
    EXPECT_NEAR((icon->position() - target).magnitude(), 0, 1e-2f);
}

TEST_F(EntryButtons, TheDailyButtonFillsByClaimedGoalsAndPulsesItsCheckMark) {
    int claimed = 2, opened = 0;
    // Captured by reference, so raising claimed below changes what the button reads next.
    ButtonDaily::finishedAndClaimedCount = [&] { return claimed; };
    ButtonDaily::onOpenDailyGoals = [&] { ++opened; };
    auto* daily = OnPage(&ButtonDaily::Build);
    EXPECT_EQ(ButtonDaily::S(), daily);
    StepFor(0.25f);
    // Two claimed goals of three fill two thirds.
    EXPECT_NEAR(daily->m_imageProgressBar->fillAmount(), 2.f / 3, 1e-5f);
    EXPECT_EQ(daily->worldPos(), daily->m_trCheck->position());

    claimed = 3;
    int done = 0;
    daily->Animation(1.3f, [&] { ++done; });
    // The pulse peaks at about 0.15 s, with a tolerance because a step need not land on the peak,
    // and is back at scale 1 with its callback called by 0.32 s. The bar gets another 0.25 s to
    // fill from 2/3 to 1.
    StepFor(0.15f);
    EXPECT_NEAR(daily->m_trCheck->localScale().x, 1.3f, 0.03f);
    StepFor(0.17f);
    EXPECT_EQ(done, 1);
    EXPECT_NEAR(daily->m_trCheck->localScale().x, 1, 1e-4f);
    StepFor(0.25f);
    EXPECT_FLOAT_EQ(daily->m_imageProgressBar->fillAmount(), 1);

    // The first tap opens the goals and the second, after disabling, does not, so the count ends
    // at 1.
    daily->m_button->onClick.Invoke();
    daily->bDisable = true;
    daily->m_button->onClick.Invoke();
    EXPECT_EQ(opened, 1);

    // Without a check mark the pulse does nothing, its callback included.
    daily->m_trCheck = nullptr;
    daily->Animation(1.3f, [&] { ++done; });
    StepFor(0.5f);
    EXPECT_EQ(done, 1);
    // With no check mark to locate, the position falls back to zero.
    EXPECT_EQ(daily->worldPos(), engine::Vector3::zero());
}

}  // namespace
