/*
 * Drives the coin shop, its variant without products, the bundle dialog and the pause screen's
 * bundle banner through taps, against a simulated store and ad player. Each test opens a screen,
 * lets a few frames pass, taps a button and has the simulator answer. It then checks the coins,
 * the sold-out marks and which dialogs are open. Purchase and video results reach the game over
 * later frames, so the helpers run frames after every answer. The ad manager and the pause panel
 * are shared by the whole process and are put back around the tests.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Button.h"
#include "platform/ad/ADMgr.h"
#include "rewards/iap/CoinShopDialog.h"
#include "rewards/iap/CoinShopNoIAPDialog.h"
#include "rewards/iap/IAPBundleBBanner.h"
#include "rewards/iap/IAPBundleDialog.h"
#include "rewards/iap/IAPTestSupport.h"
#include "shell/PausePanel.h"

namespace {

class CoinShopTest : public iaptest::IAPTest {
protected:
    void SetUp() override {
        IAPTest::SetUp();
        ADMgr::S().ResetForTests();
    }
    // The panel and the ad manager are cleaned up before the base fixture takes down what they
    // stand on.
    void TearDown() override {
        PausePanel::ForceClose();
        ADMgr::S().ResetForTests();
        IAPTest::TearDown();
    }
    static CoinShopDialog* Shop() {
        CoinShopDialog::Show();
        Frames(2);
        return Opened<CoinShopDialog>(UIDialogName::CoinShopDialog);
    }
    // A missing object counts as not shown, and an active object under a hidden parent does too.
    static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeInHierarchy(); }
    static bool Shown(const engine::Ref<engine::Button>& b) { return b && b->gameObject()->activeInHierarchy(); }
    // Buys on the stand-in sheet the purchase the last tap opened.
    static void BuyOnTheSheet() {
        Frames(2);
        // A failed ASSERT leaves only this helper, not the test that called it. The calling test
        // goes on and its own checks then fail as well.
        ASSERT_EQ(Sim().adScreen(), android::Simulator::AdScreen::Store);
        Sim().AnswerPurchase(true);
        Frames(3);
    }
    static void OfferVideo() {
        // The simulator must hold a video before the manager asks for one. The answer is false
        // otherwise.
        Sim().ads.videos = 1;
        ASSERT_TRUE(ADMgr::S().AskForAVideo(CoinShopDialog::kVideoAdId, false));
    }
    // The first second lets the ad open after the tap. The video then runs its full length before
    // it is closed, and the last frames bring the reward back to the shop.
    static void WatchVideo(const engine::Ref<engine::Button>& button) {
        Tap(button);
        engine::PlayerLoop::RunFor(1.0);
        engine::PlayerLoop::RunFor(Sim().ads.videoSeconds);
        Sim().CloseAd();
        Frames(3);
    }
};

TEST_F(CoinShopTest, WithoutTheStoreTheShopIsTheVariantWithoutProducts) {
    for (bool store : {false, true}) {
        SCOPED_TRACE(store);
        // Set before Show, which picks the dialog by it.
        Sim().iapSupported = store;
        CoinShopDialog::Show();
        Frames(2);
        EXPECT_EQ(IsOpen(UIDialogName::CoinShopDialog), store);
        EXPECT_EQ(IsOpen(UIDialogName::CoinShopDialogNoIAP), !store);
        // Both are closed whichever was open, so the second pass can't find a dialog left by the
        // first.
        UIMgr::S().CloseUIDialog(UIDialogName::CoinShopDialog);
        UIMgr::S().CloseUIDialog(UIDialogName::CoinShopDialogNoIAP);
        Frames(2);
    }
}

TEST_F(CoinShopTest, PricesAreTheStoresOrTheCataloguesAndRewardsAreTheCoins) {
    // The store's answer names only two products. Those show its prices, and the other three fall
    // back to the catalogue's, such as $1.99.
    Mgr().OnIabValidateFinished(R"({"com.velmar.spider.coins099":"0,99 €","com.velmar.spider.noads":"2,99 €"})");
    CoinShopDialog* shop = Shop();
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->m_textIAP099Price->text(), "0,99 €");
    EXPECT_EQ(shop->m_textIAP199Price->text(), "$1.99");
    EXPECT_EQ(shop->m_textIAP999Price->text(), "$9.99");
    EXPECT_EQ(shop->m_textIAPNoAdPrice->text(), "2,99 €");
    EXPECT_EQ(shop->m_textIAPSaleBundlePrice->text(), "$4.99");
    EXPECT_EQ(shop->m_textIAP099Reward->text(), "+" + std::to_string(Product(0).coinNum));
    EXPECT_EQ(shop->m_textIAPSaleBundleReward->text(), "+" + std::to_string(Product(4).coinNum));
    EXPECT_FALSE(Shown(shop->m_goRestore));
    EXPECT_FALSE(Shown(shop->m_buttonTest[0])) << "the developer switch is off";
}

TEST_F(CoinShopTest, BuyingNoAdsShowsBothSoldOutMarksAtOnceAndAPackChangesNothing) {
    CoinShopDialog* shop = Shop();
    ASSERT_TRUE(shop);
    EXPECT_FALSE(Shown(shop->m_goIAPNoAdSoldOut));
    Tap(shop->m_buttonBuyCoin099);
    BuyOnTheSheet();
    // The balance starts at zero in this fixture, so it equals the pack's coins exactly.
    EXPECT_EQ(Coins(), Product(0).coinNum);
    EXPECT_FALSE(Shown(shop->m_goIAPNoAdSoldOut));
    EXPECT_TRUE(Shown(shop->m_buttonNoAD));
    Tap(shop->m_buttonNoAD);
    BuyOnTheSheet();
    EXPECT_TRUE(Shown(shop->m_goIAPNoAdSoldOut));
    // The bundle contains no ads as well, so owning no ads takes both offers away.
    EXPECT_TRUE(Shown(shop->m_goIAPSaleBundleSoldOut));
    EXPECT_FALSE(Shown(shop->m_buttonNoAD));
    EXPECT_FALSE(Shown(shop->m_buttonSaleBundle));
    EXPECT_EQ(Coins(), Product(0).coinNum) << "no ads brings no coins";
}

TEST_F(CoinShopTest, ClosingWithAVideoReadyOffersTheFreeCoinsOnceMore) {
    // The pass without a video must come first, since the one offered in the second pass stays
    // ready. The dialog that the second pass leaves open is the one closed after the loop.
    for (bool ready : {false, true}) {
        SCOPED_TRACE(ready);
        if (ready) OfferVideo();
        CoinShopDialog* shop = Shop();
        ASSERT_TRUE(shop);
        Tap(shop->m_buttonClose);
        Frames(2);
        EXPECT_FALSE(IsOpen(UIDialogName::CoinShopDialog));
        EXPECT_EQ(IsOpen(UIDialogName::CoinShopDialogNoIAP), ready);
    }
    CoinShopNoIAPDialog* last = Opened<CoinShopNoIAPDialog>(UIDialogName::CoinShopDialogNoIAP);
    ASSERT_TRUE(last);
    Tap(last->m_buttonClose);
    Frames(2);
    EXPECT_FALSE(IsOpen(UIDialogName::CoinShopDialogNoIAP));
    EXPECT_FALSE(IsOpen(UIDialogName::CoinShopDialog)) << "closing the last offer opens nothing";
}

TEST_F(CoinShopTest, AWatchedVideoPaysTheRewardOnceAndClosesTheShop) {
    const int reward = GameDefines::S()->kWatchAdReward;
    for (bool store : {true, false}) {
        SCOPED_TRACE(store);
        Sim().iapSupported = store;
        // Back to zero for each pass, so the balance can be compared with a single reward.
        DataMgr::S().player().set_coins(0);
        OfferVideo();
        CoinShopDialog::Show();
        Frames(2);
        engine::Ref<engine::Button> watch;
        if (store) watch = Opened<CoinShopDialog>(UIDialogName::CoinShopDialog)->m_buttonWatchVideo;
        else watch = Opened<CoinShopNoIAPDialog>(UIDialogName::CoinShopDialogNoIAP)->m_buttonWatchVideo;
        WatchVideo(watch);
        EXPECT_EQ(Coins(), reward);
        EXPECT_FALSE(IsOpen(store ? UIDialogName::CoinShopDialog : UIDialogName::CoinShopDialogNoIAP));
        // With the store present, closing the shop while a video is ready would open the variant.
        // Closing it through a watched video must not.
        EXPECT_FALSE(IsOpen(UIDialogName::CoinShopDialogNoIAP)) << "no last offer after a watched video";
        // Further frames would show a reward that is paid a second time late.
        Frames(5);
        EXPECT_EQ(Coins(), reward);
    }
}

TEST_F(CoinShopTest, TheSpinClosesTheShopForTheLuckySpin) {
    CoinShopDialog* shop = Shop();
    ASSERT_TRUE(shop);
    Tap(shop->m_buttonLuckySpin);
    Frames(2);
    EXPECT_FALSE(IsOpen(UIDialogName::CoinShopDialog));
}

TEST_F(CoinShopTest, TheBundleDialogClosesOnceTheBundleIsCredited) {
    IAPBundleDialog::Show();
    Frames(2);
    IAPBundleDialog* dialog = Opened<IAPBundleDialog>(UIDialogName::IAPBundleDialog);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->m_priceText->text(), "$4.99");
    EXPECT_EQ(dialog->m_coinNumText->text(), "+" + std::to_string(Product(4).coinNum));
    Tap(dialog->m_priceButton);
    Frames(2);
    // The first purchase is cancelled. The dialog must stay and its button must work again, and
    // the coins at the end are those of one bundle, not two.
    Sim().AnswerPurchase(false);
    Frames(3);
    EXPECT_TRUE(IsOpen(UIDialogName::IAPBundleDialog)) << "a cancelled purchase leaves it";
    Tap(dialog->m_priceButton);
    BuyOnTheSheet();
    EXPECT_FALSE(IsOpen(UIDialogName::IAPBundleDialog));
    EXPECT_EQ(Coins(), Product(4).coinNum);
}

TEST_F(CoinShopTest, TheBundleBoughtFromThePauseScreenClosesItOnceCredited) {
    DataMgr::S().player().set_totalWinCount(2);
    PausePanel::Show(PausePanel::PanelType::Pause);
    Frames(3);
    ASSERT_TRUE(PausePanel::isOpen());
    engine::GameObject* found = engine::GameObject::Find("IAPBundleBBanner");
    // Find gives null when the banner isn't there, so the component is only asked for on a found
    // object and the ASSERT reports the rest.
    IAPBundleBBanner* banner = found ? found->GetComponent<IAPBundleBBanner>() : nullptr;
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->m_priceText->text(), "$4.99");
    Tap(banner->m_priceButton);
    Frames(2);
    // The sheet is answered by hand here instead of through BuyOnTheSheet, because the panel has
    // to be checked between the sheet opening and the payment.
    ASSERT_EQ(Sim().adScreen(), android::Simulator::AdScreen::Store);
    EXPECT_TRUE(PausePanel::isOpen()) << "open until credited";
    Sim().AnswerPurchase(true);
    Frames(3);
    EXPECT_FALSE(PausePanel::isOpen());
    EXPECT_EQ(Coins(), Product(4).coinNum);
}

}  // namespace
