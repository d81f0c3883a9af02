// The single-time guides, the free finger, the modal guide dialog and the theme guide.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/ui/LayoutGroup.h"
#include "foundation/data/Player.h"
#include "rewards/theme/BagBaseCell.h"
#include "rewards/theme/Theme.h"
#include "tasks/GuideFixture.h"
#include "tasks/ui/AutoGuideButton.h"
#include "tasks/ui/GuideDialog.h"

using guidetest::GuideTest;
using Status = TaskGuide::GuideItem::Status;

// Asking for the status is not a pure read: a guide whose level has passed is stored as finished
// (-1) by the call itself.
TEST_F(GuideTest, SingleTimeGuidesAreDueAtTheirLevelAndFinishOnceItHasPassed) {
    struct Case {
        int wins, level, step;
        Status status;
        int stepAfter;
    };
    // A guide is due while the wins are one short of its level: for level 3, 1 win is too early, 2
    // wins is due and 3 wins has passed it. Level 0 is due at any count, even 9 wins, and keeps
    // its step 4. A step of -1 is finished whatever the wins, also below the level.
    const Case cases[] = {
        {2, 3, 0, Status::isWorking, 0},  {3, 3, 0, Status::isFinished, -1}, {1, 3, 0, Status::NotReach, 0},
        {0, 0, 0, Status::isWorking, 0},  {9, 0, 4, Status::isWorking, 4},   {2, 3, -1, Status::isFinished, -1},
        {0, 0, -1, Status::isFinished, -1}, {1, 3, -1, Status::isFinished, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.wins << " wins, level " << c.level << ", step " << c.step);
        DataMgr::S().player().set_totalWinCount(c.wins);
        TaskGuide::SetGuideStep("x5Video", c.step);
        TaskGuide::GuideItemSingleTime item("x5Video", c.level, false);
        EXPECT_EQ(item.startedStatus(), c.status);
        EXPECT_EQ(TaskGuide::GetGuideStep("x5Video"), c.stepAfter);
        // The status call may have written -1, as with 3 wins at level 3. The step is put back so
        // that the second question is judged from the row's own start.
        TaskGuide::SetGuideStep("x5Video", c.step);
        EXPECT_EQ(Guide().IsSingleTimeGuideWorking("x5Video", c.level), c.status == Status::isWorking);
    }
    // Backed up under the task's key.
    EXPECT_EQ(PlayerPrefsMgr::backupKeyMap().count("Task_16_x5Video"), 1u);
    Guide().ForceFinishSingleTimeGuide("LuckySpin");
    // Reads the stored value directly, which fixes the key's form: "Task_16_" followed by the
    // guide's tag.
    EXPECT_EQ(PlayerPrefsMgr::GetInt("Task_16_LuckySpin"), -1);
}

TEST_F(GuideTest, AnUpgradeFromBeforeOneZeroThreeFinishesTheLuckySpinGuide) {
    // A version that cannot be read as numbers counts as old: "1.x.0" and "garbage" finish the
    // guide just as 1.0.2 does.
    for (const char* old : {"1.0.2", "0.9.0", "1.x.0", "garbage"}) {
        SCOPED_TRACE(old);
        TaskGuide::SetGuideStep("LuckySpin", 0);
        Guide().OnVersionUpgrade(old);
        EXPECT_EQ(TaskGuide::GetGuideStep("LuckySpin"), -1);
    }
    TaskGuide::SetGuideStep("LuckySpin", 0);
    // The bound is exclusive: coming from 1.0.3 itself leaves the guide due.
    Guide().OnVersionUpgrade("1.0.3");
    EXPECT_EQ(TaskGuide::GetGuideStep("LuckySpin"), 0);
}

TEST_F(GuideTest, AFreeFingerWaitsForItsTargetAndATapEndsTheGuideOnce) {
    // Due, but nothing carries the tag: nothing shows and the guide stays due.
    Guide().CheckAndShowSingleTimeGuide("Magic", 0, false);
    StepFor(0.2f);
    EXPECT_EQ(TaskGuide::GetGuideStep("Magic"), 0);

    int ownTaps = 0;
    GuideButton* target = Target(NewPage(), "Magic", {0, 0}, &ownTaps);
    target->delay = 0.5f;
    Frame();
    EXPECT_EQ(Guide().FindGuideButton("Magic", nullptr), target);
    Guide().CheckAndShowSingleTimeGuide("Magic", 0, false);
    // 24 frames fall short of the 0.5 s delay; the 12 that follow make 36, or 0.6 s, and pass it.
    StepFor(0.4f);
    EXPECT_FALSE(target->m_tfGuideEffect) << "before its delay";
    StepFor(0.2f);
    engine::GameObject* effect = target->m_tfGuideEffect.get();
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->transform()->parent(), target->transform());
    // The animated hand is the first child of the effect, and the effect hangs from the target.
    auto* finger = effect->transform()->GetChild(0)->gameObject()->GetComponent<engine::SkeletonAnimation>();
    ASSERT_TRUE(finger);
    EXPECT_EQ(finger->currentAnimation(), "finger_an");
    StepFor(2);
    EXPECT_EQ(finger->currentAnimation(), "finger_an") << "it loops";

    TapTarget(target);
    // The guide listens beside the button's own action and does not replace it, so the first tap
    // does both.
    EXPECT_EQ(ownTaps, 1);
    EXPECT_EQ(TaskGuide::GetGuideStep("Magic"), -1);
    EXPECT_FALSE(target->m_tfGuideEffect);
    Frame();
    TapTarget(target);
    EXPECT_EQ(ownTaps, 2);
    // Finished: asking again shows nothing.
    Guide().CheckAndShowSingleTimeGuide("Magic", 0, false);
    // Longer than the 0.5 s delay, so a finger shown by mistake would have appeared by now.
    StepFor(0.6f);
    EXPECT_FALSE(target->m_tfGuideEffect);

    // The callback runs once however often the target is tapped.
    int called = 0;
    target->delay = 0;
    // Called on the button itself, this goes past the task and its stored step, so the finger
    // shows although the guide is finished.
    target->ShowFreeGuide([&] { ++called; });
    StepFor(0.1f);
    TapTarget(target);
    TapTarget(target);
    EXPECT_EQ(called, 1);
}

TEST_F(GuideTest, TheOneShotFingerLeavesAndComesBackEveryInterval) {
    GuideButton* target = Target(NewPage(), "Once");
    target->m_type = GuideButton::AniType::ONCE;
    target->m_delay = 4;
    // The punch scales this node. Pointing it at the target lets the checks below read the
    // target's own scale.
    target->m_trAniNode = target->transform();
    target->ShowFreeGuide(nullptr);
    // The checks count from here at 60 frames a second. These 2 frames and the next 114 make 1.93
    // s, just before the punch; 24 more reach 2.33 s, inside the shake, and 48 more 3.13 s, after
    // it. The next 30 reach 3.63 s, with the hand gone, and 36 more 4.23 s, in the second cycle.
    // Another 138 reach 6.53 s, inside the second shake, which runs from about 6 s to 7 s.
    Frame();
    Frame();
    auto* finger = target->m_tfGuideEffect->transform()->GetChild(0)->gameObject()->GetComponent<engine::SkeletonAnimation>();
    EXPECT_EQ(finger->currentAnimation(), "finger_out");
    // The punch waits 2 s, then shakes the scale for 1 s and leaves it at 1.
    StepFor(1.9f);
    EXPECT_FLOAT_EQ(target->transform()->localScale().x, 1);
    StepFor(0.4f);
    EXPECT_NE(target->transform()->localScale().y, 1);
    StepFor(0.8f);
    EXPECT_FLOAT_EQ(target->transform()->localScale().y, 1);
    // The next cycle, m_delay after the first.
    StepFor(0.5f);
    EXPECT_EQ(finger->currentAnimation(), "") << "the hand has left";
    StepFor(0.6f);
    EXPECT_EQ(finger->currentAnimation(), "finger_out");
    StepFor(2.3f);
    EXPECT_NE(target->transform()->localScale().y, 1);
    // Cancelled in the middle of a shake, the finger goes at once, without waiting for the cycle
    // to end.
    target->Cancel(true);
    EXPECT_FALSE(target->m_tfGuideEffect);
}

TEST_F(GuideTest, ADisabledOrDestroyedTargetIsNeverFound) {
    engine::RectTransform* page = NewPage();
    GuideButton* first = Target(page, "Magic");
    GuideButton* second = Target(page, "Magic");
    Frame();
    EXPECT_EQ(Guide().FindGuideButton("Magic", nullptr), first);
    // The filter decides between buttons with one tag; without it the first one made is found.
    EXPECT_EQ(Guide().FindGuideButton("Magic", [&](GuideButton* b) { return b == second; }), second);
    first->ShowFreeGuide(nullptr);
    Frame();
    ASSERT_TRUE(first->m_tfGuideEffect);
    first->gameObject()->SetActive(false);
    EXPECT_EQ(Guide().FindGuideButton("Magic", nullptr), second);
    EXPECT_TRUE(first->m_tfGuideEffect) << "leaving the screen keeps the finger until cleaned";
    // Destruction takes effect with the frame. The first button is still inactive then, so neither
    // is left to find.
    engine::Destroy(second->gameObject());
    Frame();
    EXPECT_EQ(Guide().FindGuideButton("Magic", nullptr), nullptr);
}

TEST_F(GuideTest, AnAutoGuideButtonAsksForItsOwnGuideWhenEnabled) {
    engine::GameObject* go = engine::GameObject::Create("Spin");
    // Stays inactive until the tag and the level are set, because the button asks for its guide on
    // being enabled. Built on an active object, it would ask before it had either.
    go->SetActive(false);
    go->AddComponent<engine::RectTransform>()->SetParent(NewPage(), false);
    go->AddComponent<engine::Image>();
    go->AddComponent<engine::Button>();
    auto* autoGuide = go->AddComponent<AutoGuideButton>();
    autoGuide->guideTag = "LuckySpin";
    // Level 0 is due at any number of wins, so the fresh player needs no setup.
    autoGuide->targetLevel = 0;
    go->SetActive(true);
    StepFor(0.1f);
    EXPECT_TRUE(autoGuide->m_tfGuideEffect);
    TapTarget(autoGuide);
    EXPECT_EQ(TaskGuide::GetGuideStep("LuckySpin"), -1);
}

TEST_F(GuideTest, AModalGuideWaitsForALateTargetThenLiftsItAboveTheDarkening) {
    Guide().CheckAndShowSingleTimeGuide("Play", 0, true);
    Frame();
    engine::GameObject* dialogGo = UIMgr::S().GetOpenedUIDialogByName(UIDialogName::GuideDialog);
    ASSERT_TRUE(dialogGo);
    auto* dialog = dialogGo->GetComponent<GuideDialog>();
    // Until the target comes, a see-through dialog covers the screen.
    EXPECT_EQ(dialogGo->GetComponent<engine::Image>()->color().a, 0);
    EXPECT_FALSE(dialog->m_spineFinger->gameObject()->activeSelf());

    // A row laid out by a layout group; the target is its middle child.
    engine::RectTransform* row = NewPage("Row");
    row->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    // Wide enough for three targets of 200 and two gaps of 20, 640 in all.
    row->set_sizeDelta({900, 200});
    auto* layout = row->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    layout->spacing = 20;
    // The dialog has to outlast a full second without a target; it neither closes nor gives up.
    StepFor(1);
    Target(row, "Left");
    int ownTaps = 0;
    GuideButton* target = Target(row, "Play", {0, 0}, &ownTaps);
    engine::Transform* right = Target(row, "Right")->transform();
    Frame();
    // Positions are taken after a frame has laid out the row; the lift is later measured against
    // them.
    const engine::Vector3 placed = target->transform()->position();
    const engine::Vector3 rightPlaced = right->position();
    // Stops at the very frame of the lift, since the pulse samples below count from it. The limit
    // of 10 keeps a missing lift from looping for ever.
    for (int i = 0; i < 10 && !dialog->m_guideButton; ++i) Frame();
    ASSERT_EQ(dialog->m_guideButton.get(), target);
    EXPECT_EQ(target->transform()->parent(), dialogGo->transform());
    EXPECT_EQ(target->transform()->GetSiblingIndex(), 0);
    EXPECT_EQ(dialogGo->GetComponent<engine::Image>()->color(), target->maskColor);
    EXPECT_TRUE(dialog->m_spineFinger->gameObject()->activeSelf());
    EXPECT_NEAR((target->transform()->position() - placed).magnitude(), 0, 0.5f) << "keeps its place on screen";
    // With the layout still on, the two buttons left in the row would close up over the gap.
    EXPECT_FALSE(layout->enabled());

    // The pulse, frame by frame from the lift: up to 1.1 in 0.5 s, back in 0.5 s, again.
    std::vector<float> scales;
    for (int i = 0; i < 120; ++i) {
        Frame();
        scales.push_back(target->transform()->localScale().x);
    }
    // Sample i is taken i + 1 frames after the lift and half a pulse lasts 30 frames, so the scale
    // turns near samples 29, 59 and 89. The three ranges stop a few samples short of each turn,
    // where neighbours may be equal or already reversed.
    for (int i = 1; i < 28; ++i) EXPECT_GT(scales[i], scales[i - 1]) << i;
    for (int i = 32; i < 58; ++i) EXPECT_LT(scales[i], scales[i - 1]) << i;
    for (int i = 62; i < 88; ++i) EXPECT_GT(scales[i], scales[i - 1]) << i;
    EXPECT_NEAR(*std::max_element(scales.begin(), scales.end()), 1.1f, 0.005f);
    EXPECT_NEAR(scales[59], 1, 0.005f);
    EXPECT_NEAR((right->position() - rightPlaced).magnitude(), 0, 0.5f) << "the others keep their slots";

    // The tap: the dialog is closed before the callback, so the callback can open the next one.
    bool closedFirst = false;
    target->delay = 0;
    // Takes the place of the callback that would finish the guide. Opening another guide from
    // inside it only works if the old dialog is already out of the list of open ones.
    dialog->m_clickCallback = [&] {
        closedFirst = UIMgr::S().GetOpenedUIDialogByName(UIDialogName::GuideDialog) == nullptr;
        GuideDialog::Show("Right", nullptr, nullptr);
    };
    TapTarget(target);
    EXPECT_EQ(ownTaps, 1);
    EXPECT_TRUE(closedFirst);
    EXPECT_EQ(TaskGuide::GetGuideStep("Play"), 0) << "the test replaced the guide's own callback";
    // The tap undoes the lift in full: parent, place among the siblings, scale and layout. A wrong
    // sibling index would reorder the row once the layout is on again.
    EXPECT_EQ(target->transform()->parent(), row);
    EXPECT_EQ(target->transform()->GetSiblingIndex(), 1);
    EXPECT_FLOAT_EQ(target->transform()->localScale().x, 1);
    EXPECT_TRUE(layout->enabled());
    Frame();
    EXPECT_NEAR((target->transform()->position() - placed).magnitude(), 0, 0.5f);
    engine::GameObject* next = UIMgr::S().GetOpenedUIDialogByName(UIDialogName::GuideDialog);
    ASSERT_TRUE(next);
    // The second guide gets a dialog of its own and does not reuse the one just closed.
    EXPECT_NE(next, dialogGo);
    StepFor(0.2f);
    EXPECT_EQ(next->GetComponent<GuideDialog>()->m_guideButton->guideTag, "Right");
    TapTarget(next->GetComponent<GuideDialog>()->m_guideButton.get());
    EXPECT_FALSE(UIMgr::S().GetOpenedUIDialogByName(UIDialogName::GuideDialog));
    // Back in its row, the target answers with its own action alone and opens no guide.
    TapTarget(target);
    EXPECT_EQ(ownTaps, 2);
}

// Here the guide's own callback stays in place, unlike in the test above, so the tap does store
// -1.
TEST_F(GuideTest, AForcedGuideFinishesOnTheTap) {
    GuideButton* target = Target(NewPage(), "Play");
    Frame();
    Guide().CheckAndShowSingleTimeGuide("Play", 0, true);
    StepFor(0.1f);
    TapTarget(target);
    EXPECT_EQ(TaskGuide::GetGuideStep("Play"), -1);
    EXPECT_FALSE(UIMgr::S().GetOpenedUIDialogByName(UIDialogName::GuideDialog));
}

namespace {

using ItemStatus = ThemeItem::ItemStatus;

// Index 1 is the second item of each list, the one the theme guide watches; both lists need at
// least two items.
void SetSecondItems(ItemStatus background, ItemStatus effect) {
    Theme& theme = DataMgr::S().theme();
    theme.GetAllBackgrounds()[1]->status = background;
    theme.GetAllEffects()[1]->status = effect;
}

}  // namespace

TEST_F(GuideTest, TheThemeGuideIsDueWhileASecondItemIsNewAndFinishesWhenBothAreOwned) {
    struct Case {
        ItemStatus background, effect;
        int step;
        Status status;
        int stepAfter;
    };
    // The background comes first: a new effect does not count while the background is locked, but
    // does once the background is owned. Owned means Normal or Selected, and both items owned
    // finishes the guide. A due guide starts over, so steps 5 and 2 become 0, while one not
    // reached keeps its 5. A step of -1 stays finished even with a new item.
    const Case cases[] = {
        {ItemStatus::Locked, ItemStatus::Locked, 0, Status::NotReach, 0},
        {ItemStatus::Locked, ItemStatus::NewAvailable, 5, Status::NotReach, 5},
        {ItemStatus::NewAvailable, ItemStatus::Locked, 5, Status::isWorking, 0},
        {ItemStatus::Normal, ItemStatus::NewAvailable, 2, Status::isWorking, 0},
        {ItemStatus::Selected, ItemStatus::Locked, 0, Status::NotReach, 0},
        {ItemStatus::Normal, ItemStatus::Selected, 0, Status::isFinished, -1},
        {ItemStatus::NewAvailable, ItemStatus::Locked, -1, Status::isFinished, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.background) << "/" << int(c.effect) << " step " << c.step);
        SetSecondItems(c.background, c.effect);
        TaskGuide::SetGuideStep("ChangeTheme", c.step);
        TaskGuide::GuideItemChangeTheme item;
        EXPECT_EQ(item.startedStatus(), c.status);
        EXPECT_EQ(TaskGuide::GetGuideStep("ChangeTheme"), c.stepAfter);
    }
}

namespace {

// A stand-in bag: two tabs, two cells per page (list positions 0 and 1) and the close button.
struct HarnessBag {
    std::vector<GuideButton*> cells;
    static GuideButton* Cell(engine::Transform* page, const std::string& tag, int index) {
        // Cells stand 250 apart and are 200 wide, so they do not overlap.
        GuideButton* cell = guidetest::GuideTest::Target(page, tag, {index * 250.f, 0});
        cell->gameObject()->AddComponent<BagBaseCell>()->index = index;
        return cell;
    }
};

}  // namespace

TEST_F(GuideTest, TheThemeGuideWalksTheBagInItsOrderForEachLastPage) {
    struct Case {
        int lastPage;
        std::vector<std::string> tags;
        std::vector<int> steps;  // after each tap
    };
    // Page 0 needs no tap on BackgroundTab, page 1 none on EffectTab, and page 2 needs both. The
    // step is 1 after the background tab, 2 after its item, 3 after the effect tab and -1 after
    // the effect item. The guide is thus already finished when it points at CloseTheme, and that
    // last tap leaves -1 as it is.
    const Case cases[] = {
        {0, {"BackgroundItem", "EffectTab", "EffectItem", "CloseTheme"}, {2, 3, -1, -1}},
        {1, {"BackgroundTab", "BackgroundItem", "EffectItem", "CloseTheme"}, {1, 2, -1, -1}},
        {2, {"BackgroundTab", "BackgroundItem", "EffectTab", "EffectItem", "CloseTheme"}, {1, 2, 3, -1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lastPage);
        TaskGuide::SetGuideStep("ChangeTheme", 0);
        SetSecondItems(ItemStatus::NewAvailable, ItemStatus::Locked);
        DataMgr::S().theme().set_lastThemePageIndex(c.lastPage);
        engine::RectTransform* bag = NewPage("Bag");
        for (const char* tag : {"BackgroundTab", "EffectTab", "CloseTheme"}) Target(bag, tag);
        for (const char* tag : {"BackgroundItem", "EffectItem"}) {
            // Both cells carry the same tag, so the guide has to choose by list position; the
            // check in the loop below wants index 1.
            for (int i = 0; i < 2; ++i) HarnessBag::Cell(bag, tag, i);
        }
        Frame();
        Guide().CheckAndShowThemeGuide();
        std::vector<std::string> pointed;
        std::vector<int> steps;
        // One round more than the longest walk of five, so a dialog too many would show up as an
        // extra entry instead of being cut off.
        for (int i = 0; i < 6; ++i) {
            // Nine frames let the next dialog open and find its target.
            StepFor(0.15f);
            engine::GameObject* go = UIMgr::S().GetOpenedUIDialogByName(UIDialogName::GuideDialog);
            if (!go) break;
            GuideButton* target = go->GetComponent<GuideDialog>()->m_guideButton.get();
            ASSERT_TRUE(target);
            pointed.push_back(target->guideTag);
            // Tabs and the close button have no cell component, so only the items are checked for
            // their position.
            if (const BagBaseCell* cell = target->GetComponent<BagBaseCell>()) {
                EXPECT_EQ(cell->index, 1);
            }
            TapTarget(target);
            steps.push_back(TaskGuide::GetGuideStep("ChangeTheme"));
        }
        EXPECT_EQ(pointed, c.tags);
        EXPECT_EQ(steps, c.steps);
        // The old bag has to be gone before the next row, or its buttons would be found under the
        // same tags; the frame carries out the destruction.
        engine::Destroy(bag->gameObject());
        Frame();
    }
}

TEST_F(GuideTest, TheThemeGuideStartsWithTheEffectWhenTheBackgroundIsOwned) {
    SetSecondItems(ItemStatus::Normal, ItemStatus::NewAvailable);
    DataMgr::S().theme().set_lastThemePageIndex(1);
    engine::RectTransform* bag = NewPage("Bag");
    Target(bag, "CloseTheme");
    for (int i = 0; i < 2; ++i) HarnessBag::Cell(bag, "EffectItem", i);
    Frame();
    Guide().CheckAndShowThemeGuide();
    StepFor(0.15f);
    // The step is 2 before any tap: with the background owned its half is skipped, and the bag
    // here has no background target at all.
    EXPECT_EQ(TaskGuide::GetGuideStep("ChangeTheme"), 2);
    GuideDialog* dialog = UIMgr::S().GetOpenedUIDialogByName(UIDialogName::GuideDialog)->GetComponent<GuideDialog>();
    EXPECT_EQ(dialog->m_guideButton->guideTag, "EffectItem");
}
