// The theme bag on a prepared store: pages, choosing, buying win animations, badges, the in-game
// bag's stored page, both bags' closing and the theme guide over the slid-in bag.
#include <array>
#include <string>

#include "BagFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/services/Loc.h"
#include "foundation/storage/PlayerPrefsMgr.h"
#include "rewards/theme/BagBaseCell.h"
#include "rewards/theme/BagWinAnimationCell.h"
#include "rewards/theme/CardFaceTableView.h"
#include "rewards/theme/InGameBagDialog.h"
#include "shell/TopBar.h"
#include "tasks/TaskGuide.h"
#include "tasks/ui/GuideButton.h"
#include "tasks/ui/GuideDialog.h"

using namespace bagtest;

namespace {

template <class Cell = BagBaseCell>
Cell* CellOf(BagDialog* bag, int index) {
    for (auto& slot : bag->m_uGridListView->lstItems)
        if (engine::GameObject* go = slot.get(); go && go->activeSelf())
            if (auto* cell = go->GetComponent<Cell>(); cell && cell->index == index) return cell;
    return nullptr;
}

int ShownCells(BagDialog* bag) {
    int n = 0;
    for (auto& slot : bag->m_uGridListView->lstItems)
        if (engine::GameObject* go = slot.get(); go && go->activeSelf()) ++n;
    return n;
}

}  // namespace

TEST_F(BagTest, TheInGameBagOpensOnTheStoredPageAndStoresEveryChange) {
    struct Case {
        int stored;
        int shown;
    };
    // A restored copy can hold any number: outside the five pages it reads as the first.
    for (const Case c : {Case{3, 3}, Case{4, 4}, Case{7, 0}, Case{-1, 0}, Case{5, 0}}) {
        SCOPED_TRACE("stored " + std::to_string(c.stored));
        PlayerPrefsMgr::SetInt("Theme_lastThemePageIndex", c.stored, true);
        auto* bag = OpenBag<InGameBagDialog>(BagDialog::eBagType::GAME);
        ASSERT_NE(bag, nullptr);
        EXPECT_EQ(bag->nShowPageIndex(), c.shown);
        EXPECT_TRUE(bag->m_topToggles[static_cast<size_t>(c.shown)]->isOn());
        EXPECT_EQ(bag->m_textTitle->text(), Loc::Get(bag->m_stringKey[static_cast<size_t>(c.shown)]));
        // The card-face page is a table; the others the grid.
        EXPECT_EQ(bag->m_uTableView->gameObject()->activeSelf(), c.shown == BagDialog::kCardFacePage);
        EXPECT_EQ(bag->m_uGridListView->gameObject()->activeSelf(), c.shown != BagDialog::kCardFacePage);
        UIMgr::S().CloseUIDialog(UIDialogName::InGameBagDialog);
        Frame();
    }

    auto* bag = OpenBag<InGameBagDialog>(BagDialog::eBagType::GAME);
    for (int page : {1, 4, 2, 0}) {
        ShowPage(bag, page);
        EXPECT_EQ(bag->nShowPageIndex(), page);
        EXPECT_EQ(PlayerPrefsMgr::GetInt("Theme_lastThemePageIndex", -9), page);
    }
    // The home bag neither reads nor writes it.
    UIMgr::S().CloseUIDialog(UIDialogName::InGameBagDialog);
    Frame();
    auto* home = OpenBag(BagDialog::eBagType::HOME);
    ShowPage(home, 3);
    EXPECT_EQ(PlayerPrefsMgr::GetInt("Theme_lastThemePageIndex", -9), 0);
}

TEST_F(BagTest, TheShownPagesToggleChangesNothing) {
    auto* bag = OpenBag(BagDialog::eBagType::HOME);
    ShowPage(bag, 1);
    const engine::GameObject* first = bag->m_uGridListView->lstItems.at(0).get();
    bag->OnTopToggleValueChanged(true);
    Frame();
    EXPECT_EQ(bag->nShowPageIndex(), 1);
    // The grid was not laid out again.
    EXPECT_EQ(bag->m_uGridListView->lstItems.at(0).get(), first);
}

TEST_F(BagTest, OnlyANewOrOwnedItemIsChosenAndItsBadgeGoesWithTheLastNewItemOfItsKind) {
    struct Kind {
        int page;
        const char* key;
        int items;
    };
    for (const Kind k : {Kind{0, "Theme_Background", 3}, Kind{1, "Theme_Effect", 2}, Kind{3, "Theme_CardBack", 2}}) {
        SCOPED_TRACE(k.key);
        // Look 0 chosen, the others just given (a background list also has one locked at the end).
        PlayerPrefsMgr::SetString(k.key, "0-2;1-3", true);
        DataMgr::S().Reset();
        auto* bag = OpenBag(BagDialog::eBagType::HOME);
        ShowPage(bag, k.page);
        EXPECT_TRUE(Badge(bag, k.page));
        const std::string before = PlayerPrefsMgr::GetString(k.key);

        // The chosen one and a locked one change nothing.
        Tap(CellOf(bag, 0)->m_mainButton);
        if (k.items == 3) {
            ASSERT_TRUE(CellOf(bag, 2)->m_lockObj->activeSelf());
            Tap(CellOf(bag, 2)->m_mainButton);
        }
        Frame();
        EXPECT_EQ(PlayerPrefsMgr::GetString(k.key), before);

        // The new one is chosen and pushed to the table; it was the kind's last new item.
        BagBaseCell* fresh = CellOf(bag, 1);
        ASSERT_TRUE(fresh->m_newTagObj->activeSelf());
        Tap(fresh->m_mainButton);
        Frame();
        EXPECT_EQ(PlayerPrefsMgr::GetString(k.key), "0-1;1-2");
        EXPECT_FALSE(Badge(bag, k.page));
        EXPECT_TRUE(CellOf(bag, 1)->m_goSelect->activeSelf());
        EXPECT_FALSE(CellOf(bag, 1)->m_newTagObj->activeSelf());
        EXPECT_FALSE(CellOf(bag, 0)->m_goSelect->activeSelf());
        auto& model = CardGame::DataMgr::S();
        if (k.page == 0) {
            EXPECT_EQ(model.GetUsingTableTheme(), &model.cardGameDefines().tableThemes[1]);
        } else if (k.page == 1) {
            EXPECT_EQ(model.GetUsingEffectTheme(), &model.cardGameDefines().effectThemes[1]);
        } else {
            EXPECT_EQ(model.GetUsingCardBackTheme(), &model.cardGameDefines().cardBacks[1]);
        }
        UIMgr::S().CloseUIDialog(UIDialogName::BagDialog);
        Frame();
    }

    // Two new backgrounds: the badge stays until both are seen.
    PlayerPrefsMgr::SetString("Theme_Background", "0-2;1-3;2-3", true);
    DataMgr::S().Reset();
    auto* bag = OpenBag(BagDialog::eBagType::HOME);
    Tap(CellOf(bag, 1)->m_mainButton);
    Frame();
    EXPECT_TRUE(Badge(bag, 0));
    Tap(CellOf(bag, 2)->m_mainButton);
    Frame();
    EXPECT_FALSE(Badge(bag, 0));
}

TEST_F(BagTest, OnlyTheFirstLockedAnimationIsForSaleAndABoughtOneIsForcedForTheNextWin) {
    Coins(299);
    auto* bag = OpenBag(BagDialog::eBagType::HOME);
    ShowPage(bag, BagDialog::kWinAnimationPage);
    auto* first = CellOf<BagWinAnimationCell>(bag, 1);
    auto* second = CellOf<BagWinAnimationCell>(bag, 2);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(first->m_priceButton->gameObject()->activeSelf());
    EXPECT_EQ(first->m_priceText->text(), "300");
    EXPECT_TRUE(first->m_mainButton->interactable());
    EXPECT_FALSE(second->m_priceButton->gameObject()->activeSelf());
    EXPECT_FALSE(second->m_mainButton->interactable());
    EXPECT_FALSE(Badge(bag, BagDialog::kWinAnimationPage));

    // Short of coins: neither button buys.
    Tap(first->m_mainButton);
    Tap(first->m_priceButton);
    Frame();
    EXPECT_EQ(theme().GetAllWinAnimations()[1]->status, Status::Locked);
    EXPECT_EQ(DataMgr::S().player().coins(), 299);

    // Enough: the price button buys it, it is chosen beside the first and forced for the next win.
    Coins(300);
    Tap(first->m_priceButton);
    Frame();
    EXPECT_EQ(DataMgr::S().player().coins(), 0);
    EXPECT_EQ(theme().GetAllWinAnimations()[1]->status, Status::Selected);
    EXPECT_EQ(theme().GetAllWinAnimations()[0]->status, Status::Selected);
    EXPECT_EQ(theme().forcedWinAnimation(), 1);
    // The sale moves on to the next one.
    EXPECT_FALSE(CellOf<BagWinAnimationCell>(bag, 1)->m_priceButton->gameObject()->activeSelf());
    EXPECT_TRUE(CellOf<BagWinAnimationCell>(bag, 2)->m_priceButton->gameObject()->activeSelf());
}

TEST_F(BagTest, ASingleSelectedAnimationShowsItsMarkFadedAndStaysSelected) {
    auto* bag = OpenBag(BagDialog::eBagType::HOME);
    ShowPage(bag, BagDialog::kWinAnimationPage);
    auto alpha = [&](int i) {
        return CellOf<BagWinAnimationCell>(bag, i)->m_goSelect->GetComponent<engine::Image>()->color().a;
    };
    EXPECT_FLOAT_EQ(alpha(0), BagWinAnimationCell::kSingleSelectedAlpha);
    Tap(CellOf<BagWinAnimationCell>(bag, 0)->m_mainButton);
    Frame();
    EXPECT_EQ(theme().GetAllWinAnimations()[0]->status, Status::Selected);
    EXPECT_FLOAT_EQ(alpha(0), BagWinAnimationCell::kSingleSelectedAlpha);

    // With two selected both marks are full, and either can be let go.
    Coins(300);
    Tap(CellOf<BagWinAnimationCell>(bag, 1)->m_priceButton);
    Frame();
    EXPECT_FLOAT_EQ(alpha(0), 1.0f);
    EXPECT_FLOAT_EQ(alpha(1), 1.0f);
    Tap(CellOf<BagWinAnimationCell>(bag, 0)->m_mainButton);
    Frame();
    EXPECT_EQ(theme().GetAllWinAnimations()[0]->status, Status::Normal);
    EXPECT_FLOAT_EQ(alpha(1), BagWinAnimationCell::kSingleSelectedAlpha);
}

TEST_F(BagTest, TheHomeBagClosesAtOnceAndTheInGameBagAfterItsSlide) {
    auto* home = OpenBag(BagDialog::eBagType::HOME);
    Tap(home->m_buttonClose);
    Frame();
    EXPECT_FALSE(IsOpen(UIDialogName::BagDialog));

    BagDialog::Show(BagDialog::eBagType::GAME);
    Frame();
    auto* bag = Opened<InGameBagDialog>(UIDialogName::InGameBagDialog);
    ASSERT_NE(bag, nullptr);
    engine::RectTransform* panel = bag->m_rtContainer.get();
    engine::RectTransform* coins = bag->m_rtContainerCoins.get();
    // In: from 1.2 heights below to 40 above the edge over 0.25 s, the coin bar down from 3 heights.
    float last = panel->anchoredPosition().y;
    EXPECT_LT(last, -panel->rect().height);
    EXPECT_GT(coins->anchoredPosition().y, coins->rect().height * 2);
    for (int f = 0; f < 14; ++f) {
        Frame();
        const float y = panel->anchoredPosition().y;
        EXPECT_GE(y, last);
        last = y;
    }
    EXPECT_FLOAT_EQ(panel->anchoredPosition().y, 40);
    EXPECT_FLOAT_EQ(coins->anchoredPosition().y, 0);

    Tap(bag->m_buttonCloseMask);
    Run(0.2f);
    EXPECT_TRUE(IsOpen(UIDialogName::InGameBagDialog));
    EXPECT_LT(panel->anchoredPosition().y, 40);
    EXPECT_GT(coins->anchoredPosition().y, 0);
    Run(0.1f);
    EXPECT_FALSE(IsOpen(UIDialogName::InGameBagDialog));
}

TEST_F(BagTest, AWindowTooSmallForOneItemShowsAnEmptyPage) {
    auto* bag = OpenBag(BagDialog::eBagType::HOME);
    EXPECT_GT(ShownCells(bag), 0);
    auto* rt = dynamic_cast<engine::RectTransform*>(bag->m_uGridListView->transform());
    rt->set_sizeDelta({120, 120});
    ShowPage(bag, 1);
    EXPECT_EQ(ShownCells(bag), 0);
    ShowPage(bag, BagDialog::kWinAnimationPage);
    EXPECT_EQ(ShownCells(bag), 0);
}

TEST_F(BagTest, TheInGameBagCarriesTheThemeGuidesTargets) {
    PlayerPrefsMgr::SetInt("Theme_lastThemePageIndex", 0, true);
    auto* bag = OpenBag<InGameBagDialog>(BagDialog::eBagType::GAME);
    auto tagged = [&](const std::string& tag) {
        std::vector<GuideButton*> found;
        for (GuideButton* b : bag->gameObject()->GetComponentsInChildren<GuideButton>(false))
            if (b->guideTag == tag) found.push_back(b);
        return found;
    };
    ASSERT_EQ(tagged("BackgroundTab").size(), 1u);
    EXPECT_EQ(tagged("BackgroundTab")[0]->gameObject(), bag->m_topToggles[0]->gameObject());
    ASSERT_EQ(tagged("EffectTab").size(), 1u);
    EXPECT_EQ(tagged("EffectTab")[0]->gameObject(), bag->m_topToggles[1]->gameObject());
    ASSERT_EQ(tagged("CloseTheme").size(), 1u);
    EXPECT_EQ(tagged("CloseTheme")[0]->gameObject(), bag->m_buttonClose->gameObject());
    // Every cell of the page, each knowing the list position it shows.
    const auto items = tagged("BackgroundItem");
    EXPECT_EQ(static_cast<int>(items.size()), ShownCells(bag));
    for (GuideButton* b : items) EXPECT_NE(b->gameObject()->GetComponentInParent<BagBaseCell>(), nullptr);
    ShowPage(bag, 1);
    EXPECT_EQ(static_cast<int>(tagged("EffectItem").size()), ShownCells(bag));
    // The home bag has none.
    UIMgr::S().CloseUIDialog(UIDialogName::InGameBagDialog);
    Frame();
    auto* home = OpenBag(BagDialog::eBagType::HOME);
    EXPECT_TRUE(home->gameObject()->GetComponentsInChildren<GuideButton>(true).empty());
}

TEST_F(BagTest, OnlyTheHomeBagHoldsTheTopBarsStill) {
    TopBar::bShow = true;
    OpenBag(BagDialog::eBagType::GAME);
    EXPECT_TRUE(TopBar::bShow);
    UIMgr::S().CloseUIDialog(UIDialogName::InGameBagDialog);
    Frame();
    OpenBag(BagDialog::eBagType::HOME);
    EXPECT_FALSE(TopBar::bShow);
    UIMgr::S().CloseUIDialog(UIDialogName::BagDialog);
    Frame();
    EXPECT_TRUE(TopBar::bShow);
}

TEST_F(BagTest, TheThemeGuideLiftsItsCellWhereTheSlidInPanelHoldsIt) {
    // Backgrounds 0 and 1 were given, 1 is still new: the guide points at the second cell.
    PlayerPrefsMgr::SetInt("Theme_lastThemePageIndex", 0, true);
    PlayerPrefsMgr::SetString("Theme_Background", "0-2;1-3", true);
    DataMgr::S().Reset();
    // The cell at rest in the slid-in panel, with the guide over for good.
    TaskGuide::SetGuideStep(TaskGuide::kThemeGuideName, -1);
    auto* bag = OpenBag<InGameBagDialog>(BagDialog::eBagType::GAME);
    Run(0.5f);
    ASSERT_FALSE(IsOpen(UIDialogName::GuideDialog));
    auto corners = [](engine::Transform* t) {
        std::array<engine::Vector3, 4> c;
        dynamic_cast<engine::RectTransform*>(t)->GetWorldCorners(c.data());
        return c;
    };
    const engine::Vector3 atRest = CellOf(bag, 1)->m_mainButton->transform()->position();
    const auto restCorners = corners(CellOf(bag, 1)->m_mainButton->transform());
    UIMgr::S().CloseUIDialog(UIDialogName::InGameBagDialog);
    Frame();

    // Due again: the bag starts the guide as it opens, and the cell is lifted where it comes to rest,
    // not where it passed while the panel slid up.
    TaskGuide::SetGuideStep(TaskGuide::kThemeGuideName, 0);
    bag = OpenBag<InGameBagDialog>(BagDialog::eBagType::GAME);
    Run(0.5f);
    auto* guide = Opened<GuideDialog>(UIDialogName::GuideDialog);
    ASSERT_NE(guide, nullptr) << "the theme guide did not start";
    GuideButton* target = guide->m_guideButton.get();
    ASSERT_NE(target, nullptr) << "no cell lifted";
    EXPECT_EQ(target->guideTag, "BackgroundItem");
    EXPECT_NEAR((target->transform()->position() - atRest).magnitude(), 0, 0.5f);
    // Its rectangle too, as large as the cell (not the whole dialog) but for the pulse's scale.
    const auto lifted = corners(target->transform());
    const float pulse = target->transform()->localScale().x / guide->m_vecOrgScale.x;
    for (size_t i = 0; i < 4; ++i)
        EXPECT_NEAR((lifted[i] - (atRest + (restCorners[i] - atRest) * pulse)).magnitude(), 0, 1.0f) << "corner " << i;
    EXPECT_FLOAT_EQ(bag->m_rtContainer->anchoredPosition().y, 40);
}
