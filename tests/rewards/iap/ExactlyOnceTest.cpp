// A purchase the store took is credited exactly once, whenever the process dies: a child process
// scripts purchases against the simulated store and is killed at a random moment of its script,
// among them the moments between the store's payment and its message, and between the credit and
// the pending entry leaving; after each restart the balance is the start plus every payment the
// store's ledger holds, once each.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "android/MessageQueue.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/storage/PlayerPrefsMgr.h"
#include "rewards/iap/IAPTestSupport.h"

namespace {

class ExactlyOnceTest : public iaptest::IAPTest {
protected:
    // The child's script: purchases of the given products, with a kill at moment `killAt` (counted
    // over the whole script; past its end the child just exits, as unannounced as a kill).
    [[noreturn]] static void Session(const std::vector<size_t>& products, int killAt) {
        int moment = 0;
        const auto at = [&] {
            if (moment++ == killAt) raise(SIGKILL);
        };
        const auto listener = IAPMgr::eventPurchaseSuccessed.Add([&](const IAPData&) { at(); });
        for (size_t p : products) {
            Mgr().StartPurchase(Product(p));
            at();
            Frames(2);
            Sim().AnswerPurchase(true);  // paid: on the ledger, the message queued
            at();
            Frames(3);
            at();
        }
        IAPMgr::eventPurchaseSuccessed.Remove(listener);
        _exit(0);
    }
    // As a new process: only what reached disk.
    static void Restart() {
        android::MessageQueue::S().Clear();
        engine::PlayerPrefs::CloseForTests();
        PlayerPrefsMgr::ResetForTests();
        DataMgr::S().Reset();
        Sim().ForgetStoreForTests();
        Mgr().RestartForTests();  // asks the prices: the store tells what it did not hand over
        Frames(4);
    }
    static int LedgerCoins() {
        int coins = 0;
        for (const auto& pay : Sim().storeLedger().payments)
            for (const IAPData* d : Mgr().GetAllIapDatas())
                if (d->googlePlayIapId == pay.productId) coins += d->coinNum;
        return coins;
    }
};

TEST_F(ExactlyOnceTest, KilledAtAnyMomentEveryPaidPurchaseIsCreditedOnce) {
    constexpr int kStart = 100;
    DataMgr::S().player().set_coins(kStart);
    PlayerPrefsMgr::Save(true);
    std::mt19937 rng(20261231);
    size_t paid = 0;
    for (int round = 0; round < 14; ++round) {
        std::vector<size_t> products;
        for (int i = 0; i < 3; ++i) products.push_back(rng() % 4);  // packs and, once, no ads
        const int killAt = static_cast<int>(rng() % 13);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) Session(products, killAt);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        Restart();
        SCOPED_TRACE(testing::Message() << "round " << round << ", killed at " << killAt);
        EXPECT_EQ(Coins(), kStart + LedgerCoins());
        for (const auto& pay : Sim().storeLedger().payments) EXPECT_TRUE(pay.handedOver) << pay.orderId;
        paid = Sim().storeLedger().payments.size();
    }
    EXPECT_GT(paid, 10u) << "the script bought something";
}

}  // namespace
