#pragma once
// Game statistics per suit mode (0 one suit .. 3 four suits): the last game, today's and all time's
// totals and bests, each stored as one comma-separated list ("Record_" keys).
#include <array>
#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "foundation/data/DataMgr.h"

class Record : public DataMgr::GameData {
public:
    static constexpr const char* kPrefix = "Record_";
    static constexpr int kSuitModes = 4;
    // Moves and times of INT_MAX mean "none yet".
    static constexpr int kNone = INT_MAX;

    // The last game of a suit mode.
    // The constructors are defined out of line: a nested class's implicit one, with member
    // initialisers, does not count as usable inside the enclosing class, so optional<>::emplace()
    // of it fails on some compilers.
    class RoundRecord {
    public:
        RoundRecord();
        int score = 0;
        bool scoreNew = false;
        int moves = kNone;
        bool movesNew = false;
        int time = kNone;
        bool timeNew = false;

        // score, scoreNew, moves, movesNew, time, timeNew.
        std::vector<std::string> SaveToStringList() const;
        // Six integers, else the entry stays as it is.
        void LoadFromStringList(const std::vector<std::string>& list);
        void Clear() { *this = RoundRecord(); }
    };

    // A day's or all time's statistics of a suit mode.
    class TotalRecord {
    public:
        TotalRecord();
        int score = 0;
        int moves = kNone;
        int time = kNone;
        // In memory only: the last added game set a new best.
        bool scoreNew = false;
        bool movesNew = false;
        bool timeNew = false;
        int winCount = 0;
        int playCount = 0;
        int totalTime = 0;

        // score, moves, time, winCount, playCount, totalTime.
        std::vector<std::string> SaveToStringList() const;
        void LoadFromStringList(const std::vector<std::string>& list);
        void Clear() { *this = TotalRecord(); }
    };

    // Loaded from the store on first use, then kept. A suit outside 0..3 raises std::out_of_range.
    RoundRecord& GetRoundRecord(int suit);
    TotalRecord& GetTotalRecord(bool isHistory, int suit);

    // Every won game and every given-up game that had moves.
    void AddNewRecord(bool aIsWin, int suit, int score, int moves, int time);
    // The statistics dialog's reset: all twelve lists and lastRound.
    void Reset();

    int lastRound() const;
    void set_lastRound(int v);

    // Today's lists go; the all-time ones stay.
    void OnNewDay() override;

private:
    static std::string RoundKey(int suit);
    static std::string DailyKey(int suit);
    static std::string HistoryKey(int suit);
    static void CheckSuit(int suit);

    std::array<std::optional<RoundRecord>, kSuitModes> m_roundRecord;
    std::array<std::optional<TotalRecord>, kSuitModes> m_dailyRecord;
    std::array<std::optional<TotalRecord>, kSuitModes> m_historyRecord;
};
