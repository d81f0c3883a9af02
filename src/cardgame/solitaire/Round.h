#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cardgame/solitaire/ComSolution.h"
#include "cardgame/solitaire/GameMode.h"
#include "cardgame/solitaire/HintSolution.h"
#include "cardgame/solitaire/MagicSolution.h"
#include "cardgame/solitaire/ScoreRule.h"
#include "cardgame/solitaire/ShuffleSolution.h"
#include "cardgame/solitaire/Table.h"
#include "cardgame/solitaire/UserAutomaticSolution.h"
#include "cardgame/solitaire/UserManualSolution.h"
#include "cardgame/solitaire/UserStep.h"
#include "cardgame/solitaire/WinAnimationSolution.h"

namespace CardGame::Solitaire {

// One Klondike game: table, draw mode, undo stack, status, moves, score and clock. The only door through
// which a view changes the table. After every change it decides whether the game is won, lost, finishable
// automatically or still in play, and keeps the next steps for hints and the auto-complete. A Klondike game
// is never saved: it ends with its process.
class Round {
public:
    enum class Status { Standby = 0, Playing = 1, Autocompletable = 2, Autocompleting = 3, Failed = 4, Win = 5 };

    // A bare round: no table, no clock, Standby. Use InitByDatas or InitByRandom.
    Round();
    // Cancels the clock entry, so the timer never calls a destroyed round.
    ~Round();
    Round(const Round&) = delete;
    Round& operator=(const Round&) = delete;

    // Starts a game from a 52-byte deal (the card indexes, each once; DataFormatError otherwise, and the
    // round is unchanged).
    void InitByDatas(std::vector<uint8_t> deal, GameMode mode);
    void InitByRandom(GameMode mode);
    // The reproducible deal of a seed, ordered as the Spider's seeded deals are.
    static std::vector<uint8_t> DealFromSeed(int32_t seed);

    // Player actions. They are refused (nullptr/false, nothing changes) in Standby, Autocompleting and Win,
    // before a start, and for a card or pile of another table. Failed refuses nothing.
    //
    // The step of a tap: applied unless it is a NoSolution step (the view shakes the card); nullptr when the
    // tap means nothing.
    std::shared_ptr<UserStep> CardClicked(Card* card);
    // Only the empty stock with cards in the waste does something: the recycle. True when applied.
    bool PileClicked(Pile* pile);
    bool GetCardCanBeOperatedManually(const Card* card) const;
    // Every legal drop of a drag of the card, in any status; empty for a card of no started table of ours.
    std::vector<std::shared_ptr<UserStep>> GetCardManualSolutions(Card* card);
    // Applies a chosen step (a drop) in any status. Refuses a null step, a NoSolution or win-show step and a
    // step built on another table; true when applied.
    bool ApplyStep(std::shared_ptr<SolitaireStep> step);
    bool Undo();
    bool Magic();
    bool Shuffle();
    // Autocompletable becomes Autocompleting.
    bool AutoComplete();
    // Plays the first step of the last search; false when it found none. The view calls it while
    // Autocompleting.
    bool DoAutoCompleteStep();
    // The win show, only in Win: lays the foundations into the animation pile (refused unless they hold all
    // 52 cards), and gathers every card into the stock. Neither is kept for undo, counted or scored.
    bool ShowWinAnimation();
    bool EndWinAnimation();
    // Standby, and the clock stops.
    void Stop();
    // The status decision after every applied or undone step.
    void RefreshStatus();
    // Applies (forward) or reverts the step, counts a move and adds or takes off its points. The score is
    // never clamped.
    void DoOneStep(SolitaireStep& step, bool forward);
    // Developer test: every card face up on the foundation of its suit, Win, with made-up time, moves and score.
    void TestWinDirectly();

    GameMode gameMode() const { return m_gameMode; }
    const std::vector<uint8_t>& defaultDatas() const { return m_defaultDatas; }
    float timePassed() const { return m_timePassed; }
    int moves() const { return m_moves; }
    int score() const { return m_scores; }
    int noSolutionSteps() const { return m_noSolutionSteps; }
    bool isDirty() const { return m_isDirty; }
    Status status() const { return m_status; }
    Table* table() const { return m_table.get(); }
    // The newest applied step; nullptr when none.
    SolitaireStep* lastStep() const { return m_userSteps.empty() ? nullptr : m_userSteps.back().get(); }
    // Newest last.
    const std::vector<std::shared_ptr<SolitaireStep>>& userSteps() const { return m_userSteps; }
    // The steps a hint shows; null unless Playing or Autocompletable.
    const ComSolution::Steps* nextHintSteps() const;
    const ComSolution::Steps& nextAutoComSteps() const { return m_nextAutoComSteps; }
    const ScoreRule* scoreRule() const { return m_scoreRule; }
    // -1 when no clock entry is live.
    int countTimerID() const { return m_countTimerID; }

private:
    bool Refused() const;
    bool OwnsCard(const Card* card) const;
    bool OwnsPile(const Pile* pile) const;
    bool OwnsStep(const SolitaireStep& step) const;
    void Push(std::shared_ptr<SolitaireStep> step);
    void StartClock();
    void CancelClock();
    void OnCountTime(float seconds);

    GameMode m_gameMode = GameMode::Draw1Card;
    std::vector<uint8_t> m_defaultDatas;
    std::string m_tableSnapshot;      // no saved game: stays empty
    std::string m_userStepsSnapshot;  // no saved game: stays empty
    float m_timePassed = 0;
    int m_moves = 0;
    int m_scores = 0;
    int m_noSolutionSteps = 0;
    bool m_isDirty = false;
    Status m_status = Status::Standby;
    std::string m_userExtraData;  // no saved game: stays empty
    std::unique_ptr<Table> m_table;
    std::vector<std::shared_ptr<SolitaireStep>> m_userSteps;
    ComSolution::Steps m_nextAutoComSteps;
    ComSolution::Steps m_nextHintSteps;
    nlohmann::ordered_json m_userExtraInfo;  // no saved game: stays empty
    int m_countTimerID = -1;
    bool m_isPausing = false;  // declared for the view; the clock stops by the time scale and the statuses
    std::unique_ptr<UserAutomaticSolution> m_userAutomaticSolution;
    std::unique_ptr<UserManualSolution> m_userManualSolution;
    std::unique_ptr<HintSolution> m_hintSolution;
    std::unique_ptr<MagicSolution> m_magicSolution;
    std::unique_ptr<ShuffleSolution> m_shuffleSolution;
    std::unique_ptr<WinAnimationSolution> m_winAnimationSolution;
    const ScoreRule* m_scoreRule = nullptr;
};

} // namespace CardGame::Solitaire
