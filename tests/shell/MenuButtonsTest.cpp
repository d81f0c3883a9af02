// The in-game menu and its buttons in the whole game, headless on the virtual clock: the menu's own
// top bar takes the coins collected inside it, the sign-in entry is redrawn when its dialog goes, and
// the sign-in's guide is stored as finished when the free video is tapped.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "android/sim/Simulator.h"
#include "engine/core/Debug.h"
#include "engine/core/Rect.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Screen.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UiTestSupport.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/data/DataMgr.h"
#include "foundation/data/Player.h"
#include "foundation/storage/FreshStore.h"
#include "foundation/ui/UIMgr.h"
#include "rewards/coin/CoinBar.h"
#include "shell/ButtonDailySign.h"
#include "shell/GameControlBar.h"
#include "shell/GamePage.h"
#include "shell/HomeDialog.h"
#include "shell/Scenes.h"
#include "shell/TestDialog.h"
#include "shell/TopBar.h"
#include "support/FramesUntil.h"
#include "support/FreshProcess.h"
#include "tasks/TaskDailySign.h"
#include "tasks/TaskGuide.h"
#include "tasks/TaskDailyChallenge.h"
#include "tasks/TaskDailyGoals.h"
#include "tasks/ui/DailyGoalDialog.h"
#include "shell/ButtonDailyGoal.h"
#include "tasks/ui/DailyChallengeDateDialog.h"
#include "tasks/ui/DailySignDialog.h"
#include "shell/ButtonDaily.h"
#include "shell/ButtonMode.h"

namespace {

constexpr double kFrame = 1.0 / 60;

struct MenuButtonsTest : FreshStore {
    void SetUp() override {
        FreshStore::SetUp();
        test_support::ResetProcess();
        engine::Debug::echo = false;
    }
    void TearDown() override {
        test_support::ResetProcess();
        engine::Debug::echo = true;
        FreshStore::TearDown();
    }
    // A player with a win and coins, on the game page with the deal landed and nothing in the way.
    void Start(int coins = 100) {
        engine::PlayerPrefs::SetString("ab_version", "0,0,0");
        engine::PlayerPrefs::SetInt("Player_totalWinCount", 1);
        engine::PlayerPrefs::SetInt("Player_totalPlayCount", 3);
        engine::PlayerPrefs::SetInt("Player_coins", coins);
        engine::SceneManager::LoadScene(Scenes::kFirstScene);
        ASSERT_GE(RunUntil([] { return engine::SceneManager::activeSceneName() == "game" && Bar(); }), 0);
        Run(5);
        // A launch popup (the sign-in's) leaves without paying, so the menu's entry still waits.
        if (Opened<DailySignDialog>(UIDialogName::DailySignDialog)) {
            UIMgr::S().CloseUIDialog(UIDialogName::DailySignDialog);
            Run(0.5);
        }
        auto& ads = android::Simulator::S().ads;
        ads.videos = 0;
        ads.interstitials = 0;
        ads.houseInterstitial = false;
        ads.fillIn = -1;
    }
    static void Run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += kFrame) Frame();
    }
    static void Frame() { engine::PlayerLoop::Tick(kFrame); }
    template <class F>
    static double RunUntil(F done, double limit = 10) {
        return test_support::FramesUntil([] { Frame(); }, done, kFrame, limit);
    }
    static GamePage* Page() {
        engine::GameObject* go = engine::GameObject::Find("Canvas/GamePage");
        return go ? go->GetComponent<GamePage>() : nullptr;
    }
    static GameControlBar* Bar() { return Page() ? Page()->m_gameControlBar.get() : nullptr; }
    static Player& player() { return DataMgr::S().player(); }
    template <class T>
    static T* Opened(UIDialogName name) {
        engine::GameObject* go = UIMgr::S().GetOpenedUIDialogByName(name);
        return go ? go->GetComponent<T>() : nullptr;
    }
    static void Tap(engine::Button* b) {
        ASSERT_NE(b, nullptr);
        b->onClick();
    }
    static HomeDialog* OpenMenu() {
        Bar()->OnMenuClick();
        Run(1);
        return Opened<HomeDialog>(UIDialogName::HomeDialog);
    }
    // The sign-in entry of the panel on screen.
    static ButtonDailySign* SignEntry(HomeDialog* menu) {
        engine::RectTransform* row = menu->m_rtEntryButtons.get();
        return row ? row->gameObject()->GetComponentInChildren<ButtonDailySign>() : nullptr;
    }
    // The menu's own bar: a dialog bar under the menu.
    static TopBar* MenuBar(HomeDialog* menu) {
        for (TopBar* bar : menu->gameObject()->GetComponentsInChildren<TopBar>(true))
            if (bar->bDialog) return bar;
        return nullptr;
    }
    static TopBar* PageBar() {
        GamePage* page = Page();
        return page ? page->gameObject()->GetComponentInChildren<TopBar>(true) : nullptr;
    }
    // The screen rectangle of an element, in canvas pixels (y up).
    static engine::Rect ScreenRect(engine::RectTransform* rt) {
        engine::Vector3 c[4];
        rt->GetWorldCorners(c);
        return engine::Rect::MinMax(std::min(c[0].x, c[2].x), std::min(c[0].y, c[2].y), std::max(c[0].x, c[2].x),
                                    std::max(c[0].y, c[2].y));
    }
};

// The challenge's date banner, at rest for its 3 s, leaves both corner buttons of the table clear,
// in either orientation and at any size.
struct BannerScreen {
    const char* name;
    int w, h;
};

class ChallengeBannerTest : public MenuButtonsTest, public ::testing::WithParamInterface<BannerScreen> {
protected:
    void SetUp() override {
        FreshStore::SetUp();
        test_support::ResetProcess([] { engine::Screen::SetSize(GetParam().w, GetParam().h); });
        engine::Debug::echo = false;
    }
};

TEST_P(ChallengeBannerTest, TheDateBannerRestsClearOfBothCornerButtons) {
    Start();
    TaskDailyChallenge* task = TaskDailyChallenge::S();
    ASSERT_NE(task, nullptr);
    if (!task->currentMonthlyRecord()) task->RefreshRecord();
    ASSERT_NE(task->currentMonthlyRecord(), nullptr);
    task->set_playingChallenge(task->currentMonthlyRecord()->selectedDailyRecord()->challenges);
    DailyChallengeDateDialog::Show(nullptr, 0);
    Run(0.5);
    engine::GameObject* go = UIMgr::S().GetOpenedUINotificationByName(UINotificationName::DailyChallengeDateNotification);
    auto* banner = go ? go->GetComponent<DailyChallengeDateDialog>() : nullptr;
    ASSERT_NE(banner, nullptr);
    ASSERT_EQ(banner->m_rtT->anchoredPosition().y, 0) << "at rest";
    const engine::Rect panel = ScreenRect(banner->m_rtT.get());
    EXPECT_GT(panel.width, 0.3f * static_cast<float>(GetParam().w) * (GetParam().w < GetParam().h ? 1.f : 0.5f));
    for (engine::Component* corner : {static_cast<engine::Component*>(Page()->m_buttonMode.get()),
                                      static_cast<engine::Component*>(Page()->m_buttonDaily.get())}) {
        ASSERT_NE(corner, nullptr);
        const engine::Rect button = ScreenRect(static_cast<engine::RectTransform*>(corner->transform()));
        EXPECT_FALSE(panel.Overlaps(button)) << corner->gameObject()->name() << ": banner x " << panel.xMin() << ".."
                                             << panel.xMax() << ", button x " << button.xMin() << ".." << button.xMax();
    }
    // Text on it stays inside it.
    const engine::Rect text = ScreenRect(banner->m_textPic->rectTransform());
    EXPECT_GE(text.xMin(), panel.xMin() - 0.5f);
    EXPECT_LE(text.xMax(), panel.xMax() + 0.5f);
    task->set_playingChallenge(nullptr);
}

// The menu's bar in each orientation: on screen, beside the landscape column rather than over it
// (drawn offscreen, PNGs kept in the test output).
TEST_P(ChallengeBannerTest, TheMenusOwnBarLiesOnScreenBesideItsPanels) {
    Start(1234);
    HomeDialog* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    TopBar* bar = MenuBar(menu);
    ASSERT_NE(bar, nullptr);
    engine::SoftwareRenderer out(GetParam().w, GetParam().h);
    engine::UISystem::S().Render(out, {0.05f, 0.30f, 0.18f, 1});
    EXPECT_TRUE(out.SavePNG(enginetest::TestOutputPath(std::string("menubuttons_menu_") + GetParam().name + ".png")));
    const engine::Rect screen = engine::Rect::MinMax(0, 0, static_cast<float>(GetParam().w), static_cast<float>(GetParam().h));
    const engine::Rect counter = ScreenRect(bar->m_coinBar->m_textCoins->rectTransform());
    EXPECT_TRUE(screen.Contains(counter.min()) && screen.Contains(counter.max() - engine::Vector2{1, 1}));
    EXPECT_EQ(bar->m_coinBar->m_textCoins->text(), "1234");
    const engine::Rect barRect = ScreenRect(bar->m_rtContainer.get());
    for (engine::RectTransform* panel : {menu->m_rtMainButton.get(), menu->m_rtMainButtonLanscape.get()}) {
        if (!panel || !panel->gameObject()->activeInHierarchy()) continue;
        const engine::Rect r = ScreenRect(panel);
        EXPECT_LE(barRect.Intersect(r).width * barRect.Intersect(r).height, 1.f) << panel->gameObject()->name();
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ChallengeBannerTest,
                         ::testing::Values(BannerScreen{"portrait_1080x1920", 1080, 1920}, BannerScreen{"portrait_540x960", 540, 960},
                                           BannerScreen{"landscape_1920x1080", 1920, 1080}),
                         [](const auto& info) { return std::string(info.param.name); });

// The sign-in's coins land in the menu's own bar, shown on screen while the menu is open; the game
// page's bar stays out of sight and only counts along.
TEST_F(MenuButtonsTest, CoinsCollectedInsideTheMenuFlyIntoItsOwnTopBar) {
    Start(100);
    HomeDialog* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    TopBar* bar = MenuBar(menu);
    ASSERT_NE(bar, nullptr) << "the menu carries its own top bar";
    ASSERT_NE(bar->m_coinBar.get(), nullptr);
    EXPECT_TRUE(bar->gameObject()->activeInHierarchy());
    EXPECT_EQ(bar->m_rtContainer->anchoredPosition().y, TopBar::kShownY);
    const engine::Rect screen = engine::Rect::MinMax(0, 0, static_cast<float>(engine::Screen::width()),
                                                     static_cast<float>(engine::Screen::height()));
    const engine::Rect shown = ScreenRect(bar->m_coinBar->m_textCoins->rectTransform());
    EXPECT_TRUE(screen.Contains(shown.min()) && screen.Contains(shown.max() - engine::Vector2{1, 1}))
        << "the counter lies on screen";
    EXPECT_EQ(bar->m_coinBar->m_textCoins->text(), "100");

    ButtonDailySign* entry = SignEntry(menu);
    ASSERT_NE(entry, nullptr);
    Tap(entry->m_buttonSign.get());
    Frame();
    auto* sign = Opened<DailySignDialog>(UIDialogName::DailySignDialog);
    ASSERT_NE(sign, nullptr);
    Run(6);
    ASSERT_TRUE(sign->doneButtonNew->gameObject()->activeInHierarchy());
    const int day = sign->m_rewards[0];
    Tap(sign->doneButtonNew.get());
    // Frame by frame while the tokens fly: the menu's bar stays in place, the page's stays hidden,
    // and the menu's counter runs up to the new balance.
    int last = bar->m_coinBar->currentDisplayedCoins();
    for (int f = 0; f < 180; ++f) {
        Frame();
        ASSERT_EQ(bar->m_rtContainer->anchoredPosition().y, TopBar::kShownY) << "frame " << f;
        if (TopBar* page = PageBar()) {
            ASSERT_EQ(page->m_rtContainer->anchoredPosition().y, TopBar::kHiddenY) << "frame " << f;
        }
        ASSERT_GE(bar->m_coinBar->currentDisplayedCoins(), last) << "frame " << f;
        last = bar->m_coinBar->currentDisplayedCoins();
    }
    EXPECT_EQ(player().coins(), 100 + day);
    EXPECT_EQ(bar->m_coinBar->currentDisplayedCoins(), 100 + day);
    EXPECT_EQ(bar->m_coinBar->m_textCoins->text(), std::to_string(100 + day));

    // The developer panel's coins, opened from the menu, land there too.
    UIMgr::S().OpenUIDialog(UIDialogName::TestDialog);
    Frame();
    auto* panel = Opened<TestDialog>(UIDialogName::TestDialog);
    ASSERT_NE(panel, nullptr);
    const int before = player().coins();
    auto* field = panel->m_textExp->transform()->parent()->gameObject()->GetComponent<engine::InputField>();
    ASSERT_NE(field, nullptr);
    field->set_text("300");
    panel->onClickAddCoins();
    const int added = player().coins() - before;
    ASSERT_EQ(added, 300);
    UIMgr::S().CloseUIDialog(UIDialogName::TestDialog);
    Run(3);
    EXPECT_EQ(bar->m_coinBar->currentDisplayedCoins(), before + added);
}

// The entry drops its tag and counts the day as soon as the dialog goes, in the panel on screen,
// without opening the menu again.
TEST_F(MenuButtonsTest, TheSignInEntryIsRedrawnWhenItsDialogGoes) {
    Start();
    TaskDailySign::S()->set_firstVideo(false);
    HomeDialog* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    ButtonDailySign* entry = SignEntry(menu);
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->gameObject()->activeInHierarchy());
    EXPECT_TRUE(entry->m_imageNewtag->gameObject()->activeSelf());
    EXPECT_EQ(entry->m_textCout->text(), "0/7");
    Tap(entry->m_buttonSign.get());
    Frame();
    auto* sign = Opened<DailySignDialog>(UIDialogName::DailySignDialog);
    ASSERT_NE(sign, nullptr);
    Run(6);
    Tap(sign->doneButtonNew.get());
    Run(0.5);
    ASSERT_EQ(Opened<HomeDialog>(UIDialogName::HomeDialog), menu);
    EXPECT_FALSE(entry->m_imageNewtag->gameObject()->activeSelf());
    EXPECT_EQ(entry->m_textCout->text(), "1/7");
    EXPECT_TRUE(entry->m_imageComplete->gameObject()->activeSelf());
    EXPECT_FALSE(entry->m_textDay->gameObject()->activeSelf());
}

// The goals entry, like the sign-in's: redrawn in the panel on screen when the goals dialog goes.
TEST_F(MenuButtonsTest, TheGoalsEntryIsRedrawnWhenItsDialogGoes) {
    Start();
    HomeDialog* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    engine::RectTransform* row = menu->m_rtEntryButtons.get();
    ButtonDailyGoal* entry = row->gameObject()->GetComponentInChildren<ButtonDailyGoal>();
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->gameObject()->activeInHierarchy());
    EXPECT_EQ(entry->m_textCout->text(), "0/3");
    Tap(entry->m_buttonGoal.get());
    Frame();
    ASSERT_NE(Opened<DailyGoalDialog>(UIDialogName::DailyGoalDialog), nullptr);
    for (int k = 1; k <= 2; ++k) {
        TaskDailyGoals::Goal* goal = TaskDailyGoals::S()->GetDailyGoalByType(static_cast<TaskDailyGoals::DailyGoalType>(k));
        ASSERT_NE(goal, nullptr);
        goal->set_progress(goal->conditionValue);
        goal->set_isClaimed(true);
    }
    Opened<DailyGoalDialog>(UIDialogName::DailyGoalDialog)->OnClickClose();
    Run(1);
    ASSERT_EQ(Opened<HomeDialog>(UIDialogName::HomeDialog), menu);
    EXPECT_EQ(entry->m_textCout->text(), "2/3");
}

// The free first video carries the "DailySign" guide; tapping it (the button hides at once) stores
// the guide as finished, as the wand's does.
TEST_F(MenuButtonsTest, TappingTheFreeSignInVideoFinishesItsGuideForGood) {
    Start();
    ASSERT_TRUE(TaskDailySign::S()->firstVideo());
    HomeDialog* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    Tap(SignEntry(menu)->m_buttonSign.get());
    Frame();
    auto* sign = Opened<DailySignDialog>(UIDialogName::DailySignDialog);
    ASSERT_NE(sign, nullptr);
    Run(6);
    ASSERT_TRUE(sign->videoButtonNew->gameObject()->activeInHierarchy());
    EXPECT_EQ(TaskGuide::GetGuideStep("DailySign"), 0);
    Tap(sign->videoButtonNew.get());
    EXPECT_FALSE(sign->videoButtonNew->gameObject()->activeInHierarchy());
    EXPECT_EQ(TaskGuide::GetGuideStep("DailySign"), -1);
}

}  // namespace
