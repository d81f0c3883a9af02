#pragma once
// The adaptive difficulty model: explicit difficulties (named steps unlocked by a progress bar, each
// with a current level) over implicit difficulties (numbered deal classes), read from the tables
// "ExplicitDifficulty" and "ImplicitDifficulty" of bundle "datas/game" and kept until DataMgr::Reset.
#include <string>
#include <string_view>
#include <vector>

#include "foundation/data/DataMgr.h"

class Difficulty : public DataMgr::GameData {
public:
    static constexpr const char* kPrefix = "Difficulty_";

    // One row of "ExplicitDifficulty". Its progress and level live in the store under its index.
    class ExplicitDifficulty {
    public:
        int index = 0;
        std::string name;
        // Percent of progress added by a win after a loss, by a win after a win, and at the start.
        int winExp = 0;
        int combExp = 0;
        int defaultExp = 0;
        int startLevel = 0;
        // Level i plays implicit difficulty allImplicitDifficultyIds[i].
        std::vector<int> allImplicitDifficultyIds;
        // Drawn from by weight once the top level is reached.
        std::vector<int> randomImplicitDifficultyIds;
        std::vector<int> randomImplicitDifficultyWeights;
        // Progress the last win added (in memory).
        float increasedProgress = 0;

        int count() const { return static_cast<int>(allImplicitDifficultyIds.size()); }

        // 0..1.
        float progress() const;
        void set_progress(float v);
        // Reads are capped at count - 1.
        int level() const;
        void set_level(int v);
        bool lastDealIsWin() const;
        void set_lastDealIsWin(bool v);
        void set_nextDealUseRandom(bool v);

        void Win(bool tooDifficult);
        void Lose();

    private:
        std::string Key(const char* name) const;
    };

    // One row of "ImplicitDifficulty".
    class ImplicitDifficulty {
    public:
        int id = 0;
        int level = 0;
        int subIndex = 0;
        int gameModeIndex = 0;
        int winDealProbs = 0;
    };

    // In table order; empty when the table is missing or not an array.
    std::vector<ExplicitDifficulty>& explicitDifficulties();
    std::vector<ImplicitDifficulty>& implicitDifficulties();

    // The first difficulty still unlocking, or the one the last win just unlocked; null when none.
    ExplicitDifficulty* GetUnlockingExplicitDifficulty();

    // The table texts (JSON arrays of row objects); empty for a text that is not an array.
    static std::vector<ExplicitDifficulty> ParseExplicitDifficulties(std::string_view text);
    static std::vector<ImplicitDifficulty> ParseImplicitDifficulties(std::string_view text);

private:
    std::vector<ExplicitDifficulty> m_explicitDifficulties;
    std::vector<ImplicitDifficulty> m_implicitDifficulties;
    bool m_explicitLoaded = false;
    bool m_implicitLoaded = false;
};
