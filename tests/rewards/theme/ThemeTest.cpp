/*
 * Exercises the theme store end to end: how stored texts become item lists, how looks are chosen,
 * bought or given, and what is written back. A test names its looks with SetLooks, adjusts the
 * catalogue through Defines(), seeds PlayerPrefsMgr, and only then calls Reload(), because a
 * record reads its input when it is made anew. Results are checked in three places: the item
 * lists, the stored texts, and the look the card model reports as in use. The last test stands
 * apart and compares the built-in catalogue with the card model's JSON file.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "cardgame/spider/Round.h"
#include "engine/core/Random.h"
#include "foundation/core/DatasChangedMessage.h"
#include "foundation/core/EventSystem.h"
#include "foundation/services/ThemeCatalogue.h"
#include "foundation/storage/PlayerPrefsMgr.h"
#include "rewards/theme/ThemeTestSupport.h"
#include "shell/GameMgr.h"

using namespace theme_test;
using Status = ThemeItem::ItemStatus;
using Type = ThemeItem::ItemType;

namespace {
// Items() yields pairs of look index and status as an int. Stored entries use the same form,
// "look-status", with 1 for N, 2 for S and 3 for NA. Locked items are left out of the text: the
// list {4,N},{0,S},{2,L},{7,L} is saved as "4-1;0-2".
constexpr int S = static_cast<int>(Status::Selected), N = static_cast<int>(Status::Normal),
              L = static_cast<int>(Status::Locked), NA = static_cast<int>(Status::NewAvailable);

// Asks whether a key exists, not what it holds, so a default value written back counts too. The
// names are listed by hand: a newly stored theme key has to be added here to be noticed.
bool AnyThemeKey() {
    for (const char* name : {"Background", "Effect", "WinAnimation", "CardFace", "CardBack", "forcedWinAnimation",
                             "UnlockingCardFaceIndex", "UnlockingCardFaceDetails", "randomBagItemIndex"})
        if (PlayerPrefsMgr::HasKey(Theme::Key(name))) return true;
    return false;
}

// Listens to RefreshTheme and keeps the kinds it carried.
struct RefreshSpy {
    // The registration holds a raw pointer to this object, so the destructor must take it off
    // again. As a local of the test body the spy is gone before the fixture's TearDown runs.
    RefreshSpy() { Tessel::EventSystem::S().Register(DatasChangedMessage::RefreshTheme, this, &RefreshSpy::On); }
    ~RefreshSpy() { Tessel::EventSystem::S().UnRegister(DatasChangedMessage::RefreshTheme, this, &RefreshSpy::On); }
    // Both at() and any_cast throw when the message has no first argument or one that is not an
    // int, so a changed payload cannot pass unnoticed.
    void On(int, const Tessel::Args& args) { kinds.push_back(std::any_cast<int>(args.at(0))); }
    std::vector<int> kinds;
};
}  // namespace

TEST_F(ThemeFixture, FirstStartChoosesTheFirstLookOfEachKindAndWritesNothing) {
    Theme& t = theme();
    // In a fresh store the first look of a kind is owned and selected, and the other one is
    // locked.
    EXPECT_EQ(Items(t.GetAllBackgrounds()), (std::vector<std::pair<int, int>>{{0, S}, {1, L}}));
    EXPECT_EQ(Items(t.GetAllEffects()), (std::vector<std::pair<int, int>>{{0, S}, {1, L}}));
    EXPECT_EQ(Items(t.GetAllWinAnimations()), (std::vector<std::pair<int, int>>{{0, S}, {1, L}}));
    EXPECT_EQ(Items(t.GetAllCardFaces()), (std::vector<std::pair<int, int>>{{0, S}, {1, L}}));
    EXPECT_EQ(Items(t.GetAllCardBacks()), (std::vector<std::pair<int, int>>{{0, S}, {1, L}}));
    // The face in progress is position 1 with no card, at entry 0 of price row 0.
    EXPECT_EQ(t.m_unlockingCardFaceIndex, 1);
    EXPECT_EQ(t.GetAllCardFaces()[1]->unlockedNums, 0);
    EXPECT_EQ(t.GetAllCardFaces()[1]->price, ThemeCatalogue::Builtin().themeCardFaceInfo.prices[0].prices[0]);
    EXPECT_EQ(t.GetAllCardFaces()[0]->price, 0);
    EXPECT_EQ(t.GetAllCardFaces()[0]->unlockedNums, 52);
    // Checked last, after all the getters above have run: building the default lists must not
    // store them.
    EXPECT_FALSE(AnyThemeKey());
}

TEST_F(ThemeFixture, StoredItemTextKeepsItsOrderAndNewCatalogueLooksJoinLocked) {
    // Eight looks exist but the catalogue offers four. The first number of a pair is the position
    // among the card model's looks (t4 is 4), not the position in the catalogue's orders.
    SetLooks(Ids("t", 8), {"e"}, {"w"}, {"f"}, {"b"});
    Defines().themeBackgroundInfo.orders = {"t0", "t2", "t4", "t7"};
    // Look 4 is selected and look 0 newly given. The stored order comes first, then t2 and t7,
    // which the text does not mention, follow as locked.
    PlayerPrefsMgr::SetString("Theme_Background", "4-2;0-3", true);
    Theme& t = Reload();
    EXPECT_EQ(Items(t.GetAllBackgrounds()), (std::vector<std::pair<int, int>>{{4, S}, {0, NA}, {2, L}, {7, L}}));
    // index is the place in this list and differs from cardGameThemeIndex: look 4 has index 0
    // here.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(t.GetAllBackgrounds()[static_cast<size_t>(i)]->index, i);
    EXPECT_TRUE(t.GetBackgroundsHasNew());
    EXPECT_TRUE(t.GetThemeHasNewV());

    RefreshSpy spy;
    // Choosing look 0 moves look 4 from selected to normal, since a background has one choice, and
    // takes the new mark off look 0. The list order stays as it was.
    t.SetSelectedBackground(t.GetAllBackgrounds()[1].get());
    EXPECT_EQ(PlayerPrefsMgr::GetString("Theme_Background"), "4-1;0-2");
    EXPECT_TRUE(PlayerPrefsMgr::backupKeyMap().count("Theme_Background"));
    EXPECT_FALSE(t.GetBackgroundsHasNew());
    // Exactly one message goes out for the whole change, carrying the kind that changed.
    EXPECT_EQ(spy.kinds, std::vector<int>{static_cast<int>(Type::Background)});
    // The choice reaches the card model at once, without a call to a Sync method. The pointer is
    // compared, so it must be the element inside the model's own array, found by look index 0 and
    // not by list position 1.
    EXPECT_EQ(CardGame::DataMgr::S().GetUsingTableTheme(), &CardGame::DataMgr::S().cardGameDefines().tableThemes[0]);

    // A look added to the catalogue later joins at the end, locked; a look the card model lost is dropped.
    Defines().themeBackgroundInfo.orders = {"t0", "t2", "t4", "t7", "t5", "gone"};
    EXPECT_EQ(Items(Reload().GetAllBackgrounds()),
              (std::vector<std::pair<int, int>>{{4, N}, {0, S}, {2, L}, {7, L}, {5, L}}));
}

TEST_F(ThemeFixture, DamagedStoredTextsAreDroppedEntryByEntry) {
    // The same damaged texts go into backgrounds, which allow one choice, and win animations,
    // which allow several. Three looks of each kind make 0 to 2 the valid range.
    SetLooks(Ids("t", 3), Ids("e", 3), Ids("w", 3), Ids("f", 3), Ids("b", 3));
    Defines().themeBackgroundInfo.orders = Ids("t", 3);
    Defines().themeWinAnimationInfo.orders = Ids("w", 3);
    // Expected lists follow from three rules: a bad entry is dropped alone, the first entry for a
    // look wins, and exactly one background ends up selected. In "99-2;1-3" look 99 goes, look 1
    // stays, and as nothing is selected any more it becomes the choice. In "0-2;1-2" the second
    // choice is lowered to normal. 2147483648 is one more than a 32-bit int holds and is dropped,
    // not wrapped.
    struct Case {
        const char* text;
        std::vector<std::pair<int, int>> backgrounds;
    } cases[] = {
        {"99-2;1-3", {{1, S}, {0, L}, {2, L}}},       // look outside the array; the kind is left without a choice
        {"-1-2", {{0, S}, {1, L}, {2, L}}},           // no valid entry: as a first start
        {"0-0;1-2", {{1, S}, {0, L}, {2, L}}},        // status 0 is not a stored status
        {"0-4;1-2", {{1, S}, {0, L}, {2, L}}},        // nor is 4
        {"0-2;0-1;2-1", {{0, S}, {2, N}, {1, L}}},    // a look listed twice
        {"a-b;1-x;;2-2-2;2-1", {{2, S}, {0, L}, {1, L}}},
        {"0-2;1-2", {{0, S}, {1, N}, {2, L}}},        // one choice only
        {"2147483648-2", {{0, S}, {1, L}, {2, L}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        PlayerPrefsMgr::SetString("Theme_Background", c.text, true);
        PlayerPrefsMgr::SetString("Theme_WinAnimation", c.text, true);
        Theme& t = Reload();
        EXPECT_EQ(Items(t.GetAllBackgrounds()), c.backgrounds);
        // Win animations are checked the same way but keep any number of choices.
        for (const auto& item : t.GetAllWinAnimations()) {
            EXPECT_GE(item->cardGameThemeIndex, 0);
            EXPECT_LT(item->cardGameThemeIndex, 3);
        }
        // Syncing uses the look indexes to pick from the card model's arrays, so this is where an
        // index that slipped through the parsing would do harm.
        t.SyncAllData();
        EXPECT_NE(CardGame::DataMgr::S().GetUsingTableTheme(), nullptr);
    }
}

TEST_F(ThemeFixture, WinAnimationPricesRepeatTheLastEntry) {
    // Five animations share two prices: positions 0 and 1 take 100 and 200, positions 2 to 4 take
    // the last entry. The first animation keeps its listed price although it is owned, unlike a
    // card face, whose price reads 0 once owned.
    SetLooks({"t"}, {"e"}, Ids("w", 5), {"f"}, {"b"});
    Defines().themeWinAnimationInfo.orders = Ids("w", 5);
    Defines().themeWinAnimationInfo.prices = {100, 200};
    std::vector<int> prices;
    for (const auto& item : Reload().GetAllWinAnimations()) prices.push_back(item->price);
    EXPECT_EQ(prices, (std::vector<int>{100, 200, 200, 200, 200}));
}

TEST_F(ThemeFixture, BuyingTogglingAndRefusingWinAnimations) {
    SetLooks({"t"}, {"e"}, Ids("w", 3), {"f"}, {"b"});
    Defines().themeWinAnimationInfo.orders = Ids("w", 3);
    Defines().themeWinAnimationInfo.prices = {0, 150, 300};
    Theme& t = Reload();
    Player& player = DataMgr::S().player();
    const auto& list = t.GetAllWinAnimations();

    // Deselecting the only choice keeps it.
    EXPECT_TRUE(t.SetSelectedWinAnimation(list[0].get()));
    EXPECT_EQ(list[0]->status, Status::Selected);

    // Only the first locked animation is for sale; the second is refused before any coin is taken.
    player.set_coins(1000);
    // 1000 coins would cover its price of 300, so the refusal comes from the order of sale and not
    // from the money.
    EXPECT_TRUE(t.SetSelectedWinAnimation(list[2].get()));
    EXPECT_EQ(list[2]->status, Status::Locked);
    EXPECT_EQ(player.coins(), 1000);

    // One coin below the price of 150: nothing is unlocked and nothing is taken.
    player.set_coins(149);
    EXPECT_FALSE(t.SetSelectedWinAnimation(list[1].get()));
    EXPECT_EQ(list[1]->status, Status::Locked);
    EXPECT_EQ(player.coins(), 149);

    // Exactly the price is enough, and leaves 0.
    player.set_coins(150);
    EXPECT_TRUE(t.SetSelectedWinAnimation(list[1].get()));
    EXPECT_EQ(player.coins(), 0);
    // Buying adds a choice and does not replace the old one; both animations are now selected.
    EXPECT_EQ(Items(list), (std::vector<std::pair<int, int>>{{0, S}, {1, S}, {2, L}}));
    // The force holds the list position of the animation just bought.
    EXPECT_EQ(t.forcedWinAnimation(), 1);
    EXPECT_EQ(PlayerPrefsMgr::GetString("Theme_WinAnimation"), "0-2;1-2");
    // With two animations selected, the forced position settles which of them goes to the card
    // model.
    t.SyncWinAnimationData();
    EXPECT_EQ(CardGame::DataMgr::S().GetUsingAnimationTheme(), &CardGame::DataMgr::S().cardGameDefines().winAnimationThemes[1]);

    // Deselecting the forced one clears the force.
    EXPECT_TRUE(t.SetSelectedWinAnimation(list[1].get()));
    // The status falls back to normal, not to locked: what was bought stays owned.
    EXPECT_EQ(list[1]->status, Status::Normal);
    EXPECT_EQ(t.forcedWinAnimation(), -1);
    // A forced position outside the list counts as none.
    t.set_forcedWinAnimation(7);
    EXPECT_EQ(t.GetSpecifiedWinAnimation(), nullptr);
}

TEST_F(ThemeFixture, UnlockDetailsCodec) {
    // The text holds 52 flags in two groups of five characters, six bits each with the base64
    // letters, highest bits first. The first group covers flags 0 to 29, the second 30 to 51. Flag
    // 0 is the lowest bit of the first group, so its fifth character turns from A to B.
    Theme::Details none{};
    EXPECT_EQ(Theme::EncodeUnlockedDetails(none), "AAAAAAAAAA");
    Theme::Details first{};
    first[0] = true;
    EXPECT_EQ(Theme::EncodeUnlockedDetails(first), "AAAABAAAAA");
    Theme::Details last{};
    // Flag 51 is bit 21 of the second group. The group's second character covers bits 18 to 23, so
    // it gets the value 8, which is the letter I; flag 30 is bit 0 and gives the closing B.
    last[30] = true;
    last[51] = true;
    EXPECT_EQ(Theme::EncodeUnlockedDetails(last), "AAAAAAIAAB");  // bits 0 and 21 of the second group
    Theme::Details mixed{};
    // Every third flag, 18 in all, puts set and clear bits into both groups.
    for (int i = 0; i < 52; i += 3) mixed[static_cast<size_t>(i)] = true;
    EXPECT_EQ(Theme::DecodeUnlockedDetails(Theme::EncodeUnlockedDetails(mixed)), mixed);
    Theme::Details all;
    all.fill(true);
    EXPECT_EQ(Theme::DecodeUnlockedDetails(Theme::EncodeUnlockedDetails(all)), all);
    // Another length, or a character outside the alphabet, reads as nothing unlocked.
    for (const char* bad : {"", "AAAABAAAA", "AAAABAAAAAA", "AAAA.AAAAB", "AAAA!AAAAB", "AAAA~AAAAB"}) {
        SCOPED_TRACE(bad);
        // The last three texts end in a B, which alone would mean flag 30. It must be dropped too:
        // one bad character voids the whole text, not just its own group.
        EXPECT_EQ(Theme::DecodeUnlockedDetails(bad), none);
    }
}

TEST_F(ThemeFixture, DamagedUnlockStateReadsAsAFreshStart) {
    // The fifth character, B, would mark card 0 as unlocked, but the # makes the whole text
    // unreadable. Position 0 is as unusable as the text, because the first face is free and cannot
    // be in progress.
    PlayerPrefsMgr::SetString("Theme_UnlockingCardFaceDetails", "AA#ABAAAAA", true);
    PlayerPrefsMgr::SetInt("Theme_UnlockingCardFaceIndex", 0, true);
    Theme& t = Reload();
    t.GetAllCardFaces();
    EXPECT_EQ(t.m_unlockingCardFaceIndex, 1);
    EXPECT_EQ(t.m_unlockingCardFaceUnlockedNums, 0);
    EXPECT_EQ(t.GetAllCardFaces()[0]->price, 0);  // the free face is never sold
    PlayerPrefsMgr::SetInt("Theme_UnlockingCardFaceIndex", -5, true);
    // The comma operator makes sure the list is asked for before the position is read; theme()
    // then returns the record that Reload() has just made.
    EXPECT_EQ((Reload().GetAllCardFaces(), theme().m_unlockingCardFaceIndex), 1);
}

TEST_F(ThemeFixture, UnlockingCardsOneByOneSelectsTheFaceAndMovesOnAfterTheLast) {
    SetLooks({"t"}, {"e"}, {"w"}, Ids("f", 3), {"b"});
    Defines().themeCardFaceInfo.orders = Ids("f", 3);
    ThemeItemCardFaceInfo::Price row0, row1;
    // Each price names its row and entry: row 0 runs from 10 to 61 and row 1 from 100 to 151. Face
    // 1 is sold from row 0 and face 2 from row 1.
    for (int n = 0; n < 52; ++n) {
        row0.prices.push_back(10 + n);
        row1.prices.push_back(100 + n);
    }
    Defines().themeCardFaceInfo.prices = {row0, row1};
    Theme& t = Reload();
    Player& player = DataMgr::S().player();
    const auto& faces = t.GetAllCardFaces();
    // Starts at a value the call does not give, so that the -1 below proves the call wrote it.
    int card = -2;

    player.set_coins(9);
    EXPECT_FALSE(t.UnlockCardFace(faces[1].get(), card));
    EXPECT_EQ(card, -1);
    // As with win animations, true does not mean that a card was unlocked. Whether one was is told
    // by card, which is -1 when there was none.
    EXPECT_TRUE(t.UnlockCardFace(faces[2].get(), card));  // not the face in progress
    EXPECT_EQ(card, -1);

    player.set_coins(10);
    // The very first card already makes the face owned and selected. The price then moves to the
    // entry for one unlocked card, from 10 to 11.
    EXPECT_TRUE(t.UnlockCardFace(faces[1].get(), card));
    ASSERT_GE(card, 0);
    EXPECT_EQ(player.coins(), 0);
    EXPECT_EQ(faces[1]->status, Status::Selected);
    EXPECT_EQ(faces[0]->status, Status::Normal);
    EXPECT_EQ(faces[1]->price, 11);
    EXPECT_EQ(faces[1]->unlockedNums, 1);
    // The unlocked card shows in the new look, every other card in the default one.
    t.SyncCardFaceData();
    const auto& looks = CardGame::DataMgr::S().cardGameDefines().cardFaces;
    for (int c = 0; c < 52; ++c)
        EXPECT_EQ(CardGame::DataMgr::S().GetUsingCardFaceTheme(c), &looks[c == card ? 1 : 0]) << c;
    // The face in progress reports the store's own set of unlocked cards.
    EXPECT_EQ(t.GetAllCardFaces()[1]->unlockedDetails(), *t.m_unlockingCardFaceUnlockedDetails);

    // The rest, then the state moves to the next face.
    player.set_coins(100000);
    std::set<int> cards{card};
    // The 51 remaining cards cost 11 to 61, together 1836 coins, well within the sum set above.
    for (int i = 1; i < 52; ++i) {
        ASSERT_TRUE(t.UnlockCardFace(faces[1].get(), card));
        cards.insert(card);
    }
    // The set drops repeats, so 52 members prove that no card was sold twice.
    EXPECT_EQ(cards.size(), 52u);
    EXPECT_EQ(faces[1]->price, 0);
    Theme::Details all;
    all.fill(true);
    // The finished face reports all cards although the stored details now belong to the next face
    // and are blank again.
    EXPECT_EQ(faces[1]->unlockedDetails(), all);
    EXPECT_EQ(t.m_unlockingCardFaceIndex, 2);
    EXPECT_EQ(faces[2]->price, 100);
    EXPECT_EQ(PlayerPrefsMgr::GetString("Theme_UnlockingCardFaceDetails"), "AAAAAAAAAA");
    EXPECT_EQ(PlayerPrefsMgr::GetInt("Theme_UnlockingCardFaceIndex"), 2);
    // Face 2 is in progress but has no card yet, so it is still locked and not in the text.
    EXPECT_EQ(PlayerPrefsMgr::GetString("Theme_CardFace"), "0-1;1-2");

    // The store reopened reads the same state.
    Theme& again = Reload();
    EXPECT_EQ(again.GetAllCardFaces()[2]->price, 100);
    // The stored details are blank, so the 52 comes from the face being owned and not from any
    // saved flags.
    EXPECT_EQ(again.GetAllCardFaces()[1]->unlockedNums, 52);
}

TEST_F(ThemeFixture, FacesBeyondTheLastPriceRowUseTheLastRow) {
    SetLooks({"t"}, {"e"}, {"w"}, Ids("f", 4), {"b"});
    Defines().themeCardFaceInfo.orders = Ids("f", 4);
    ThemeItemCardFaceInfo::Price row;
    // The entries run 7, 9, 11, 13 and so on, so entry 3 is 7 + 2 * 3 = 13.
    for (int n = 0; n < 52; ++n) row.prices.push_back(7 + 2 * n);
    Defines().themeCardFaceInfo.prices = {row};
    Theme::Details three{};
    three[0] = three[1] = three[2] = true;
    // Faces 0 to 2 are owned, which makes the stored position 3 the first locked face and
    // therefore valid. Its own price row would be the third, but there is just one.
    PlayerPrefsMgr::SetString("Theme_CardFace", "0-1;1-1;2-2", true);
    PlayerPrefsMgr::SetInt("Theme_UnlockingCardFaceIndex", 3, true);
    PlayerPrefsMgr::SetString("Theme_UnlockingCardFaceDetails", Theme::EncodeUnlockedDetails(three), true);
    const auto& faces = Reload().GetAllCardFaces();
    EXPECT_EQ(faces[3]->price, 13);  // row 0, entry 3
    EXPECT_EQ(faces[3]->unlockedNums, 3);
    EXPECT_EQ(faces[2]->price, 0);
    EXPECT_EQ(faces[2]->unlockedNums, 52);
}

// Faces are unlocked in list order, so the owned ones head the list; a stored position past the first
// locked face (a damaged store) owned a face behind a locked one, and the saved list lost that choice.
TEST_F(ThemeFixture, AnUnlockPositionPastTheFirstLockedFaceReadsAsThatFace) {
    SetLooks({"t"}, {"e"}, {"w"}, Ids("f", 4), {"b"});
    Defines().themeCardFaceInfo.orders = Ids("f", 4);
    ThemeItemCardFaceInfo::Price row;
    row.prices.assign(52, 5);
    Defines().themeCardFaceInfo.prices = {row};
    // Only face 0 is owned, so faces 1 and 2 lie locked before the stored position 3.
    PlayerPrefsMgr::SetString("Theme_CardFace", "0-2", true);
    PlayerPrefsMgr::SetInt("Theme_UnlockingCardFaceIndex", 3, true);
    Theme& t = Reload();
    const auto& faces = t.GetAllCardFaces();
    EXPECT_EQ(t.m_unlockingCardFaceIndex, 1);
    EXPECT_EQ(faces[1]->price, 5);
    // Face 3 is not in progress, so it carries no price.
    EXPECT_EQ(faces[3]->price, 0);
    EXPECT_EQ(PlayerPrefsMgr::GetInt("Theme_UnlockingCardFaceIndex"), 3) << "reading writes nothing";
    DataMgr::S().player().set_coins(100);
    int card = -1;
    ASSERT_TRUE(t.UnlockCardFace(faces[1].get(), card));
    ASSERT_GE(card, 0);
    // The unlocked face directly follows the owned one, so the saved text loses nothing when it is
    // read back below.
    EXPECT_EQ(PlayerPrefsMgr::GetString("Theme_CardFace"), "0-1;1-2");
    EXPECT_EQ(Items(Reload().GetAllCardFaces()), (std::vector<std::pair<int, int>>{{0, N}, {1, S}, {2, L}, {3, L}}));
}

TEST_F(ThemeFixture, DamagedThemeTextsFromARestoreNeverIndexPastTheLooks) {
    // Each back entry fails for its own reason: look 7 does not exist, x is no pair, and 9 is no
    // status. With nothing valid left the kind starts afresh, as does the face list, where look 5
    // does not exist.
    PlayerPrefsMgr::Recover(nlohmann::ordered_json{{"Theme_CardBack", "7-2;x;1-9"},
                                                   {"Theme_CardFace", "5-3"},
                                                   {"Theme_UnlockingCardFaceDetails", "AAAA?AAAAA"},
                                                   {"Theme_forcedWinAnimation", 40}});
    Theme& t = Reload();
    EXPECT_EQ(Items(t.GetAllCardBacks()), (std::vector<std::pair<int, int>>{{0, S}, {1, L}}));
    EXPECT_EQ(Items(t.GetAllCardFaces()), (std::vector<std::pair<int, int>>{{0, S}, {1, L}}));
    t.SyncAllData();
    const auto& store = CardGame::DataMgr::S();
    EXPECT_EQ(store.GetUsingCardBackTheme(), &store.cardGameDefines().cardBacks[0]);
    for (int c = 0; c < 52; ++c) EXPECT_EQ(store.GetUsingCardFaceTheme(c), &store.cardGameDefines().cardFaces[0]);
    // The restored position 40 lies past the end of the two animations and counts as no force.
    EXPECT_EQ(t.GetSpecifiedWinAnimation(), nullptr);
}

TEST_F(ThemeFixture, UnlockTakesFaceUpCardsOfTheRoundInPlayFirst) {
    auto round = std::make_shared<CardGame::Spider::Round>();
    round->InitByRandom(CardGame::Spider::GameMode::FourSuit);
    GameMgr::S()->m_currentRound = round;
    // Spider is dealt from two decks, so two piles may show the same card. The set keeps the
    // distinct ones, and its size, not the number of piles, is how many unlocks must hit a top
    // card.
    std::set<int> tops;
    for (const auto& pile : round->table()->tableau.piles) tops.insert(pile->cards.back()->index());
    Theme& t = theme();
    DataMgr::S().player().set_coins(100000);
    int card = -1;
    for (size_t i = 0; i < tops.size(); ++i) {
        // The tops are far fewer than 52, so face 1 stays the one in progress through all these
        // calls.
        ASSERT_TRUE(t.UnlockCardFace(t.GetAllCardFaces()[1].get(), card));
        EXPECT_TRUE(tops.count(card)) << card;
    }
    // The face-up tops are all unlocked now: the next card is a hidden one.
    ASSERT_TRUE(t.UnlockCardFace(t.GetAllCardFaces()[1].get(), card));
    EXPECT_FALSE(tops.count(card));
    // GameMgr is shared by the tests of this process, so the round is taken out again.
    GameMgr::S()->m_currentRound = nullptr;
}

TEST_F(ThemeFixture, BagItemsFollowTheKindSequenceThenChanceAndStopWhenAllIsOwned) {
    SetLooks(Ids("t", 5), Ids("e", 5), {"w"}, {"f"}, Ids("b", 4));
    Defines().themeBackgroundInfo.orders = Ids("t", 5);
    Defines().themeEffectInfo.orders = Ids("e", 5);
    Defines().themeCardBackInfo.orders = Ids("b", 4);
    Theme& t = Reload();
    RefreshSpy spy;
    std::vector<Type> kinds;
    // With the first look of each kind owned, 4 backgrounds, 4 effects and 3 backs are left: 11
    // gifts in all.
    for (int i = 0; i < 11; ++i) {
        ThemeItem* item = t.GeneratorNewBagItem();
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->status, Status::NewAvailable);
        kinds.push_back(item->itemType());
    }
    const Type B = Type::Background, E = Type::Effect, C = Type::CardBack;
    EXPECT_EQ(kinds, (std::vector<Type>{B, E, C, B, E, C, B, E, C, B, E}));
    // A gift is announced with -1 in place of a kind.
    EXPECT_EQ(spy.kinds, std::vector<int>(11, -1));
    // Given backs are stored as new (3), and the selected back 0 keeps its choice.
    EXPECT_EQ(PlayerPrefsMgr::GetString("Theme_CardBack"), "0-2;1-3;2-3;3-3");
    EXPECT_EQ(t.randomBagItemIndex(), 11);
    // Everything owned: nothing is given, counted or sent.
    EXPECT_EQ(t.GeneratorNewBagItem(), nullptr);
    EXPECT_EQ(t.randomBagItemIndex(), 11);
    EXPECT_EQ(spy.kinds.size(), 11u);
}

TEST_F(ThemeFixture, BagKindThatIsFullyOwnedGivesWayToAKindWithSomethingLeft) {
    SetLooks(Ids("t", 5), Ids("e", 5), {"w"}, {"f"}, Ids("b", 2));
    Defines().themeBackgroundInfo.orders = Ids("t", 5);
    Defines().themeEffectInfo.orders = Ids("e", 5);
    Defines().themeCardBackInfo.orders = Ids("b", 2);
    Theme& t = Reload();
    std::vector<Type> kinds;
    // Here 4 backgrounds, 4 effects and a single back are left, nine items, so none of these calls
    // can come back null.
    for (int i = 0; i < 9; ++i) kinds.push_back(t.GeneratorNewBagItem()->itemType());
    EXPECT_EQ(kinds[2], Type::CardBack);
    // The sixth and ninth gifts would be backs by the sequence, but the only one went out as the
    // third.
    for (size_t i : {5u, 8u}) EXPECT_NE(kinds[i], Type::CardBack);
    // From the twelfth on the kind is drawn among those left; the last back never comes twice.
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), Type::CardBack), 1);
}

TEST_F(ThemeFixture, ThemeBadgeCountsOnlyGivenItems) {
    // Plenty of coins, so that what is for sale can also be paid for: win animations and card
    // faces report something new, while the overall badge stays off until an item is given.
    DataMgr::S().player().set_coins(100000);
    Theme& t = theme();
    EXPECT_TRUE(t.GetWinAnimationsHasNew());
    EXPECT_TRUE(t.GetCardFaceHasNew());
    EXPECT_FALSE(t.GetThemeHasNewV());
    t.GeneratorNewBagItem();
    EXPECT_TRUE(t.GetThemeHasNewV());
}

TEST_F(ThemeFixture, UiColoursFollowTheSelectedBackground) {
    Theme& t = theme();
    ASSERT_NE(t.GetUIThemeInfo(), nullptr);
    EXPECT_EQ(t.GetUIThemeInfo()->id, "table_green");
    // The first gift is a background, and table_blue is the only one still locked, so position 1
    // can be selected next.
    t.GeneratorNewBagItem();
    t.SetSelectedBackground(t.GetAllBackgrounds()[1].get());
    EXPECT_EQ(t.GetUIThemeInfo()->id, "table_blue");
    // A theme without any colours answers with white.
    EXPECT_EQ(UITheme::ThemeInfo{}.GetColorByType(UITheme::ThemeType::Main), engine::Color::white());
}

// The authored catalogue names every look of the card model's catalogue, in its order.
TEST(ThemeCatalogueTest, MatchesTheCardModelsCatalogue) {
    std::ifstream in(std::string(SPIDER_SOURCE_DIR) + "/assets/bundles/cardgame/CardGameDefines.json");
    ASSERT_TRUE(in);
    std::stringstream text;
    text << in.rdbuf();
    const auto json = nlohmann::json::parse(text.str());
    // Reads the ids in file order; at() throws when an array or an id is absent. The vector
    // comparisons below therefore check the order as well as the names.
    auto ids = [&](const char* array) {
        std::vector<std::string> out;
        for (const auto& look : json.at(array)) out.push_back(look.at("id"));
        return out;
    };
    const ThemeCatalogue& c = ThemeCatalogue::Builtin();
    EXPECT_EQ(c.themeBackgroundInfo.orders, ids("tableThemes"));
    EXPECT_EQ(c.themeEffectInfo.orders, ids("effectThemes"));
    EXPECT_EQ(c.themeWinAnimationInfo.orders, ids("winAnimationThemes"));
    EXPECT_EQ(c.themeCardFaceInfo.orders, ids("cardFaces"));
    EXPECT_EQ(c.themeCardBackInfo.orders, ids("cardBacks"));
    // Enough of each kind for the bag's pages to scroll and the star chest to give.
    EXPECT_GE(c.themeBackgroundInfo.orders.size(), 4u);
    EXPECT_GE(c.themeEffectInfo.orders.size(), 3u);
    EXPECT_GE(c.themeCardBackInfo.orders.size(), 4u);
    EXPECT_GE(c.themeWinAnimationInfo.orders.size(), 3u);
    EXPECT_GE(c.themeCardFaceInfo.orders.size(), 3u);
    EXPECT_FALSE(c.themeWinAnimationInfo.prices.empty());
    ASSERT_FALSE(c.themeCardFaceInfo.prices.empty());
    for (const auto& row : c.themeCardFaceInfo.prices) {
        // One price for each of the 52 cards, none of them free.
        EXPECT_EQ(row.prices.size(), 52u);
        for (int p : row.prices) EXPECT_GT(p, 0);
    }
    // One colour set per background, each with every slot.
    ASSERT_EQ(c.themeUiInfo.size(), ids("tableThemes").size());
    // Colour sets are matched to backgrounds by position, so the ids must agree index by index.
    for (size_t i = 0; i < c.themeUiInfo.size(); ++i) {
        EXPECT_EQ(c.themeUiInfo[i].id, ids("tableThemes")[i]);
        std::set<int> slots;
        for (const auto& group : c.themeUiInfo[i].colors) slots.insert(static_cast<int>(group.type));
        // Counting distinct types means that a slot listed twice cannot make up for one left out.
        EXPECT_EQ(slots.size(), 11u);
    }
}
