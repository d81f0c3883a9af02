#pragma once
// The game manager: the one owner of the Spider round in play. It chooses every new deal (graded
// deals from the built-in seed lists, the day's challenge, a restart of the same deal), starts it on
// the table, saves it after the player's moves and resumes it on the next start, books a given-up or
// won round with every side effect, ticks the data, task and banner services once a frame, hands the
// back key to the native layer and reacts when the application goes to the background and comes back.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cardgame/SpiderGameMode.h"
#include "engine/core/Object.h"
#include "foundation/core/TMonoSingleton.h"

namespace CardGame::Spider {
class Round;
class SpiderTableCanvas;
}  // namespace CardGame::Spider

class GameMgr : public Tessel::TMonoSingleton<GameMgr> {
public:
    static constexpr const char* kStorgePrefix = "GameMgr";
    // A give-up or loss after this many seconds of play shows the give-up interstitial.
    static constexpr int kGiveupAdSeconds = 60;
    static constexpr int kGiveupAdId = 8;
    static constexpr float kAdLoadingDuration = 0.3f;

    GameMgr() = default;

    // "GameMgr_" + name: the manager's preference keys.
    static std::string Key(const std::string& name);

    CardGame::Spider::Round* playingRound() const { return m_currentRound.get(); }
    bool isResumedRound() const { return m_isResumedRound; }
    // The deal's label on the tool bar; empty until the first deal of the process.
    const std::string& GameID() const { return m_gameID; }
    // The suit mode of the settings.
    CardGame::Spider::GameMode gameMode() const;

    // The next graded deal by the wins in the current suit mode.
    CardGame::Spider::Round* StartGradedGame();
    // The deal of the challenge being played, always one suit.
    CardGame::Spider::Round* StartChallengeGame();
    // The round in play (or the saved one) dealt again from its start; null, starting nothing, without one.
    CardGame::Spider::Round* RestartRandomGame();
    CardGame::Spider::Round* RestartChallengeGame();
    // Gives up the round in play and starts a 104-byte deal, or a random deal without one.
    CardGame::Spider::Round* StartGame(const std::optional<std::vector<uint8_t>>& datas,
                                       CardGame::Spider::GameMode gameMode, const std::string& fileName, int gameId);
    // The round saved under "GameMgr_Save", bound to the table. An unreadable save is logged and
    // cleared, and a graded deal starts instead.
    CardGame::Spider::Round* ResumeGame();
    // The saved round as a bare record (no table); null when nothing (readable) is saved.
    std::shared_ptr<CardGame::Spider::Round> GetSavedGameInfo();

    // Stores the round in play under "GameMgr_Save"; nothing without a round or while the wand's
    // cards fly. It reaches the disk with the store's next flush.
    void SaveGame();
    // The round's clock runs between moves: a round the player has begun is saved again with its time
    // (the page going, the app paused or quitting), so the clock never goes back.
    void SaveClock();
    // The store holds a save, readable or not: resuming one that is not says so and drops it.
    bool HasSave() const;
    void ClearSave();

    // Ends the round in play (or the saved one) as not won.
    void Giveup();
    // Books the round in play as won.
    void Win();
    // Every pass through the loading scene: fresh records, UI, banners and tasks. The save stays.
    void ResetGame();
    // The player came back to the application.
    void SystemComeBack();
    void DayCountLevelStart(int count);
    void DayCountLevelPassed(int count);

    void Update() override;
    void OnApplicationPause(bool pauseStatus) override;
    void OnApplicationQuit() override;

    bool needReloadTheme = true;
    // The table of scene "game"; every round started or resumed is bound to it.
    engine::Ref<CardGame::Spider::SpiderTableCanvas> playingTableUI;
    // The round in play, or null.
    std::shared_ptr<CardGame::Spider::Round> m_currentRound;
    // Seconds since 1970 (UTC) of the last trip to the background; 0 before the first.
    double m_lastPausedSecs = 0;
    bool m_isResumedRound = false;
    std::string m_gameID;
    // Set by the menu's New Game and Restart just before they deal; cleared by the give-up they cause.
    bool m_isNewGameOrRestart = false;

    // Tests watch the manager's interstitial requests: (ad id, loading duration, half screen).
    static inline std::function<void(int nADID, float loadingDuration, bool bHalfScreen)> s_interstitialSpyForTests;

private:
    // The saved text; throws DataFormatError for an empty one, which no save writes.
    static const std::string& SavedText(const std::string& text);
    void Bind(std::shared_ptr<CardGame::Spider::Round> round);
    CardGame::Spider::Round* Restart(bool keepRandomInfo);
    void BookGiveupAd();
    // The table holds the bound round while it is on screen, after the manager let go of it.
    std::shared_ptr<CardGame::Spider::Round> m_tableRound;
};
