// The menu's entry buttons: star chest, theme, more games, share, no-ads offer, developer entry, and
// the play, two-skin and resume buttons no flow places.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>

#include "android/sim/Simulator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/core/GameMessage.h"
#include "foundation/core/UICommonMessage.h"
#include "foundation/core/DatasChangedMessage.h"
#include "foundation/data/GameInfo.h"
#include "foundation/data/Player.h"
#include "platform/ad/AdInfo.h"
#include "rewards/iap/IAPMgr.h"
#include "rewards/starchest/TaskStarChest.h"
#include "rewards/theme/Theme.h"
#include "shell/ButtonFBMessenger.h"
#include "shell/ButtonMore.h"
#include "shell/ButtonOnSale.h"
#include "shell/ButtonPlay.h"
#include "shell/ButtonPrefab.h"
#include "shell/ButtonStarChest.h"
#include "shell/ButtonTest.h"
#include "shell/ButtonTheme.h"
#include "shell/DialogFixture.h"
#include "shell/GameControlBar.h"

namespace {

class MenuEntryButtons : public dialogtest::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        // Stand-ins for the dialogs the buttons open, so a test sees which one opened.
        for (UIDialogName name : {UIDialogName::StarChestWarningDialog, UIDialogName::StarChest,
                                  UIDialogName::MoreGameDialog, UIDialogName::IAPBundleDialog,
                                  UIDialogName::FBMessengerInviteDialog, UIDialogName::BagDialog,
                                  UIDialogName::InGameBagDialog})
            GameDefines::RegisterDialog(name, [] { return uitest::BuildPanel("StandIn", true); });
        // A list left on disk would make the more-games entry count as offered, so a test starts
        // without one and calls OfferMoreGames when it wants it.
        std::filesystem::remove(android::Simulator::MoreGamesPath());
    }
    void TearDown() override {
        std::filesystem::remove(android::Simulator::MoreGamesPath());
        DialogTest::TearDown();
    }
    // The button on a page that wakes after it is built, as a page template does.
    template <class T, class... A>
    T* OnPage(T* (*build)(engine::Transform*, engine::Vector2, A...), A... extra) {
        // T comes from the return type of the Build function passed in and A from its further
        // parameters, so the same helper serves ButtonTheme::Build, which also takes a bag type.
        engine::GameObject* page = engine::GameObject::Create("Page");
        page->SetActive(false);
        page->AddComponent<engine::RectTransform>()->SetParent(uiCanvas->transform(), false);
        T* button = build(page->transform(), {0, 0}, extra...);
        // Activating the page now lets the button wake with its children and fields already in
        // place. The frame after it covers work the button leaves for its first update.
        page->SetActive(true);
        Frame();
        return button;
    }
    // Invokes the handler directly, with no hit test, so nothing here depends on where the button
    // lies or what covers it.
    static void Click(engine::Component* c) { c->GetComponent<engine::Button>()->onClick(); }
    static void StepFor(float seconds) {
        // Adding a half before the cast rounds to the nearest frame: 0.05 s gives 3 frames, 0.15 s
        // gives 9 and 0.7 s gives 42. Without it a product just under a whole number would lose a
        // frame.
        for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5f); i < n; ++i) Frame();
    }
    static void OfferMoreGames() {
        const std::filesystem::path path = android::Simulator::MoreGamesPath();
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream closes at the end of the statement, so the one-entry list is
        // complete on disk before a button is built.
        std::ofstream(path) << R"([{"id":"x"}])";
    }
    static Player& player() { return DataMgr::S().player(); }
};

TEST_F(MenuEntryButtons, EachEntryShowsOnlyWhenItsFeatureIsOffered) {
    struct Share {
        const char* remote;
        bool sharedToday;
        int wins;
        bool shown;
    };
    // The first case meets every condition and each later one breaks a single condition: the
    // remote switch, already shared today, and 5 wins where 6 are enough.
    for (const Share& c : {Share{"{}", false, 6, true}, Share{R"({"ShareIsOpen": false})", false, 6, false},
                           Share{"{}", true, 6, false}, Share{"{}", false, 5, false}}) {
        SCOPED_TRACE(testing::Message() << "share " << c.remote << " " << c.sharedToday << " " << c.wins);
        test_support::WriteRemoteSettings(c.remote);
        DataMgr::S().gameInfo().set_isSharedToday(c.sharedToday);
        player().set_totalWinCount(c.wins);
        auto* share = OnPage(&ButtonFBMessenger::Build);
        EXPECT_EQ(share->gameObject()->activeSelf(), c.shown);
        // The instance is registered even in the cases where the button hides itself, so callers
        // of S() can get a button that is not showing.
        EXPECT_EQ(ButtonFBMessenger::S(), share);
        engine::Destroy(share->gameObject());
        // Destroy takes effect with the frame, so the instance is checked for null after it has
        // run.
        Frame();
        EXPECT_EQ(ButtonFBMessenger::S(), nullptr);
    }
    // The remote settings are a file shared by the cases below, so the sale checks start without
    // it.
    test_support::RemoveRemoteSettings();

    struct Sale {
        bool store;
        int wins;
        bool noAds, shown;
    };
    // Four wins with a store show the offer and three do not. The last case has wins to spare,
    // which proves that owning no-ads is enough to hide it.
    for (const Sale& c : {Sale{true, 4, false, true}, Sale{false, 4, false, false}, Sale{true, 3, false, false},
                          Sale{true, 9, true, false}}) {
        SCOPED_TRACE(testing::Message() << "sale " << c.store << " " << c.wins << " " << c.noAds);
        android::Simulator::S().iapSupported = c.store;
        android::Simulator::S().noAds = c.noAds;
        player().set_totalWinCount(c.wins);
        EXPECT_EQ(OnPage(&ButtonOnSale::Build)->gameObject()->activeSelf(), c.shown);
    }

    struct More {
        const char* remote;
        int dailyWins;
        bool offered, shown;
    };
    // With no remote limit one win today is needed. A limit of -1 turns the entry off even at 5
    // wins, and a limit of 0 shows it with no win at all. The third case has the wins but no list
    // of games.
    for (const More& c : {More{"{}", 1, true, true}, More{"{}", 0, true, false}, More{"{}", 3, false, false},
                          More{R"({"MoreGameEntranceLevelLimit": -1})", 5, true, false},
                          More{R"({"MoreGameEntranceLevelLimit": 0})", 0, true, true}}) {
        SCOPED_TRACE(testing::Message() << "more " << c.remote << " " << c.dailyWins << " " << c.offered);
        test_support::WriteRemoteSettings(c.remote);
        player().set_dailyWinCount(c.dailyWins);
        // Removed for each case, because the list written for the case before would otherwise
        // still be offered.
        std::filesystem::remove(android::Simulator::MoreGamesPath());
        if (c.offered) OfferMoreGames();
        EXPECT_EQ(OnPage(&ButtonMore::Build)->gameObject()->activeSelf(), c.shown);
    }

    // A developer build may show this entry, so its hidden state is checked in other builds alone.
    if (!android::kDeveloperBuild) {
        EXPECT_FALSE(OnPage(&ButtonTest::Build)->gameObject()->activeSelf());
    }
    auto* resume = OnPage(&ButtonResume::Build);
    EXPECT_FALSE(resume->gameObject()->activeSelf());
}

TEST_F(MenuEntryButtons, AFullChestOpensOnATapAndAShortOneWarns) {
    TaskStarChest* task = TaskStarChest::S();
    ASSERT_TRUE(task);
    // Both counts are set: the real one is what the player owns and the displayed one is what the
    // bar has caught up with. Equal counts mean no star is still on its way.
    task->set_realStars(1);
    task->set_displayedStars(1);
    auto* chest = OnPage(&ButtonStarChest::Build);
    EXPECT_EQ(ButtonStarChest::S(), chest);
    EXPECT_EQ(chest->m_textStarInfo->text(), "1/2");
    // One star of a target of two is 1/2, so the bar stands at 0.5.
    EXPECT_FLOAT_EQ(chest->m_silderProgress->value(), 0.5f);
    EXPECT_TRUE(chest->m_goCollectingInfo->activeSelf());
    EXPECT_FALSE(chest->m_goFullInfo->activeSelf());
    Click(chest);
    EXPECT_TRUE(IsOpen(UIDialogName::StarChestWarningDialog));
    EXPECT_FALSE(IsOpen(UIDialogName::StarChest));
    // Closed here so that the later check for no warning speaks about the second tap and not about
    // this one.
    UIMgr::S().CloseUIDialog(UIDialogName::StarChestWarningDialog);

    task->set_realStars(2);
    task->set_displayedStars(2);
    // The task was changed directly and not through AddStars, so the button is told to read it
    // again.
    chest->ReloadProgress();
    EXPECT_TRUE(chest->m_goFullInfo->activeSelf());
    EXPECT_FALSE(chest->m_goCollectingInfo->activeSelf());
    Click(chest);
    EXPECT_TRUE(IsOpen(UIDialogName::StarChest));
    EXPECT_FALSE(IsOpen(UIDialogName::StarChestWarningDialog));
    // The tap spends the stars: 2 owned less the target of 2 leaves 0, and the target moves on to
    // 3. The label and bar follow without another ReloadProgress from the test.
    EXPECT_EQ(task->realStars(), 0);
    EXPECT_EQ(chest->m_textStarInfo->text(), "0/3") << "0 of the next target";
    EXPECT_FLOAT_EQ(chest->m_silderProgress->value(), 0);

    // A target of 0 or less is an empty bar, never a division by it.
    EXPECT_EQ(ButtonStarChest::Fill(0, 0), 0);
    // Three stars of a target of -1 would divide to -3, a value below the bar's range, so 0 is
    // expected.
    EXPECT_EQ(ButtonStarChest::Fill(3, -1), 0);
}

TEST_F(MenuEntryButtons, AddedStarsFillTheBarOverAThirdOfASecond) {
    TaskStarChest* task = TaskStarChest::S();
    task->set_realStars(1);
    task->set_displayedStars(1);
    auto* chest = OnPage(&ButtonStarChest::Build);
    int done = 0;
    // Real and displayed stars are both 1, so there is nothing to animate and the callback has to
    // run inside the call. A caller waiting on it would otherwise never go on.
    chest->AddStars([&] { ++done; }, 1);
    EXPECT_EQ(done, 1) << "no star waits to be shown";

    // Now 2 are owned and 1 is displayed, so the call has one star to show and the bar runs from
    // 1/2 to 2/2.
    task->set_realStars(2);
    chest->AddStars([&] { ++done; }, 1);
    float last = chest->m_silderProgress->value();
    EXPECT_FLOAT_EQ(last, 0.5f);
    // 17 frames are about 0.283 s, just short of a third of a second. The bar may pause but must
    // not step back, and the callback has to wait.
    for (int i = 0; i < 17; ++i) {
        Frame();
        EXPECT_GE(chest->m_silderProgress->value(), last);
        last = chest->m_silderProgress->value();
    }
    EXPECT_EQ(done, 1);
    EXPECT_LT(last, 1);
    // Three more frames make 20, which is the full third of a second, so the bar is full and the
    // callback has run exactly once for this call.
    StepFor(0.05f);
    EXPECT_EQ(done, 2);
    EXPECT_FLOAT_EQ(chest->m_silderProgress->value(), 1);
    EXPECT_EQ(chest->m_textStarInfo->text(), "2/2");
    EXPECT_EQ(chest->GetPositionOfStar(), chest->m_imageStar->transform()->position());
}

TEST_F(MenuEntryButtons, TheDaysFirstMoreGamesTapPaysAndOpensThePageLater) {
    OfferMoreGames();
    player().set_dailyWinCount(1);
    player().set_coins(100);
    std::vector<int> announced;
    // The token names this registration so it can be removed at the end. The handler holds a
    // reference to the local vector and must not outlive the test.
    const engine::ListenerId listener = engine::ListenerId::Token();
    Tessel::EventSystem::S().Register(UICommonMessage::RefreshCoins, listener,
                                      [&](int, const Tessel::Args& a) { announced.push_back(std::any_cast<int>(a[0])); });
    auto* more = OnPage(&ButtonMore::Build);
    ASSERT_TRUE(more->gameObject()->activeSelf());
    EXPECT_TRUE(more->m_goMoreGameAddCoinHint->activeSelf());
    Click(more);
    EXPECT_EQ(player().coins(), 120);
    // The message carries the coins gained, 20, and not the new total of 120.
    EXPECT_EQ(announced, std::vector<int>{20});
    EXPECT_TRUE(DataMgr::S().adInfo().todayOpenedMoreGame());
    EXPECT_FALSE(more->m_goMoreGameAddCoinHint->activeSelf());
    // 42 frames pass with the dialog still closed and 9 more bring it up, so the opening falls
    // between 0.70 s and 0.85 s after the tap.
    StepFor(0.7f);
    EXPECT_FALSE(IsOpen(UIDialogName::MoreGameDialog));
    StepFor(0.15f);
    EXPECT_TRUE(IsOpen(UIDialogName::MoreGameDialog));
    UIMgr::S().CloseUIDialog(UIDialogName::MoreGameDialog);

    // The day's opening is already recorded, so this tap pays nothing, announces nothing and opens
    // the dialog without a single frame in between.
    Click(more);
    EXPECT_TRUE(IsOpen(UIDialogName::MoreGameDialog)) << "at once";
    EXPECT_EQ(player().coins(), 120);
    EXPECT_EQ(announced.size(), 1u);
    Tessel::EventSystem::S().UnRegister(UICommonMessage::RefreshCoins, listener);
}

TEST_F(MenuEntryButtons, TheNoAdsOfferHidesAfterANoAdsPurchaseOnly) {
    android::Simulator::S().iapSupported = true;
    player().set_totalWinCount(4);
    auto* sale = OnPage(&ButtonOnSale::Build);
    ASSERT_TRUE(sale->gameObject()->activeSelf());
    Click(sale);
    EXPECT_TRUE(IsOpen(UIDialogName::IAPBundleDialog));
    IAPDataNormal coins;
    // Raises the event as a finished purchase would. Buying coins leaves ads in place, so the
    // offer stays.
    IAPMgr::eventPurchaseSuccessed(coins);
    EXPECT_TRUE(sale->gameObject()->activeSelf());
    // Set before the event, so a listener that asks the simulator while handling it already finds
    // ads removed.
    android::Simulator::S().noAds = true;
    IAPNoADBundle noAds;
    IAPMgr::eventPurchaseSuccessed(noAds);
    EXPECT_FALSE(sale->gameObject()->activeSelf());
    engine::Destroy(sale->gameObject());
    Frame();
    IAPMgr::eventPurchaseSuccessed(noAds);  // nobody listens any more
    // An empty event shows that the button took its handler off when it was destroyed. A handler
    // left behind would be called on an object that is gone.
    EXPECT_TRUE(IAPMgr::eventPurchaseSuccessed.empty());
}

TEST_F(MenuEntryButtons, TheThemeEntryTagsNewItemsAndOpensItsBag) {
    Theme& theme = DataMgr::S().theme();
    auto* home = OnPage(&ButtonTheme::Build, BagDialog::eBagType::HOME);
    EXPECT_EQ(ButtonTheme::S(), home);
    EXPECT_FALSE(home->m_imageNewtag->gameObject()->activeSelf());
    // Changing the status sends nothing by itself, so a message follows each change here. Three
    // different messages are tried, and the tag has to be right after each of them.
    theme.GetAllBackgrounds()[1]->status = ThemeItem::ItemStatus::NewAvailable;
    Tessel::EventSystem::S().Send(UICommonMessage::FlyThemeItem);
    EXPECT_TRUE(home->m_imageNewtag->gameObject()->activeSelf());
    theme.GetAllBackgrounds()[1]->status = ThemeItem::ItemStatus::Normal;
    Tessel::EventSystem::S().Send(DatasChangedMessage::RefreshTheme);
    EXPECT_FALSE(home->m_imageNewtag->gameObject()->activeSelf());
    theme.GetAllEffects()[1]->status = ThemeItem::ItemStatus::NewAvailable;
    // The tag must also answer to new items among the effects, not just the backgrounds. The
    // arguments keep the coin message's layout, since listeners read them by position, with a gain
    // of 0 in front.
    Tessel::EventSystem::S().Send(UICommonMessage::RefreshCoins, Tessel::Args{0, engine::Vector3{}, nullptr, false});
    EXPECT_TRUE(home->m_imageNewtag->gameObject()->activeSelf());
    EXPECT_EQ(home->worldPos(), home->transform()->position());
    Click(home);
    EXPECT_TRUE(IsOpen(UIDialogName::BagDialog));
    EXPECT_FALSE(IsOpen(UIDialogName::InGameBagDialog));

    // Built while the menu's button is still alive: the newest one becomes the named instance, and
    // its bag type sends the tap to the in-game dialog.
    auto* game = OnPage(&ButtonTheme::Build, BagDialog::eBagType::GAME);
    EXPECT_EQ(ButtonTheme::S(), game);
    Click(game);
    EXPECT_TRUE(IsOpen(UIDialogName::InGameBagDialog));
    engine::Destroy(game->gameObject());
    Frame();
    // The one left alive is named again.
    EXPECT_EQ(ButtonTheme::S(), home);
    Tessel::EventSystem::S().Send(DatasChangedMessage::RefreshTheme);  // the gone button hears nothing
    engine::Destroy(home->gameObject());
    Frame();
    EXPECT_EQ(ButtonTheme::S(), nullptr);
}

TEST_F(MenuEntryButtons, TheGamePagesThemeEntryIsNamedAgainWhenTheMenusGoes) {
    // Both buttons have the same bag type, so falling back to the older one rests on which is
    // still alive and not on its type.
    auto* page = OnPage(&ButtonTheme::Build, BagDialog::eBagType::GAME);
    auto* menu = OnPage(&ButtonTheme::Build, BagDialog::eBagType::GAME);
    EXPECT_EQ(ButtonTheme::S(), menu);
    engine::Destroy(menu->gameObject());
    Frame();
    // Won items fly to the page's button meanwhile.
    EXPECT_EQ(ButtonTheme::S(), page);
}

TEST_F(MenuEntryButtons, ThePlayButtonDealsAndItsStarGrowsIn) {
    int deals = 0;
    const engine::ListenerId listener = engine::ListenerId::Token();
    Tessel::EventSystem::S().Register(GameMessage::StartNewGame, listener, [&](int, const Tessel::Args& a) {
        ++deals;
        // The play button passes -1 as the first argument. The cast throws if the argument is not
        // an int, so the type is checked along with the value.
        EXPECT_EQ(std::any_cast<int>(a.at(0)), -1);
    });
    auto* play = OnPage(&ButtonPlay::Build);
    EXPECT_EQ(ButtonPlay::S(), play);
    Click(play);
    EXPECT_EQ(deals, 1);
    play->ShowStarAnimated();
    engine::Transform* star = play->m_imageStar->transform();
    EXPECT_TRUE(star->gameObject()->activeSelf());
    float last = star->localScale().x;
    // The star is active at once but at scale 0, so it does not flash at full size before growing.
    EXPECT_EQ(last, 0);
    // After 14 frames, about 0.233 s, it is still below full size. Three more frames, about 0.283
    // s in all, must finish it.
    for (int i = 0; i < 14; ++i) {
        Frame();
        EXPECT_GE(star->localScale().x, last);
        last = star->localScale().x;
    }
    EXPECT_LT(last, 1);
    StepFor(0.05f);
    EXPECT_FLOAT_EQ(star->localScale().x, 1);
    EXPECT_EQ(play->GetPositionOfStar(), star->position());
    play->HideStar();
    EXPECT_FALSE(star->gameObject()->activeSelf());
    Tessel::EventSystem::S().UnRegister(GameMessage::StartNewGame, listener);

    auto* prefab = OnPage(&ButtonPrefab::Build);
    // Green is the skin shown after building. Each switch has to hide one node as well as show the
    // other, or both would be drawn together.
    EXPECT_TRUE(prefab->m_goGreenNode->activeSelf());
    prefab->ShowBlueButton();
    EXPECT_FALSE(prefab->m_goGreenNode->activeSelf());
    EXPECT_TRUE(prefab->m_goBlueNode->activeSelf());
    prefab->ShowGreenButton();
    EXPECT_TRUE(prefab->m_goGreenNode->activeSelf());
    EXPECT_FALSE(prefab->m_goBlueNode->activeSelf());
}

}  // namespace

TEST_F(MenuEntryButtons, TheGamePagesToolBarCarriesAGameThemeEntry) {
    engine::GameObject* page = engine::GameObject::Create("Page");
    page->AddComponent<engine::RectTransform>()->SetParent(uiCanvas->transform(), false);
    GameControlBar* bar = GameControlBar::Build(page, 0);
    Frame();
    // The argument true includes inactive children, so the entry is found even if part of the bar
    // is hidden.
    auto* theme = bar->gameObject()->GetComponentInChildren<ButtonTheme>(true);
    ASSERT_NE(theme, nullptr);
    // The bag type decides which dialog a tap opens, so a HOME entry here would bring up the
    // menu's bag during a game.
    EXPECT_EQ(theme->m_bagType, BagDialog::eBagType::GAME);
    EXPECT_EQ(ButtonTheme::S(), theme);
}
