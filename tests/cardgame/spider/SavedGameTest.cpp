/*
 * Checks that a Spider round written as JSON text comes back as the same round, and that damaged
 * text is refused. A test deals, plays or lays out a round, takes its text from jsonString or from
 * the last save, and passes it through Round::FromJson and then InitDataBySavedObj on another
 * Round. The text describes the game both as a table snapshot and as a log of steps that has to
 * end at that snapshot, so many tests undo the restored steps and compare layouts. The rounds
 * share GameMgr's current round and the player loop, so the order of setup calls matters.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "cardgame/DataFormatError.h"
#include "cardgame/DataMgr.h"
#include "cardgame/spider/PlayDriver.h"
#include "cardgame/spider/Round.h"
#include "cardgame/spider/SpiderTestUtil.h"
#include "engine/core/PlayerLoop.h"
#include "shell/GameMgr.h"

using namespace CardGame;
using namespace CardGame::Spider;
using SpiderTest::Position;
using Status = Round::Status;
using json = nlohmann::ordered_json;

namespace {

// Undoes every step and checks the table is the deal again.
void ExpectUndoesBackToTheDeal(Round& r)
{
    // The loop relies on a successful Undo taking a step off userSteps. A failed ASSERT here
    // leaves this helper only; the calling test runs on.
    while (!r.userSteps().empty())
        ASSERT_TRUE(r.Undo());
    const Table dealt(r.defaultDatas(), r.gameMode());
    EXPECT_TRUE(r.table()->SameLayout(dealt));
    EXPECT_EQ(r.score(), 0);
}

// A deal played by the driver; in play (saving at every step) only when asked.
std::shared_ptr<Round> Played(int seed, GameMode mode, int steps, bool inPlay = true)
{
    auto r = SpiderTest::RoundFixture::Deal(seed, mode);
    // Has to happen before the driver plays, or its steps would be saved along the way. The round
    // itself stays alive through r; the reset just drops GameMgr's hold on it.
    if (!inPlay)
        GameMgr::S()->m_currentRound.reset();
    PlayDriver driver(*r, steps);
    driver.Play();
    return r;
}

} // namespace

class SavedGameTest : public SpiderTest::RoundFixture {};

TEST_F(SavedGameTest, AFreshDealSavesTheDealAndAnEmptyLog)
{
    auto r = Deal(9, GameMode::TwoSuit);
    // ordered_json keeps members in the order of the text, so the key list below also fixes the
    // order in which they are written. A plain nlohmann::json would sort them by name.
    const json saved = json::parse(r->jsonString());
    std::vector<std::string> keys;
    for (auto it = saved.begin(); it != saved.end(); ++it)
        keys.push_back(it.key());
    const std::vector<std::string> expected = {"m_gameMode", "m_defaultDatas", "m_timePassed", "m_moves",
                                               "m_scores", "m_status", "m_tableSnapshot", "m_userStepsSnapshot",
                                               "m_isDirty", "m_isDie", "m_userExtraData"};
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(saved["m_gameMode"], 1);
    EXPECT_EQ(saved["m_defaultDatas"].get<std::vector<int>>(),
              std::vector<int>(r->defaultDatas().begin(), r->defaultDatas().end()));
    EXPECT_EQ(saved["m_moves"], 0);
    EXPECT_EQ(saved["m_status"], 1);
    EXPECT_EQ(saved["m_userStepsSnapshot"], "[]");
    EXPECT_EQ(saved["m_tableSnapshot"], r->table()->Serialize());
    EXPECT_EQ(saved["m_userExtraData"], "");

    Round resumed;
    resumed.InitDataBySavedObj(*Round::FromJson(r->jsonString()));
    EXPECT_EQ(resumed.table()->Serialize(), r->table()->Serialize());
    EXPECT_EQ(resumed.gameMode(), GameMode::TwoSuit);
    EXPECT_FALSE(resumed.Undo());
}

TEST_F(SavedGameTest, AfterAMoveTheLogHoldsItAndResumeUndoesToTheDeal)
{
    auto r = Deal(9);
    auto hint = r->HintMoves().at(0);
    ASSERT_EQ(hint->solutionType, UserSolutionType::MoveCards);
    r->OnDragEnd(hint);
    // Two parses are needed: the outer one reads the save, the inner one reads the log, which is
    // itself JSON packed into a string.
    const json log = json::parse(json::parse(SavedText())["m_userStepsSnapshot"].get<std::string>());
    ASSERT_EQ(log.size(), 1u);
    EXPECT_TRUE(log[0].contains("1"));

    Round resumed;
    resumed.InitDataBySavedObj(*Round::FromJson(SavedText()));
    EXPECT_EQ(resumed.table()->Serialize(), r->table()->Serialize());
    ExpectUndoesBackToTheDeal(resumed);
}

TEST_F(SavedGameTest, ResumeKeepsScoreMovesAndTimeAndTheClockGoesOn)
{
    auto r = Played(21, GameMode::OneSuit, 40);
    // 12 ticks of 0.25 make 3 seconds. A quarter is exact in binary, so no rounding error can
    // leave the clock at 2.
    engine::PlayerLoop::Run(12, 0.25);
    ASSERT_EQ(r->timePassed(), 3);
    const std::string text = r->jsonString();
    Round resumed;
    resumed.InitDataBySavedObj(*Round::FromJson(text));
    EXPECT_EQ(resumed.score(), r->score());
    EXPECT_EQ(resumed.moves(), r->moves());
    EXPECT_EQ(resumed.timePassed(), 3);
    EXPECT_EQ(resumed.isDirty(), r->isDirty());
    EXPECT_EQ(resumed.status(), r->status());
    EXPECT_EQ(resumed.userSteps().size(), r->userSteps().size());
    // Four more ticks add one second, 3 to 4. The test starts no clock, so loading alone must
    // leave the resumed round attached to the loop.
    engine::PlayerLoop::Run(4, 0.25);
    EXPECT_EQ(resumed.timePassed(), 4);
}

TEST_F(SavedGameTest, ThreeHundredDriverStepsResumeAndUndoOneByOneToTheDeal)
{
    for (auto mode : {GameMode::OneSuit, GameMode::FourSuit}) {
        SCOPED_TRACE(static_cast<int>(mode));
        auto r = Played(3, mode, 300, false);
        Round resumed;
        resumed.InitDataBySavedObj(*Round::FromJson(r->jsonString()));
        EXPECT_EQ(resumed.table()->Serialize(), r->table()->Serialize());
        EXPECT_EQ(resumed.jsonString(), r->jsonString());
        // Undo side by side: the restored steps undo exactly like the ones that were played.
        while (!r->userSteps().empty()) {
            ASSERT_TRUE(r->Undo());
            ASSERT_TRUE(resumed.Undo());
            ASSERT_EQ(resumed.table()->Serialize(), r->table()->Serialize());
            ASSERT_EQ(resumed.score(), r->score());
        }
        // The loop above ends when r has no steps left. The helper takes back any that the resumed
        // round still has, then compares layout and score with the deal.
        ExpectUndoesBackToTheDeal(resumed);
    }
}

TEST_F(SavedGameTest, ARestoredWandStepUndoesWithoutItsCards)
{
    auto r = Deal(14, GameMode::ThreeSuit);
    const std::string before = r->table()->Serialize();
    // CanMagic lifts the cards into the animation area and UseMagicTest completes the wand, so
    // they go in this order. The save that contains the wand step is written only after the second
    // call.
    ASSERT_NE(r->CanMagic(), nullptr);
    ASSERT_NE(r->UseMagicTest(), nullptr);
    Round resumed;
    resumed.InitDataBySavedObj(*Round::FromJson(SavedText()));
    EXPECT_EQ(resumed.score(), 120);
    ASSERT_TRUE(resumed.Undo());
    EXPECT_EQ(resumed.table()->Serialize(), before);
    EXPECT_EQ(resumed.score(), 0);
}

TEST_F(SavedGameTest, AutoCompletingAndWonGamesKeepTheirSavedStatus)
{
    Position pos;
    // Seven cards and six make one run of 13, twice over. That puts 26 cards on the table and
    // leaves the other 78, six full runs, as collected.
    pos.Column(0, "KS QS JS TS 9S 8S 7S").Column(1, "6S 5S 4S 3S 2S AS");
    pos.Column(2, "KS QS JS TS 9S 8S 7S").Column(3, "6S 5S 4S 3S 2S AS").CollectRest();
    auto r = pos.MakeRound();
    ASSERT_TRUE(r->AutoComplete());
    // Each automatic step needs a CheckCollect after it: the step joins 6 to Ace to the 7, and the
    // check takes the full run away. One run remains after this pair, so the status is not yet
    // Win.
    ASSERT_TRUE(r->DoAutoCompleteStep());
    ASSERT_NE(r->CheckCollect(), nullptr);
    ASSERT_EQ(r->status(), Status::Autocompleting);
    {
        Round resumed;
        resumed.InitDataBySavedObj(*Round::FromJson(SavedText()));
        EXPECT_EQ(resumed.status(), Status::Autocompleting);
        // The table continues it to the end.
        ASSERT_TRUE(resumed.DoAutoCompleteStep());
        ASSERT_NE(resumed.CheckCollect(), nullptr);
        EXPECT_EQ(resumed.status(), Status::Win);
    }
    ASSERT_TRUE(r->DoAutoCompleteStep());
    ASSERT_NE(r->CheckCollect(), nullptr);
    ASSERT_EQ(r->status(), Status::Win);
    Round resumed;
    resumed.InitDataBySavedObj(*Round::FromJson(SavedText()));
    EXPECT_EQ(resumed.status(), Status::Win);
    EXPECT_EQ(resumed.score(), r->score());
}

TEST_F(SavedGameTest, ADamagedSaveIsRefusedAndLeavesTheRoundAsItWas)
{
    auto source = Played(5, GameMode::TwoSuit, 60);
    const json good = json::parse(source->jsonString());
    const std::string log = good["m_userStepsSnapshot"];
    const json steps = json::parse(log);
    ASSERT_GE(steps.size(), 3u);

    using Edit = std::function<void(json&)>;
    // Key and value are captured by copy because the returned edit runs later, when the arguments
    // of this call are gone.
    auto set = [](const char* key, json v) -> Edit { return [=](json& j) { j[key] = v; }; };
    auto editLog = [](std::function<void(json&)> f) -> Edit {
        return [=](json& j) {
            json l = json::parse(j["m_userStepsSnapshot"].get<std::string>());
            f(l);
            j["m_userStepsSnapshot"] = l.dump();
        };
    };
    // Walks to the numbers of the first transfer: first step, type 1, first operation, which is a
    // group under key 0, then that group's first entry under key 3. The explicit json& return
    // matters, since edits to a copy would leave the log unchanged.
    auto firstTransfer = [](json& l) -> json& { return l[0]["1"]["o"][0]["0"][0]["3"]; };
    // The group of the first step that moves one card between two columns, and that transfer's numbers.
    auto oneCardMove = [](json& l) -> json& {
        for (auto& step : l) {
            json& group = step["1"]["o"][0]["0"];
            const json& t = group[0]["3"];
            // The numbers are source region and index, target region and index, length, source
            // position and target position. Region 0 is the columns, so this accepts one card
            // going from column to column. is_array is tested first because a group may open with
            // another kind of operation, where key 3 reads as null.
            if (step["1"]["t"] == 0 && t.is_array() && t[0] == 0 && t[2] == 0 && t[4] == 1)
                return group;
        }
        throw std::logic_error("the played game has no one-card move");
    };
    const std::string dealtSnapshot = Table(source->defaultDatas(), GameMode::TwoSuit).Serialize();
    // The count stays at 104 while one card appears twice and another is gone, so a check of the
    // length alone would not notice.
    std::vector<uint8_t> doubled = source->defaultDatas();
    doubled[1] = doubled[0];

    const std::vector<std::pair<const char*, Edit>> cases = {
        {"missing member", [](json& j) { j.erase("m_status"); }},
        {"mode 4", set("m_gameMode", 4)},
        {"mode -1", set("m_gameMode", -1)},
        {"mode as text", set("m_gameMode", "1")},
        {"status 6", set("m_status", 6)},
        {"deal with a card twice", set("m_defaultDatas", doubled)},
        {"deal of 103", [](json& j) { j["m_defaultDatas"].erase(j["m_defaultDatas"].size() - 1); }},
        {"deal with 104", [](json& j) { j["m_defaultDatas"][0] = 104; }},
        {"negative time", set("m_timePassed", -1.0)},
        {"time too large", set("m_timePassed", 1e30)},
        {"moves too large", set("m_moves", 1e10)},
        {"moves as float", set("m_moves", 1.5)},
        {"dirty as number", set("m_isDirty", 1)},
        {"extra data not text", set("m_userExtraData", json::object())},
        {"truncated snapshot",
         [](json& j) { j["m_tableSnapshot"] = j["m_tableSnapshot"].get<std::string>().substr(0, 50); }},
        {"a 24th pile", [](json& j) { j["m_tableSnapshot"] = j["m_tableSnapshot"].get<std::string>() + "/"; }},
        {"log not JSON", set("m_userStepsSnapshot", "[{")},
        {"log step type 0", editLog([](json& l) { l[0] = {{"0", l[0]["1"]}}; })},
        {"log step type 9", editLog([](json& l) { l[0] = {{"9", l[0]["1"]}}; })},
        {"log operation code 7", editLog([](json& l) { l[0]["1"]["o"][0]["0"].push_back({{"7", 0}}); })},
        {"transfer off by one", editLog([&](json& l) { firstTransfer(l)[5] = firstTransfer(l)[5].get<int>() + 1; })},
        {"transfer too long", editLog([&](json& l) { firstTransfer(l)[4] = 30; })},
        {"newest step missing", editLog([](json& l) { l.erase(l.size() - 1); })},
        {"a step twice", editLog([](json& l) { l.push_back(l[l.size() - 1]); })},
        {"snapshot of another position", set("m_tableSnapshot", dealtSnapshot)},
        {"status Win with cards on the table", set("m_status", 5)},
        {"status Autocompleting with cards face down", set("m_status", 3)},
        // A wand move leaves its card's pile behind: between two columns the card would sit in a pile it
        // does not name.
        {"a wand move between two columns", editLog([&](json& l) {
             json& group = oneCardMove(l);
             // The numbers stay the same and just the operation code goes from 3 to 8, so the
             // refusal has to come from the kind of move.
             group[0] = {{"8", group[0]["3"]}};
         })},
        {"a wand move in a player's move", editLog([&](json& l) {
             json& group = oneCardMove(l);
             // A copy, not a reference, because group[0] is overwritten before t is read for the
             // last time.
             const json t = group[0]["3"];
             const int air = static_cast<int>(SpiderRegion::Type::Animation);
             // First half: one card from its column to position 0 of the animation area. The
             // transfer inserted after it brings the card down, so both together link the same two
             // places as the move they replace.
             group[0] = {{"8", {0, t[1], air, 0, 1, t[5], 0}}};
             group.insert(group.begin() + 1, json{{"3", {air, 0, 0, t[3], 1, 0, t[6]}}});
         })},
    };
    for (const auto& [name, edit] : cases) {
        SCOPED_TRACE(name);
        json bad = good;
        edit(bad);
        // Seed and mode differ from the source's, so a load that stopped halfway would show in the
        // text. Each case gets a new round and cannot affect the next.
        auto target = Played(8, GameMode::FourSuit, 25, false);
        const std::string before = target->jsonString();
        const int time = target->timePassed();
        EXPECT_THROW(target->InitDataBySavedObj(*Round::FromJson(bad.dump())), DataFormatError);
        // A refused load may not have touched the round, so the checks have to be finished before
        // the first member is changed.
        EXPECT_EQ(target->jsonString(), before);
        engine::PlayerLoop::Run(4, 0.25);
        EXPECT_EQ(target->timePassed(), time + 1) << "the clock is still the round's own";
    }
    for (const char* text : {"", "[]", "{", "null", "{\"m_gameMode\":0}"})
        EXPECT_THROW(Round::FromJson(text), DataFormatError) << text;
}

TEST_F(SavedGameTest, WithoutAStepLogTheUndoStackStartsEmptyAndWithoutExtraDataSoDoesTheObject)
{
    auto r = Played(21, GameMode::TwoSuit, 30);
    r->SetUserExtraInfo("game_id", "7");
    const json saved = json::parse(r->jsonString());
    ASSERT_FALSE(r->userSteps().empty());
    {
        json noLog = saved;
        // The log is optional: table, score and move count come from members of their own, and
        // what is lost is the way back.
        noLog.erase("m_userStepsSnapshot");
        Round resumed;
        resumed.InitDataBySavedObj(*Round::FromJson(noLog.dump()));
        EXPECT_TRUE(resumed.table()->SameLayout(*r->table()));
        EXPECT_TRUE(resumed.userSteps().empty());
        EXPECT_FALSE(resumed.Undo());
        EXPECT_EQ(resumed.score(), r->score());
        EXPECT_EQ(resumed.moves(), r->moves());
        EXPECT_EQ(resumed.GetUserExtraInfo("game_id"), "7");
        // Saved again with its empty log, it resumes again.
        Round again;
        again.InitDataBySavedObj(*Round::FromJson(resumed.jsonString()));
        EXPECT_TRUE(again.table()->SameLayout(*r->table()));
        // Played on, its log starts at the resumed position, not at the deal; that save resumes too, and
        // its undo stops where the log begins.
        PlayDriver(resumed, 4).Play();
        ASSERT_FALSE(resumed.userSteps().empty());
        Round later;
        later.InitDataBySavedObj(*Round::FromJson(resumed.jsonString()));
        EXPECT_EQ(later.jsonString(), resumed.jsonString());
        while (later.Undo()) {
        }
        EXPECT_TRUE(later.table()->SameLayout(*r->table()));
    }
    {
        json noExtra = saved;
        noExtra.erase("m_userExtraData");
        Round resumed;
        resumed.InitDataBySavedObj(*Round::FromJson(noExtra.dump()));
        EXPECT_EQ(resumed.userSteps().size(), r->userSteps().size());
        EXPECT_EQ(resumed.GetUserExtraInfo("game_id"), std::nullopt);
        resumed.SetUserExtraInfo("stage_id", "3");
        // Extra data is also JSON kept as text. Just stage_id appears, so the missing member was
        // resumed as an empty set.
        EXPECT_EQ(json::parse(resumed.jsonString())["m_userExtraData"], R"({"stage_id":"3"})");
    }
}

TEST_F(SavedGameTest, ALogWithoutItsOldestStepsResumesAndUndoesToWhereItBegins)
{
    auto r = Played(5, GameMode::TwoSuit, 60);
    json saved = json::parse(r->jsonString());
    json log = json::parse(saved["m_userStepsSnapshot"].get<std::string>());
    ASSERT_GE(log.size(), 3u);
    // A log without its oldest step is accepted, while the damaged saves above include one without
    // its newest step. The log must end at the snapshot, but it may begin at a later position than
    // the deal.
    log.erase(0);
    saved["m_userStepsSnapshot"] = log.dump();
    Round resumed;
    resumed.InitDataBySavedObj(*Round::FromJson(saved.dump()));
    EXPECT_TRUE(resumed.table()->SameLayout(*r->table()));
    EXPECT_EQ(resumed.userSteps().size(), log.size());
    // Undone to its start it stands one step after the deal: the deal's own layout is out of reach.
    while (resumed.Undo()) {
    }
    EXPECT_FALSE(resumed.table()->SameLayout(Table(r->defaultDatas(), GameMode::TwoSuit)));
    EXPECT_TRUE(resumed.table()->CardsKnowTheirPiles());
}

TEST_F(SavedGameTest, AWandThatCompletesARunResumesAndEveryCardIsInItsPile)
{
    // The wand's last card, the Ace of Diamonds, covers a frozen King-to-Ace run: once it is gone the run
    // moves again and the collect check collects it into the wand's step.
    Position pos(GameMode::FourSuit);
    // Column 0 holds the diamonds from King to 2 and column 9 ends with their Ace. The wand takes
    // these 13 cards, which leaves the 13 spades of column 9 as a complete run.
    pos.Column(0, "KD QD JD TD 9D 8D 7D 6D 5D 4D 3D 2D")
        .Column(9, ".KS .QS .JS .TS .9S .8S .7S .6S .5S .4S .3S .2S .AS AD")
        .RestFaceDownInStock();
    auto r = pos.MakeRound();
    const std::string before = r->table()->Serialize();
    ASSERT_NE(r->CanMagic(), nullptr);
    ASSERT_NE(r->UseMagicTest(), nullptr);
    ASSERT_NE(r->CheckCollect(), nullptr);
    // The wand's step takes on the type Collect once the run has joined it, so the single Undo
    // below takes back both.
    ASSERT_EQ(static_cast<UserStep&>(*r->userSteps().back()).solutionType, UserSolutionType::Collect);

    Round resumed;
    resumed.InitDataBySavedObj(*Round::FromJson(SavedText()));
    EXPECT_TRUE(resumed.table()->SameLayout(*r->table()));
    for (Card& c : resumed.table()->cards)
        EXPECT_TRUE(c.pile && c.pile->Find(&c) != c.pile->cards.end()) << "card " << c.cardID;
    ASSERT_TRUE(resumed.Undo());
    EXPECT_EQ(resumed.table()->Serialize(), before);
    EXPECT_EQ(resumed.score(), 0);
}

TEST_F(SavedGameTest, NoSaveIsWrittenWhileTheWandsCardsAreInFlight)
{
    auto r = Deal(4, GameMode::OneSuit);
    // Clears what was saved up to here, so Saved() below tells only of saves made from this point
    // on.
    ForgetSave();
    ASSERT_NE(r->CanMagic(), nullptr);
    ASSERT_FALSE(r->table()->animationArea.pile->cards.empty());
    // A save asked from elsewhere (pause, quit) while the wand flies must not write a table with cards
    // outside its 23 piles.
    GameMgr::S()->SaveGame();
    EXPECT_FALSE(Saved());
    ASSERT_NE(r->UseMagicTest(), nullptr);
    ASSERT_TRUE(Saved());
    Round resumed;
    resumed.InitDataBySavedObj(*Round::FromJson(SavedText()));
    EXPECT_TRUE(resumed.table()->SameLayout(*r->table()));
}
