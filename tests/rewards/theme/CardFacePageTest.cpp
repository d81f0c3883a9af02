// The bag's card-face page: the start row, buying a card with its new-card show frame by frame,
// the skips, and the detail dialog of a face.
#include <algorithm>
#include <string>

#include "BagFixture.h"
#include "cardgame/CardUI.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/storage/PlayerPrefsMgr.h"
#include "rewards/theme/BagCardFaceCell.h"
#include "rewards/theme/BagCardFaceDialog.h"
#include "rewards/theme/BagCardFaceDialogCell.h"
#include "rewards/theme/CardFaceAnimation.h"
#include "rewards/theme/CardFaceNewCommingPanel.h"
#include "rewards/theme/CardFaceTableView.h"

using namespace bagtest;

namespace {

// Opens the bag on its card-face page and reaches into the page's rows and the new-card show. The
// bag is kept as a member because one test closes it while the show is still running.
class CardFacePageTest : public BagTest {
protected:
    CardFaceTableView* OpenPage() {
        bag = OpenBag(BagDialog::eBagType::HOME);
        EXPECT_NE(bag, nullptr);
        ShowPage(bag, BagDialog::kCardFacePage);
        Frame();
        return bag ? bag->m_uTableView.get() : nullptr;
    }
    // Null when the cell at that index is missing or of another kind. The tests ask again after a
    // reload instead of trusting an earlier pointer.
    static BagCardFaceCell* Row(CardFaceTableView* page, int index) {
        return dynamic_cast<BagCardFaceCell*>(page->uITable()->CellAtIndex(index));
    }
    static CardFaceNewCommingPanel* Show() {
        return Opened<CardFaceNewCommingPanel>(UIDialogName::CardFaceNewCardCommingDialog);
    }
    static engine::Transform* Container(CardFaceNewCommingPanel* show) { return show->m_cardContainerObj->transform(); }
    static float Distance(engine::Vector3 a, engine::Vector3 b) {
        const engine::Vector3 d = a - b;
        return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    }
    BagDialog* bag = nullptr;
};

}  // namespace

TEST_F(CardFacePageTest, ThePageStartsOnTheFirstLockedFaceInPortraitAndOnTheFaceBeingUnlockedInLandscape) {
    // The first three members are the saved state written to the prefs; the last two are the rows
    // StartRow must give for true (portrait) and false (landscape).
    struct Case {
        const char* faces;
        int unlocking;
        const char* details;
        int portrait, landscape;
    };
    // In the last case the unlocking index is 3, one past the last of the three faces (0 to 2), so
    // no face is being unlocked and both orientations fall back to the selected one.
    for (const Case c : {
             Case{"", 1, "", 1, 1},                     // first start: face 1 locked and for sale
             Case{"0-1;1-2", 1, "AAAABAAAAA", 2, 1},    // face 1 begun: face 2 is the first locked
             Case{"0-1;1-2;2-1", 3, "", 1, 1},          // every face finished: the selected one
         }) {
        SCOPED_TRACE(c.faces);
        // All three prefs must be in place before the Reset, and the page is opened after it, so
        // that the rows are built from this case's state.
        PlayerPrefsMgr::SetString("Theme_CardFace", c.faces, true);
        PlayerPrefsMgr::SetInt("Theme_UnlockingCardFaceIndex", c.unlocking, true);
        PlayerPrefsMgr::SetString("Theme_UnlockingCardFaceDetails", c.details, true);
        DataMgr::S().Reset();
        CardFaceTableView* page = OpenPage();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->StartRow(true), c.portrait);
        EXPECT_EQ(page->StartRow(false), c.landscape);
        // The rows stand in the window, not beside it.
        EXPECT_FLOAT_EQ(page->uITable()->Content()->anchoredPosition().x, 0);
        // The face for sale has the taller row.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(page->HeightForIndex(page->uITable(), i), theme().GetAllCardFaces()[static_cast<size_t>(i)]->price
                                                                      ? BagCardFaceCell::kHeightWithPrice
                                                                      : BagCardFaceCell::kHeight);
        // The next case needs a bag built from its own saved state, so this one is closed and
        // given a frame to go.
        UIMgr::S().CloseUIDialog(UIDialogName::BagDialog);
        Frame();
    }
}

TEST_F(CardFacePageTest, TheRowsShowProgressPreviewsAndALockedFacesDetailButtonIsOff) {
    Coins(1000);
    CardFaceTableView* page = OpenPage();
    int card = -1;
    ASSERT_TRUE(theme().UnlockCardFace(theme().GetAllCardFaces()[1].get(), card));
    // The card was unlocked in the model, not through the row's button, so the page has to be told
    // to rebuild its cells. The rows are looked up only afterwards.
    page->uITable()->ReloadData();
    BagCardFaceCell* free = Row(page, 0);
    BagCardFaceCell* begun = Row(page, 1);
    BagCardFaceCell* locked = Row(page, 2);
    ASSERT_TRUE(free && begun && locked);
    EXPECT_EQ(free->m_countText->text(), "52/52");
    EXPECT_EQ(begun->m_countText->text(), "1/52");
    EXPECT_TRUE(begun->m_priceButton->gameObject()->activeSelf());
    // The fixture prices the n-th card, counted from 0, at 20 + n. With one card unlocked the next
    // is n = 1, hence 21.
    EXPECT_EQ(begun->m_priceText->text(), "21");
    // A finished face has nothing left to sell: no price button, and the lower row height.
    EXPECT_FALSE(free->m_priceButton->gameObject()->activeSelf());
    EXPECT_EQ(begun->m_rtCell->rect().height, BagCardFaceCell::kHeightWithPrice);
    EXPECT_EQ(free->m_rtCell->rect().height, BagCardFaceCell::kHeight);
    EXPECT_TRUE(locked->m_lockObj->activeSelf());
    EXPECT_FALSE(locked->m_buttonMinute->interactable());
    EXPECT_TRUE(begun->m_buttonMinute->interactable());
    // The previews, face up in the row's look: Q of Diamonds, J of Clubs, K of Hearts, A of Spades.
    const CardGame::Card::Suit suits[4] = {CardGame::Card::Suit::Diamond, CardGame::Card::Suit::Club,
                                           CardGame::Card::Suit::Heart, CardGame::Card::Suit::Spade};
    const CardGame::Card::Value values[4] = {CardGame::Card::Value::VQ, CardGame::Card::Value::VJ,
                                             CardGame::Card::Value::VK, CardGame::Card::Value::VA};
    for (size_t i = 0; i < 4; ++i) {
        const CardGame::Card* shown = begun->m_goCardUI[i]->cardInfo;
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->suit, suits[i]);
        EXPECT_EQ(shown->value, values[i]);
        EXPECT_TRUE(shown->faceUp);
    }
}

TEST_F(CardFacePageTest, ShortOfCoinsTheRowStaysAsItWas) {
    // One coin less than the first card's price of 20. The refused tap must leave the coins, the
    // card count, the status and the lock as they were.
    Coins(19);
    CardFaceTableView* page = OpenPage();
    Tap(Row(page, 1)->m_priceButton);
    // A show would be open by now, as the purchase tests find it after a single frame.
    Frame();
    EXPECT_FALSE(IsOpen(UIDialogName::CardFaceNewCardCommingDialog));
    EXPECT_EQ(theme().GetAllCardFaces()[1]->unlockedNums, 0);
    EXPECT_EQ(theme().GetAllCardFaces()[1]->status, Status::Locked);
    EXPECT_TRUE(Row(page, 1)->m_lockObj->activeSelf());
    EXPECT_EQ(DataMgr::S().player().coins(), 19);
}

TEST_F(CardFacePageTest, ABoughtCardFliesFromBelowItsRowToTheMiddleAndBackThenThePageReloads) {
    Coins(1000);
    CardFaceTableView* page = OpenPage();
    BagCardFaceCell* row = Row(page, 1);
    // Read before the purchase, since the page reloads at the end of the show and the start of the
    // flight is checked against where the row stood when tapped.
    const engine::Vector3 cellAt = row->transform()->position();
    Tap(row->m_priceButton);
    // One tap buys one card: the page ignores taps while the show runs.
    Tap(row->m_priceButton);
    // 1000 - 20 = 980. Had the second tap counted as well, the next card would have cost 21 more
    // and left 959.
    EXPECT_EQ(DataMgr::S().player().coins(), 980);
    // Already set before any frame has run, which is what makes the page ignore the second tap.
    EXPECT_TRUE(page->m_isBuyAni);
    Frame();
    CardFaceNewCommingPanel* show = Show();
    ASSERT_NE(show, nullptr);
    const engine::Vector3 start = show->animationStartPosition;
    const engine::Transform* root = show->transform();
    // The constant's length along the show's own y axis, turned into world space. Subtracting the
    // transformed origin removes the show's position and leaves only the offset, which the next
    // check takes off the row's position.
    const engine::Vector3 unit = root->TransformPoint({0, CardFaceNewCommingPanel::kReferenceUnitsPerWorldUnit, 0}) -
                                 root->TransformPoint(engine::Vector3::zero());
    EXPECT_LT(Distance(start, cellAt - unit), 0.01f);
    const engine::Vector3 middle = root->TransformPoint(engine::Vector3::zero());

    // Out: 0.6 s, growing to 1.5, ending in the middle of the screen; the mask darkens to 0.8 in 0.5 s.
    float lastScale = Container(show)->localScale().x;
    EXPECT_LT(lastScale, 1.05f);
    // 36 frames of 1/60 s are the 0.6 s of the way out. Two frames may have equal scales, but the
    // card must never shrink on the way.
    for (int f = 0; f < 36; ++f) {
        Frame();
        const float s = Container(show)->localScale().x;
        EXPECT_GE(s, lastScale);
        lastScale = s;
    }
    EXPECT_FLOAT_EQ(lastScale, 1.5f);
    EXPECT_LT(Distance(Container(show)->position(), middle), 0.01f);
    EXPECT_NEAR(show->m_maskImage->color().a, 0.8f, 1e-3f);
    EXPECT_TRUE(show->m_animatedCardObj->GetComponent<engine::Animator>()->enabled());

    // The reveal runs to its end, which starts the way back.
    for (int f = 0; f < 200 && show->m_nAnimationStatus != 2; ++f) Frame();
    ASSERT_EQ(show->m_nAnimationStatus, 2);
    EXPECT_TRUE(IsOpen(UIDialogName::CardFaceNewCardCommingDialog));
    // Back: 0.9 s shrinking from 1.5 to 0.4 into the start; the mask clears after 0.3 s.
    Run(0.25f);
    EXPECT_NEAR(show->m_maskImage->color().a, 0.8f, 1e-3f);
    Run(0.6f);
    EXPECT_TRUE(page->m_isBuyAni);
    Run(0.1f);
    Frame();
    EXPECT_FALSE(IsOpen(UIDialogName::CardFaceNewCardCommingDialog));
    EXPECT_FALSE(page->m_isBuyAni);
    // The test asks for no reload itself, so the new count and price show that the end of the show
    // reloaded the page.
    EXPECT_EQ(Row(page, 1)->m_countText->text(), "1/52");
    EXPECT_EQ(Row(page, 1)->m_priceText->text(), "21");
}

TEST_F(CardFacePageTest, AFirstSkipShowsTheFaceASecondEndsTheShowAndLaterSoundsDoNotPlay) {
    Coins(1000);
    CardFaceTableView* page = OpenPage();
    Tap(Row(page, 1)->m_priceButton);
    Frame();
    CardFaceNewCommingPanel* show = Show();
    ASSERT_NE(show, nullptr);
    // 0.2 s is inside the 0.6 s flight, so the first skip arrives while the card is still on its
    // way out.
    Run(0.2f);
    auto* card = show->m_animatedCardObj->GetComponent<CardFaceAnimation>();
    // The knock must still be waiting here; otherwise finding it gone after the skip would prove
    // nothing.
    EXPECT_TRUE(card->IsInvoking("PlayKnockSound"));
    Tap(show->m_buttonSkip);
    EXPECT_EQ(show->m_nAnimationStatus, 1);
    EXPECT_TRUE(card->m_cardFaceContainerObj->activeSelf());
    EXPECT_FALSE(card->m_cardBackObj->activeSelf());
    // The skip has to cancel the delayed sounds too, or they would play over a face that is
    // already shown.
    EXPECT_FALSE(card->IsInvoking("PlayShinningSound"));
    EXPECT_FALSE(card->IsInvoking("PlayKnockSound"));
    // It stays in the middle, face shown, until the next tap.
    Run(3);
    EXPECT_TRUE(IsOpen(UIDialogName::CardFaceNewCardCommingDialog));
    EXPECT_EQ(show->m_nAnimationStatus, 1);
    EXPECT_TRUE(page->m_isBuyAni);
    Tap(show->m_buttonSkip);
    // One frame is enough to close: the second skip leaves out the 0.9 s flight back, yet still
    // frees and reloads the page.
    Frame();
    EXPECT_FALSE(IsOpen(UIDialogName::CardFaceNewCardCommingDialog));
    EXPECT_FALSE(page->m_isBuyAni);
    EXPECT_EQ(Row(page, 1)->m_countText->text(), "1/52");
}

TEST_F(CardFacePageTest, AShowEndingAfterItsBagCallsNothing) {
    Coins(1000);
    OpenPage();
    Tap(Row(bag->m_uTableView.get(), 1)->m_priceButton);
    Frame();
    // The page that started the show goes away while the card is in flight. The show stays open on
    // its own, and when it ends it must not reach back into that page.
    UIMgr::S().CloseUIDialog(UIDialogName::BagDialog);
    Frame();
    CardFaceNewCommingPanel* show = Show();
    ASSERT_NE(show, nullptr);
    Tap(show->m_buttonSkip);
    Tap(show->m_buttonSkip);
    Frame();
    EXPECT_FALSE(IsOpen(UIDialogName::CardFaceNewCardCommingDialog));
}

TEST_F(CardFacePageTest, TheDetailDialogShowsExactlyTheUnlockedCards) {
    Coins(100000);
    Theme& t = theme();
    int card = -1;
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(t.UnlockCardFace(t.GetAllCardFaces()[1].get(), card));
    // A face by its index and the number of its cards that must appear unlocked: five bought above
    // for face 1, the full 52 for face 0.
    struct Case {
        int face;
        int unlocked;
    };
    for (const Case c : {Case{1, 5}, Case{0, 52}}) {
        SCOPED_TRACE("face " + std::to_string(c.face));
        const auto face = t.GetAllCardFaces()[static_cast<size_t>(c.face)];
        BagCardFaceDialog::Show(face);
        Frame();
        Frame();
        Frame();
        auto* dialog = Opened<BagCardFaceDialog>(UIDialogName::BagCardFaceDialog);
        ASSERT_NE(dialog, nullptr);
        Tessel::UGridListView* grid = dialog->m_uGridListView.get();
        // Locked cards have their place in the grid as well, so the count is 52 however many are
        // unlocked.
        EXPECT_EQ(grid->GetDataCount(), 52);
        const auto details = face->unlockedDetails();
        int unlocked = 0;
        // Scroll through the whole grid, checking every card shown.
        std::vector<bool> seen(52, false);
        // The grid only shows part of its cards at a time, so it is moved from one end towards the
        // other in steps of 0.05, with a frame after each step for the cells to follow.
        for (float y = 1; y >= 0; y -= 0.05f) {
            grid->set_normalizedPosition({0, std::max(y, 0.0f)});
            Frame();
            for (auto& slot : grid->lstItems) {
                engine::GameObject* go = slot.get();
                // A slot may be empty or switched off; such a slot shows no card and has nothing
                // to check.
                if (!go || !go->activeSelf()) continue;
                auto* cell = go->GetComponent<BagCardFaceDialogCell>();
                const int index = cell->card();
                ASSERT_GE(index, 0);
                // The lock and the card are exact opposites: each cell shows one of them, chosen
                // by the flag at its own card index.
                EXPECT_EQ(cell->m_goLock->activeSelf(), !details[static_cast<size_t>(index)]) << index;
                EXPECT_EQ(cell->m_cardUI->gameObject()->activeSelf(), details[static_cast<size_t>(index)]) << index;
                // A card stays in view over several steps, so it is counted only the first time.
                // The test of seen must therefore come before the line that sets it.
                if (!seen[static_cast<size_t>(index)] && details[static_cast<size_t>(index)]) ++unlocked;
                seen[static_cast<size_t>(index)] = true;
            }
        }
        // Without this, a card the scrolling never reached would go unchecked.
        EXPECT_EQ(std::count(seen.begin(), seen.end(), true), 52);
        EXPECT_EQ(unlocked, c.unlocked);
        UIMgr::S().CloseUIDialog(UIDialogName::BagCardFaceDialog);
        Frame();
    }
}
