#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cardgame/SpiderGameMode.h"
#include "cardgame/spider/ScoreRule.h"
#include "cardgame/spider/SpiderSolutions.h"
#include "cardgame/spider/Table.h"
#include "cardgame/spider/UserStep.h"

namespace CardGame::Spider {

// One Spider game: deal, table, undo stack, status, moves, score and clock. The rule authority between the
// table view (which turns touches into these calls) and the game manager (which creates, saves and ends
// rounds). It saves through its RoundHost at the save points: a tap (even one that moves nothing), a landed drop,
// a stock deal, each collect and the end of the wand; never after an undo or an auto-complete step.
// The rules are in Round.cpp, the wand in RoundMagic.cpp, the saved game in RoundSave.cpp.
class Round {
public:
    enum class Status { Standby = 0, Playing = 1, Autocompletable = 2, Autocompleting = 3, Failed = 4, Win = 5 };

    // A bare round: no table, no clock. Use InitByDatas, InitByRandom or InitDataBySavedObj.
    Round();
    // Cancels the clock entry, so the timer never calls a destroyed round.
    ~Round();
    Round(const Round&) = delete;
    Round& operator=(const Round&) = delete;

    // Starts a game from a 104-byte deal (a permutation of the card ids; DataFormatError otherwise).
    void InitByDatas(std::vector<uint8_t> deal, GameMode mode);
    void InitByRandom(GameMode mode);

    // Player actions. Taps, stock deals and undo are refused (nullptr/false) in Standby, Autocompleting
    // and Win. While the wand's cards are in flight (CanMagic until UseMagicTest) the round takes no tap,
    // drop, stock deal, undo, collect or auto-complete step. A tap returns its step; a NoSolution step tells
    // the view to shake the card.
    std::shared_ptr<UserStep> OnCardClick(Card* card);
    // The candidate drops of the card's run; empty when refused.
    std::vector<std::shared_ptr<UserStep>> OnDrag(Card* card);
    // Applies the drop the view chose.
    std::shared_ptr<UserStep> OnDragEnd(std::shared_ptr<UserStep> step);
    std::shared_ptr<UserStep> OnPileClick();
    // After every move and deal: moves a completed run to the collection as part of the newest step.
    // Returns a step holding the collect group(s), or nullptr when nothing was collected.
    std::shared_ptr<UserStep> CheckCollect();
    bool Undo();
    bool AutoComplete();
    bool DoAutoCompleteStep();
    // The hint list; when no move exists, a Draw or EmptyPile advice (steps without operations).
    std::vector<std::shared_ptr<UserStep>> HintMoves();
    // The wand: pulls one complete suit into the animation pile and returns its King; nullptr when no
    // suit can be pulled or a wand is still in flight.
    Card* CanMagic();
    // Ends the wand in flight: its cards go to a collection pile and the columns are repaired. Acts only
    // when the newest step is that wand step; nullptr otherwise.
    std::shared_ptr<UserStep> UseMagicTest();
    bool ShowWinAnimation();
    bool EndWinAnimation();
    void Stop();
    void Pause() { m_isPausing = true; }
    void Resume() { m_isPausing = false; }
    // Developer test: every card into the collection, status Win.
    void Victory();
    void RefreshStatus(bool isUndo);

    // The saved-game text (writes the table snapshot and step log first).
    std::string jsonString();
    // A bare round holding the eleven saved members; DataFormatError when the text is not a saved game
    // (wrong types, mode outside 0..3, status outside 0..5, deal not a permutation, a member missing other
    // than the step log or the extra data, which then read as none).
    static std::unique_ptr<Round> FromJson(const std::string& text);
    // Continues the saved round. Everything is checked before anything changes: the snapshot, the log (its
    // wand moves only in wand steps, undoing all of it leads back to the deal and replaying it to the
    // snapshot), every card in the pile it names, and a status the table can be in (Win only with all cards
    // collected). On any fault: DataFormatError, this round unchanged.
    void InitDataBySavedObj(const Round& saved);
    // Free-form text values kept with the round for its owner; nullopt stores null.
    void SetUserExtraInfo(const std::string& key, const std::optional<std::string>& value);
    std::optional<std::string> GetUserExtraInfo(const std::string& key);

    GameMode gameMode() const { return m_gameMode; }
    const std::vector<uint8_t>& defaultDatas() const { return m_defaultDatas; }
    int timePassed() const;
    int moves() const { return m_moves; }
    int score() const { return m_scores; }
    Status status() const { return m_status; }
    bool isDirty() const { return m_isDirty; }
    bool isDie() const { return m_isDie; }
    bool isPausing() const { return m_isPausing; }
    Table* table() const { return m_table.get(); }
    // Newest last.
    const std::vector<std::shared_ptr<SpiderStep>>& userSteps() const { return m_userSteps; }

private:
    bool Refused() const;
    bool WandInFlight() const;
    bool OwnsCard(const Card* card) const;
    void DoOneStep(SpiderStep& step, bool forward);
    int EarnedScore(const SpiderStep& step) const;
    std::shared_ptr<OperationGroup> CollectOnPile(Pile& pile, UserStep& step);
    void MarkFailedWhenStuck();
    std::shared_ptr<OperationGroup> RepairColumn(Pile& column);
    Pile* FirstEmptyCollectionPile();
    void StartClock();
    void CancelClock();
    void OnCountTime(float seconds);
    void Save();
    static int BlockingCount(const Table& table);
    static std::size_t CollectedCount(const Table& table);
    static void CheckStatusFits(Status status, const Table& table);
    nlohmann::ordered_json& ExtraInfo();

    // Saved members.
    GameMode m_gameMode = GameMode::OneSuit;
    std::vector<uint8_t> m_defaultDatas;
    float m_timePassed = 0;
    int m_moves = 0;
    int m_scores = 0;
    Status m_status = Status::Standby;
    std::string m_tableSnapshot;
    std::string m_userStepsSnapshot;
    bool m_isDirty = false;
    bool m_isDie = false;
    std::string m_userExtraData;

    std::unique_ptr<Table> m_table;
    std::vector<std::shared_ptr<SpiderStep>> m_userSteps;
    std::optional<nlohmann::ordered_json> m_userExtraInfo;
    SpiderSolutions m_solutions;
    const ScoreRule* m_scoreRule = &ScoreRule::StandardSingleSuit();
    int m_countTimerID = -1;
    bool m_isPausing = false;
};

} // namespace CardGame::Spider
