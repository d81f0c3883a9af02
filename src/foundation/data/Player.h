#pragma once
// The player's progress ("Player_" keys): coins, experience and the level the level table gives it,
// play and win counters, name, first-play markers, the wand flag and the analytics account id.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/data/DataMgr.h"

namespace engine {
class Sprite;
}

class Player : public DataMgr::GameData {
public:
    static constexpr const char* kPrefix = "Player_";

    // Loads the level table "LevelExp"; with a table, decides oldPlayerState once.
    Player();
    ~Player() override;

    int coins() const;
    void set_coins(int v);
    // A gain of coins; the balance stops at the int range instead of wrapping.
    void AddCoins(int n);
    std::string name() const;
    void set_name(const std::string& v);  // then DatasChangedMessage::RefreshName
    int totalExp() const;
    void set_totalExp(int v);
    int level() const;
    int totalPlayCount() const;
    void set_totalPlayCount(int v);
    int totalWinCount() const;
    void set_totalWinCount(int v);  // first the analytics super property "stage"
    int totalRandomPlayCount() const;
    void set_totalRandomPlayCount(int v);
    int totalRandomWinCount() const;
    void set_totalRandomWinCount(int v);
    void set_lastRandomDealIsWin(bool v);
    void set_lastDealIsWin(bool v);
    // The tool bar shows its magic-wand button.
    bool failedTimes() const;
    void set_failedTimes(bool v);
    int dailyPlayCount() const;
    void set_dailyPlayCount(int v);
    int dailyWinCount() const;
    void set_dailyWinCount(int v);
    // -1 undecided, 1 played before the first-play markers existed, 0 a new player.
    int oldPlayerState() const;
    void set_oldPlayerState(int v);
    bool isOldPlayer() const { return oldPlayerState() == 1; }
    int totalAllPlayCount() const;
    void set_totalAllPlayCount(int v);
    // Local timestamp of a new player's first start; a 32-bit value that wraps after 2038.
    int firstPlayTime() const;
    void set_firstPlayTime(int v);
    // Whole days since the first read (which stores today).
    int days() const;
    std::string account_id() const;
    void set_account_id(const std::string& v);

    // Coins credited by the last win that the result dialog has not counted up yet.
    int undisplayedCoins() const { return m_undisplayedCoins; }
    void set_undisplayedCoins(int v) { m_undisplayedCoins = v; }
    // Coin price of a wand use bought with coins, settled when the wand's animation ends.
    int useCoinMagic = 0;

    int GetLevelOfExp(int exp) const;
    int GetLevelNeededTotalExp(int level) const;
    int GetCurrentLevelExp(int totalExp) const;
    int GetNextLevelNeededExp(int totalExp) const;
    void SetTestLevel(int nLevel);

    // The pictures of a level's trophy, from bundle "leveltrophy"; null when it or the picture is missing.
    std::shared_ptr<engine::Sprite> GetTrophyIconByLevel(int nLevel) const;
    std::shared_ptr<engine::Sprite> GetTrophyBaseByLevel(int nLevel) const;
    std::shared_ptr<engine::Sprite> GetTrophyTitleByLevel(int nLevel) const;
    // Sprite names of a level's trophy in bundle "leveltrophy".
    static std::string TrophyIconName(int nLevel);
    static std::string TrophyBaseName(int nLevel);
    static std::string TrophyTitleName(int nLevel);
    static constexpr const char* kTrophyBundle = "leveltrophy";

    // Coins and level that a backup document holds; false when it holds no player.
    bool ParseBackedupData(const nlohmann::ordered_json& document, int& nCoins, int& nLevel) const;

    void LoadAccountId();
    void SetEpData(const std::string& id);
    void AccountIdCallback(const std::string& accountId);

    void OnNewDay() override;

    // The level table text: a JSON array of {"Exp": total experience} rows, ascending. False (and
    // an empty table) when the text is not an array.
    static bool ParseLevelTable(std::string_view text, std::vector<int>& table);
    // Replaces the table (tests and tools; the record loads its own).
    void SetLevelTable(std::vector<int> table);

private:
    std::vector<int> m_expToLevel;
    // Experience per level beyond the table; 0 when the table has fewer than two rows.
    int m_lastLevelUpExp = 0;
    int m_undisplayedCoins = 0;
};
