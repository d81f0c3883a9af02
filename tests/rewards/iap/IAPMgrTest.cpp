/*
 * Checks the bookkeeping behind purchases: the list of pending ones, the credit, the stored prices
 * and the restore. Most tests skip the store sheet and hand an answer straight to the manager's
 * OnIab methods. They then compare the coins, the purchase events, the reported pay ids and the
 * alert. RestartForTests stands for a new process: it reads the pending file again, so what a test
 * finds afterwards is what was written to disk. Files and preferences outlive such a restart,
 * which is why tests that loop over cases clear them where a case needs a clean start.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "foundation/storage/PlayerPrefsMgr.h"
#include "rewards/iap/IAPTestSupport.h"
#include "platform/statistics/ZuStaRecord.h"
#include "support/LogRecorder.h"

namespace {

using iaptest::IAPTest;
// Positions in the catalogue, used both to start purchases and to read the pending list.
constexpr int A = 0;  // the first coin pack
constexpr int N = 3;  // no ads, no coins

TEST_F(IAPTest, CreditingTakesThePendingEntryOnceAndOnlyForAPaidAnswer) {
    struct Case {
        const char* name;
        std::vector<int> started;   // by StartPurchase, oldest first
        std::vector<int> fromFile;  // the pending file at start, as stored
        int answer;
        // No value means the store reports the purchase as paid.
        std::optional<std::string> error;
        std::string orderId;
        int coins;
        bool event;
        // The pending list as positions in the catalogue, checked once in memory and once after a
        // restart.
        std::vector<int> after;
    };
    const int a = Product(A).coinNum;
    // A paid answer for a pack takes one entry, so three become two, while for no ads it clears
    // both. A failure keeps its entry. An answer without an entry still pays if it carries an
    // order id, but with neither there is nothing to show that it was bought. The order ids
    // differ, so no case counts as credited before.
    const Case cases[] = {
        {"three of A, one paid", {A, A, A}, {}, A, std::nullopt, "o1", a, true, {A, A}},
        {"two no-ads entries from a file", {}, {N, N}, N, std::nullopt, "o2", 0, true, {}},
        {"a failed purchase", {A}, {}, A, "failed", "", 0, false, {A}},
        {"a fresh order without an entry", {}, {}, A, std::nullopt, "o3", a, true, {}},
        {"no order id and no entry", {}, {}, A, std::nullopt, "", 0, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removed before the restart, so the manager doesn't load the entries of the case before.
        RemoveFiles();
        if (!c.fromFile.empty()) {
            AllIAPDatas list;
            for (int p : c.fromFile) list.datas.push_back(Product(static_cast<size_t>(p)).Clone());
            WriteFile(IAPMgr::PendingFilePath(), IAPMgr::SerializePendingFile(list));
        }
        Mgr().RestartForTests();
        for (int p : c.started) {
            Mgr().StartPurchase(Product(static_cast<size_t>(p)));
            Frames(2);
            // A cancelled sheet leaves the entry pending. The first case relies on this to have
            // three entries when the answer comes.
            Sim().AnswerPurchase(false);  // unanswered by the player: the sheet goes
            Frames(2);
        }
        // The balance and the records are set only after the starts, so the checks below see the
        // effect of the one answer.
        DataMgr::S().player().set_coins(100);
        purchased.clear();
        shownCoins.clear();
        Mgr().OnIabPurchaseFinished(Purchase(static_cast<size_t>(c.answer), c.orderId), c.error);
        EXPECT_EQ(Coins(), 100 + c.coins);
        EXPECT_EQ(purchased.size(), c.event ? 1u : 0u);
        EXPECT_EQ(Pending(), c.after);
        // What is pending is what a new process finds.
        Mgr().RestartForTests();
        EXPECT_EQ(Pending(), c.after);
    }
}

TEST_F(IAPTest, AnOrderIdCreditedBeforeChangesNothingEvenAfterARestoredSave) {
    // Two entries are started so that a repeated answer would have something to take. After the
    // first credit one is left, and it must still be there after the second.
    Mgr().StartPurchase(Product(A));
    Mgr().StartPurchase(Product(A));
    Mgr().OnIabPurchaseFinished(Purchase(A, "o1"), std::nullopt);
    const int coins = Coins();
    // The save goes through a backup and a recovery, then a restart. The memory of credited order
    // ids has to survive both, or the same id would pay again.
    PlayerPrefsMgr::Recover(nlohmann::ordered_json::parse(PlayerPrefsMgr::Backup()));
    Mgr().RestartForTests();
    Mgr().OnIabPurchaseFinished(Purchase(A, "o1"), std::nullopt);
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(purchased.size(), 1u);
    EXPECT_EQ(Pending(), std::vector<int>{A});
}

TEST_F(IAPTest, NoAdsWithoutCoinsShowsNoCoinsButIsReportedAndThanked) {
    Mgr().StartPurchase(Product(N));
    Mgr().OnIabPurchaseFinished(Purchase(N, "o1"), std::nullopt);
    EXPECT_EQ(Coins(), 0);
    EXPECT_TRUE(shownCoins.empty());
    EXPECT_EQ(PayIds(), std::vector<int>{IAPMgr::kPayIdNoAd});
    EXPECT_EQ(AlertText(), "Thanks for your purchase You can play with No Ads Now");
    EXPECT_EQ(purchased, std::vector<std::string>{Product(N).googlePlayIapId});

    // The first alert is closed so that AlertText reads the one from the second purchase. The pay
    // ids are not cleared, so the later list holds both.
    UIMgr::S().CloseUIDialog(UIDialogName::CommonAlert);
    Mgr().StartPurchase(Product(A));
    Mgr().OnIabPurchaseFinished(Purchase(A, "o2"), std::nullopt);
    EXPECT_EQ(shownCoins, std::vector<int>{Product(A).coinNum});
    EXPECT_EQ(PayIds(), (std::vector<int>{IAPMgr::kPayIdNoAd, IAPMgr::kPayIdCoins}));
    EXPECT_EQ(AlertText(), "Thanks for your purchase");
}

TEST_F(IAPTest, AFourthUnansweredStartRecordsNothingButStillOpensTheSheet) {
    for (int i = 0; i < 4; ++i) {
        Mgr().StartPurchase(Product(A));
        Frames(2);
        EXPECT_EQ(Sim().adScreen(), android::Simulator::AdScreen::Store) << "start " << i;
        Sim().AnswerPurchase(false);
        Frames(2);
    }
    // A pack keeps at most three pending entries. The fourth start adds none, yet the player can
    // still buy.
    EXPECT_EQ(Pending(), (std::vector<int>{A, A, A}));
    // The non-consumable is recorded once.
    Mgr().StartPurchase(Product(N));
    Mgr().StartPurchase(Product(N));
    // The no-ads entry was started last and stands first. Its second start added nothing.
    EXPECT_EQ(Pending(), (std::vector<int>{N, A, A, A}));
}

TEST_F(IAPTest, AListenerThatStartsAPurchaseKeepsItsEntry) {
    Mgr().StartPurchase(Product(A));
    // The listener runs while the credit is under way and starts the same pack again. The credit
    // must take the old entry and leave the new one, so exactly one remains. If it cleared by
    // product after the event, the new entry would be lost.
    const auto restart = IAPMgr::eventPurchaseSuccessed.Add([](const IAPData&) { IAPMgr::S().StartPurchase(*IAPMgr::S().GetAllIapDatas()[0]); });
    Mgr().OnIabPurchaseFinished(Purchase(A, "o1"), std::nullopt);
    IAPMgr::eventPurchaseSuccessed.Remove(restart);
    EXPECT_EQ(Pending(), std::vector<int>{A});
}

TEST_F(IAPTest, TheFirstPaymentSetsTheLevelAfterTheWins) {
    // The level is the number of wins plus one: 0 wins give 1 and 4 wins give 5.
    for (const auto& [wins, level] : {std::pair{0, 1}, std::pair{4, 5}}) {
        // Without wiping the preferences, the second pass would no longer be a first payment. The
        // data is reset after the wipe so that it doesn't keep the old values in memory.
        engine::PlayerPrefs::DeleteAll();
        DataMgr::S().Reset();
        DataMgr::S().player().set_totalWinCount(wins);
        Mgr().OnIabPurchaseFinished(Purchase(A, "o" + std::to_string(wins)), std::nullopt);
        EXPECT_EQ(ZuStaRecord::FirstPayMaxLevel(), level) << wins << " wins";
    }
}

TEST_F(IAPTest, PricesComeFromTheStoreAnswerAndFallBackPerProduct) {
    const std::string first = Product(0).googlePlayIapId;
    Mgr().OnIabValidateFinished(R"({")" + first + R"(":"1,09 €"})");
    EXPECT_EQ(Mgr().GetIAPPriceOfProductId(first, "$0.99"), "1,09 €");
    EXPECT_EQ(Mgr().GetIAPPriceOfProductId(Product(1).googlePlayIapId, IAPMgr::FallbackPrice(Product(1))), "$1.99");
    // An answer without prices must not replace the stored ones. The text in the preferences stays
    // exactly as the last good answer left it.
    for (const char* tooShort : {"{}", "", "x"}) {
        Mgr().OnIabValidateFinished(tooShort);
        EXPECT_EQ(PlayerPrefsMgr::GetString(IAPMgr::kPricesKey), R"({")" + first + R"(":"1,09 €"})") << tooShort;
    }
    // Asked once per process: a start asks the store, a later read does not.
    const auto asks = [] { return android::ClassRegistry::S().CallsTo("com.velmar.billing.VessaIap", "validate").size(); };
    const size_t before = asks();
    Mgr().RestartForTests();
    Mgr().GetAllIapPrices();
    EXPECT_EQ(asks(), before + 1);
    // Nothing has answered the request since the restart, so it still counts as running.
    EXPECT_TRUE(Mgr().iapIsValidating());
}

// A restore gives back only what lasts. The bundle brings its no-ads part, with the event and the
// alert, but no coins and no pay report, since it was paid for earlier.
TEST_F(IAPTest, RestoreRaisesNoAdsFromTheCatalogueAndCreditsNothing) {
    KrPurchase bundle;
    bundle.productId = Product(4).googlePlayIapId;
    Mgr().OnIabRestoreFinished(bundle);
    EXPECT_EQ(purchased, std::vector<std::string>{bundle.productId});
    EXPECT_EQ(Coins(), 0);
    EXPECT_TRUE(PayIds().empty());
    EXPECT_EQ(AlertText(), "Thanks for your purchase You can play with No Ads Now");
    purchased.clear();
    for (const char* pid : {"", "com.velmar.spider.coins099"}) {
        KrPurchase p;
        p.productId = pid;
        Mgr().OnIabRestoreFinished(p);
    }
    EXPECT_TRUE(purchased.empty()) << "packs and empty ids are ignored";
}

TEST_F(IAPTest, ThePendingFileRepairsOrDropsDamagedEntries) {
    const std::string a = Product(A).googlePlayIapId;
    // Extra fields are appended after the standard ones, so a key given twice takes its later
    // value: with "coinNum":-1 added, the 7 before it no longer counts. The 7 also marks an entry
    // that was read as stored, as a repaired one has the catalogue's coins.
    const auto entry = [](const std::string& fields) {
        return R"({"kind":"IAPDataNormal","no":0,"price":0.5,"apppStoreIapId":"x","isConsumedIAP":true,"pageId":2,"coinNum":7)" + fields + "}";
    };
    struct Case {
        const char* name;
        std::string entry;
        int coins;  // of the entry read; -1: dropped
    };
    const int catalogue = Product(A).coinNum;
    // A damaged entry is replaced by the catalogue's product if its id is found there, and dropped
    // if not. An undamaged entry with an unknown id is kept as it is.
    const Case cases[] = {
        {"a whole entry", entry(R"(,"googlePlayIapId":")" + a + R"(")"), 7},
        {"of an unknown id, whole", entry(R"(,"googlePlayIapId":"elsewhere")"), 7},
        {"of unknown kind", R"({"kind":"Other","googlePlayIapId":")" + a + R"("})", catalogue},
        {"a negative coin count", entry(R"(,"googlePlayIapId":")" + a + R"(","coinNum":-1)"), catalogue},
        {"a price too large for a float", entry(R"(,"googlePlayIapId":")" + a + R"(","price":1e300)"), catalogue},
        {"a page out of range", entry(R"(,"googlePlayIapId":")" + a + R"(","pageId":3)"), catalogue},
        {"a coin count as text", entry(R"(,"googlePlayIapId":")" + a + R"(","coinNum":"7")"), catalogue},
        {"an empty id", entry(R"(,"googlePlayIapId":"")"), -1},
        {"out of range, not in the catalogue", entry(R"(,"googlePlayIapId":"elsewhere","pageId":-1)"), -1},
        {"no object", "5", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new recorder for each case, made before the restart that reads the file, so it holds
        // only this case's warnings.
        test_support::LogRecorder log;
        WriteFile(IAPMgr::PendingFilePath(), R"({"datas":[)" + c.entry + "]}");
        Mgr().RestartForTests();
        const auto& datas = Mgr().purchasingIAPs().datas;
        if (c.coins < 0) {
            EXPECT_TRUE(datas.empty());
        } else {
            ASSERT_EQ(datas.size(), 1u);
            EXPECT_EQ(datas[0]->coinNum, c.coins);
        }
        // Only entries read unchanged have 7 coins, so any other value means a repair or a drop
        // and needs a warning.
        EXPECT_EQ(log.Has(engine::LogType::Warning, "IAPMgr"), c.coins != 7) << "a repair or drop is logged";
    }
}

TEST_F(IAPTest, AFileThatIsNoListIsKeptAsideAndTheListStartsEmpty) {
    // Three ways to be no list: text that doesn't parse, JSON that is no object, and an object
    // whose datas is no array.
    for (const char* text : {"not json", "[1]", R"({"datas":5})"}) {
        SCOPED_TRACE(text);
        RemoveFiles();
        WriteFile(IAPMgr::PendingFilePath(), text);
        Mgr().RestartForTests();
        EXPECT_TRUE(Mgr().purchasingIAPs().datas.empty());
        // The content is moved unchanged to the second path, so it isn't overwritten when the next
        // list is saved.
        EXPECT_EQ(ReadFile(IAPMgr::DamagedFilePath()), text);
        EXPECT_FALSE(std::filesystem::exists(IAPMgr::PendingFilePath()));
    }
}

TEST_F(IAPTest, AFailedWriteKeepsTheOldFileAndThePurchaseGoesOn) {
    Mgr().StartPurchase(Product(A));
    const std::string before = ReadFile(IAPMgr::PendingFilePath());
    // The new file cannot be made beside the old one.
    std::filesystem::create_directory(IAPMgr::PendingFilePath() + ".part");
    test_support::LogRecorder log;
    Mgr().StartPurchase(Product(1));
    EXPECT_TRUE(log.Has(engine::LogType::Error, "the pending list was not written"));
    EXPECT_EQ(ReadFile(IAPMgr::PendingFilePath()), before);
    // Both starts reached the store. A list that can't be saved does not hold back the purchase,
    // and its answer is credited below.
    EXPECT_EQ(android::ClassRegistry::S().CallsTo("com.velmar.billing.VessaIap", "purchase").size(), 2u);
    Mgr().OnIabPurchaseFinished(Purchase(1, "o1"), std::nullopt);
    EXPECT_EQ(Coins(), Product(1).coinNum);
}

}  // namespace

namespace {

using iaptest::IAPTest;

TEST_F(IAPTest, ACreditStopsAtTheTopOfTheIntRange) {
    // Ten below the largest int, so adding the pack would pass the top. Signed overflow is
    // undefined in C++, so the sum has to be limited before it is stored.
    DataMgr::S().player().set_coins(2147483647 - 10);
    Mgr().OnIabPurchaseFinished(Purchase(0, "o1"), std::nullopt);
    EXPECT_EQ(Coins(), 2147483647);
}

}  // namespace
