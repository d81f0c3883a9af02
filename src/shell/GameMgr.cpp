/*
 * Carries one deal from choice to end: it picks, restarts or resumes a round, puts it on the
 * table, keeps it in the preferences, and books the result as a loss or a win. New deals go
 * through StartGame, which first gives up the previous round, so the old result is booked before
 * the new one counts. m_currentRound is the round in play; when it is null, give-up and restart
 * work from the saved text instead. A win or a give-up clears both. Frame, pause and quit events
 * are passed on to the services, with a changed round saved on pause and quit.
 */
#include "shell/GameMgr.h"

#include <cmath>

#include "cardgame/DataFormatError.h"
#include "cardgame/DataMgr.h"
#include "cardgame/spider/Round.h"
#include "cardgame/spider/SpiderTableCanvas.h"
#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "foundation/core/Log.h"
#include "foundation/core/Saturating.h"
#include "foundation/data/DataMgr.h"
#include "foundation/data/Difficulty.h"
#include "foundation/data/Player.h"
#include "foundation/data/Record.h"
#include "foundation/data/Settings.h"
#include "foundation/services/GameDefines.h"
#include "foundation/storage/DateTime.h"
#include "foundation/storage/IntParse.h"
#include "foundation/storage/PlayerPrefsMgr.h"
#include "foundation/storage/Utils.h"
#include "foundation/ui/NotificationMgr.h"
#include "foundation/ui/UIMgr.h"
#include "platform/PnJni.h"
#include "platform/ad/ADMgr.h"
#include "platform/ad/AdInfo.h"
#include "platform/analytics/EpData.h"
#include "platform/attribution/SDKAdjust.h"
#include "platform/bridge/KrGamePlugin.h"
#include "platform/cloud/TaskBackup.h"
#include "platform/config/Q5Config.h"
#include "platform/statistics/KrSta.h"
#include "platform/statistics/ZuStaRecord.h"
#include "shell/PausePanel.h"
#include "spider/AttributionTokens.h"
#include "tasks/TaskDailyChallenge.h"
#include "tasks/framework/TasksMgr.h"

using CardGame::Spider::GameMode;
using CardGame::Spider::Round;

namespace {

const char* SuitText(GameMode mode) {
    switch (mode) {
        case GameMode::OneSuit: return "1suit";
        case GameMode::TwoSuit: return "2suit";
        case GameMode::ThreeSuit: return "3suit";
        case GameMode::FourSuit: return "4suit";
    }
    return "1suit";
}

// The number sent under remain_life is the round's timePassed.
std::string RemainLife(const Round& round) { return "{\"remain_life\":" + std::to_string(round.timePassed()) + "}"; }

// A key that was never set reads as empty text, so callers treat missing and empty alike.
std::string Extra(Round& round, const std::string& key) { return round.GetUserExtraInfo(key).value_or(""); }

// A decimal index inside [first, first + count); nullopt for anything else.
std::optional<int> IndexIn(const std::string& text, int first, size_t count) {
    int32_t value = 0;
    if (text.empty() || !IntParse::TryParse(text, value)) return std::nullopt;
    // The upper bound counts from first: with first 1 and count 3, the texts "1" to "3" pass,
    // while "0" and "4" give nullopt.
    if (value < first || value - first >= static_cast<int64_t>(count)) return std::nullopt;
    return value;
}

double NowSeconds() { return static_cast<double>(engine::Clock::NowMillis()) / 1000.0; }

int WinCoins() { return GameDefines::S() ? GameDefines::S()->kWinCoins : GameDefines::kDefaultWinCoins; }
int WinExp() { return GameDefines::S() ? GameDefines::S()->kWinExp : GameDefines::kDefaultWinExp; }
// The stage in play: the one after the wins, the last one for a count at its limit.
int Stage(const Player& player) { return Tessel::SaturatingAdd(player.totalWinCount(), 1); }

}  // namespace

std::string GameMgr::Key(const std::string& name) { return std::string(kStorgePrefix) + "_" + name; }

GameMode GameMgr::gameMode() const {
    // The stored suit is checked before the cast, so a value outside 0 to 3 plays as one suit
    // instead of becoming an undefined mode.
    const int suit = DataMgr::S().settings().suit();
    return suit >= 0 && suit <= 3 ? static_cast<GameMode>(suit) : GameMode::OneSuit;
}

// ---- choosing a deal ----

Round* GameMgr::StartGradedGame() {
    const GameMode mode = gameMode();
    // The win count is taken for the chosen mode, so a player experienced in one suit begins the
    // easy deals again on changing to four.
    const int wins = DataMgr::S().record().GetTotalRecord(true, static_cast<int>(mode)).winCount;
    const CardGame::DataMgr& store = CardGame::DataMgr::S();
    const std::vector<CardGame::DataMgr::BuiltinRound>* list = nullptr;
    std::string label;
    if (wins < 5 && mode == GameMode::OneSuit) {
        list = &store.GetSpiderNewPlayerRounds();
        // From five wins on, one deal in three is easy: wins 5, 8 and 11 give Easy, wins 6, 7, 9
        // and 10 give Standard. Below five wins, this branch serves the modes other than one suit.
        label = "NewPlayer";
    } else if (wins < 5 || (wins - 5) % 3 == 0) {
        list = &store.GetBuiltinSpiderRounds(CardGame::Difficulty::Easy, mode);
        label = "Easy";
    } else {
        list = &store.GetBuiltinSpiderRounds(CardGame::Difficulty::Standard, mode);
        label = "Standard";
    }
    // Random::Range needs at least one entry to choose from, so an empty list leads to a random
    // deal with no file name and id -1.
    if (list->empty()) {
        m_gameID = "random game";
        return StartGame(std::nullopt, mode, "", -1);
    }
    // Copied: starting the deal gives up the old round, which must not touch the list's entry.
    const CardGame::DataMgr::BuiltinRound seed = (*list)[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list->size())))];
    // Joins list label, seed and win count; an easy deal with seed 1234 after 8 wins becomes
    // "Easy_1234_8".
    m_gameID = label + "_" + std::to_string(seed.randomSeed) + "_" + std::to_string(wins);
    return StartGame(seed.datas(), mode, seed.gameFile, seed.gameId);
}

Round* GameMgr::StartChallengeGame() {
    TaskDailyChallenge* task = TaskDailyChallenge::S();
    const auto challenge = task ? task->playingChallenge() : nullptr;
    // No challenge in play: the caller forgot to set it; the day's challenge is the nearest meaning.
    const DateTime day = challenge ? challenge->day() : DateTime::Today();
    // The deal depends on the challenge's own day, not on today, so a challenge of an earlier date
    // gets that date's deal.
    const CardGame::DataMgr::BuiltinRound seed =
        CardGame::DataMgr::S().GetSpiderChallangeRound(day.Year(), day.Month(), day.Day());
    // The seed is stored as game_id here, where the graded deals store their gameId. Restart reads
    // it back and passes it on.
    Round* round = StartGame(seed.datas(), GameMode::OneSuit, "challenge", seed.randomSeed);
    m_gameID = "challenge";
    return round;
}

Round* GameMgr::RestartRandomGame() { return Restart(true); }
Round* GameMgr::RestartChallengeGame() { return Restart(false); }

// Plays the same cards again. The old round's deal and labels are read out first, then StartGame
// books its end and makes a fresh Round. Returns null when there is neither a round in play nor a
// readable save.
Round* GameMgr::Restart(bool keepRandomInfo) {
    std::shared_ptr<Round> old = m_currentRound ? m_currentRound : GetSavedGameInfo();
    if (!old) {
        // Nothing is given up, so the menu's mark must not wait for the next real give-up.
        m_isNewGameOrRestart = false;
        return nullptr;
    }
    const std::vector<uint8_t> deal = old->defaultDatas();
    const GameMode mode = old->gameMode();
    const std::string fileName = Extra(*old, "game_mode");
    int32_t gameId = 0;
    // A missing or unreadable id becomes 0, so a restart goes ahead without it.
    if (!IntParse::TryParse(Extra(*old, "game_id"), gameId)) gameId = 0;
    std::string isRandom, explicitDifficulty, implicitDifficulty, roundInfo;
    if (keepRandomInfo) {
        isRandom = Extra(*old, "IsRandom");
        explicitDifficulty = Extra(*old, "ExplicitDifficulty");
        implicitDifficulty = Extra(*old, "ImplicitDifficulty");
        roundInfo = Extra(*old, "RoundInfo");
    }
    Round* round = StartGame(deal, mode, fileName, gameId);
    // The new Round gets only the labels StartGame writes, so these must be put back afterwards.
    // Without IsRandom the replay would not count in the random-deal statistics, and without the
    // difficulty indexes its result would leave the difficulty entries unchanged.
    if (keepRandomInfo && round) {
        if (!isRandom.empty()) round->SetUserExtraInfo("IsRandom", isRandom);
        round->SetUserExtraInfo("ExplicitDifficulty", explicitDifficulty);
        round->SetUserExtraInfo("ImplicitDifficulty", implicitDifficulty);
        if (!roundInfo.empty()) round->SetUserExtraInfo("RoundInfo", roundInfo);
    }
    return round;
}

Round* GameMgr::StartGame(const std::optional<std::vector<uint8_t>>& datas, GameMode mode,
                          const std::string& fileName, int gameId) {
    DataMgr::S().adInfo().magicWandCount = 0;
    // A coin reservation belongs to the wand of the round it was made for.
    DataMgr::S().player().useCoinMagic = 0;
    // Must come before m_currentRound is replaced and before the new round can be saved, because
    // the old round is taken from one of those two places.
    Giveup();
    Player& player = DataMgr::S().player();
    const int stage = Stage(player);
    KrSta::OnPlayLevel(stage, "");
    m_isResumedRound = false;

    auto round = std::make_shared<Round>();
    if (datas)
        round->InitByDatas(*datas, mode);
    else
        round->InitByRandom(mode);
    m_currentRound = round;
    Bind(round);
    TasksMgr::S().OnGameStart();
    EpData::Event::Send(EpData::Event::game_start(std::to_string(stage)));

    round->SetUserExtraInfo("stage_id", std::to_string(stage));
    // game_mode holds the deal's file name; the suit count goes into game_type. Restart reads
    // game_mode and game_id back from here.
    round->SetUserExtraInfo("game_mode", fileName);
    round->SetUserExtraInfo("game_id", std::to_string(gameId));
    round->SetUserExtraInfo("game_type", std::string(SuitText(mode)));

    // Counts every started deal, whereas totalPlayCount rises only on a win or on giving up a
    // changed round outside the menu's mark.
    player.set_totalAllPlayCount(Tessel::SaturatingAdd(player.totalAllPlayCount(), 1));
    DayCountLevelStart(player.totalAllPlayCount());
    // The pointer is borrowed: m_currentRound and m_tableRound own the round.
    return round.get();
}

// The table keeps a bare pointer, so it is moved to the new round before m_tableRound lets go of
// the old one. m_tableRound also keeps a finished round alive for the table after Win or Giveup
// has cleared m_currentRound.
void GameMgr::Bind(std::shared_ptr<Round> round) {
    if (auto* table = playingTableUI.get()) table->set_gameRound(round.get());
    m_tableRound = std::move(round);
}

// ---- saved game ----

Round* GameMgr::ResumeGame() {
    DataMgr::S().player().useCoinMagic = 0;
    // The round in memory is dropped without a give-up, so resuming books no loss.
    m_currentRound = nullptr;
    m_isResumedRound = true;
    auto round = std::make_shared<Round>();
    const std::string text = PlayerPrefsMgr::GetString(Key("Save"), "");
    // A missing save takes the same way as a damaged one: the empty text makes SavedText throw and
    // the handler starts a graded deal. The HasKey test there only keeps a missing save out of the
    // error log.
    try {
        const std::unique_ptr<Round> saved = Round::FromJson(SavedText(text));
        round->InitDataBySavedObj(*saved);
    } catch (const CardGame::DataFormatError& e) {
        // A damaged save cannot be played; dropping it is better than failing on every start.
        if (PlayerPrefsMgr::HasKey(Key("Save")))
            Tessel::Log::e("GameMgr: the saved game cannot be resumed, a new deal starts: {0}", std::string(e.what()));
        // Cleared before the new deal, or the Giveup inside StartGame could still read the save
        // and book it as a lost game. StartGame also sets m_isResumedRound back to false.
        ClearSave();
        return StartGradedGame();
    }
    m_currentRound = round;
    Bind(round);
    TasksMgr::S().OnGameResume();
    return round.get();
}

// Parses the save anew on each call and returns a separate Round that is neither current nor on
// the table. A save that cannot be read is deleted on the way.
std::shared_ptr<Round> GameMgr::GetSavedGameInfo() {
    if (!PlayerPrefsMgr::HasKey(Key("Save"))) return nullptr;
    try {
        return Round::FromJson(SavedText(PlayerPrefsMgr::GetString(Key("Save"), "")));
    } catch (const CardGame::DataFormatError& e) {
        Tessel::Log::e("GameMgr: the saved game cannot be read and is dropped: {0}", std::string(e.what()));
        ClearSave();
        return nullptr;
    }
}

// With no round, or with cards in flight, nothing is written and the earlier save stays as it was.
void GameMgr::SaveGame() {
    if (!m_currentRound) return;
    // Cards in flight (the wand) are outside the 23 piles; a save now would not read back.
    if (const auto* table = m_currentRound->table(); table && !table->animationArea.pile->cards.empty()) return;
    PlayerPrefsMgr::SetString(Key("Save"), m_currentRound->jsonString(), true);
    PlayerPrefsMgr::Save(false);
}

void GameMgr::SaveClock() {
    if (m_currentRound && m_currentRound->isDirty()) SaveGame();
}

// Tells only that an entry exists; a damaged one counts too until a read drops it.
bool GameMgr::HasSave() const { return PlayerPrefsMgr::HasKey(Key("Save")); }

// Returns its own argument, so the result must not outlive the text passed in.
const std::string& GameMgr::SavedText(const std::string& text) {
    // The store gives the empty text for a save of another kind (a hand-made store, an old restore).
    if (text.empty()) throw CardGame::DataFormatError("the save is no text");
    return text;
}

void GameMgr::ClearSave() {
    PlayerPrefsMgr::DeleteKey(Key("Save"), true);
    PlayerPrefsMgr::Save(false);
}

// ---- ending a round ----

void GameMgr::BookGiveupAd() {
    // The spy sees the same arguments but does not replace the real call.
    if (s_interstitialSpyForTests) s_interstitialSpyForTests(kGiveupAdId, kAdLoadingDuration, false);
    ADMgr::S().ShowInterstitialAD(kGiveupAdId, kAdLoadingDuration, false);
}

// Ends the round in play, or the saved one if none is loaded, so starting a new deal after a
// relaunch still books the stored game. With the menu's mark set, it books the ad but no loss.
// Without it, a changed round counts as a loss and an unchanged one leaves the statistics alone.
// The level-end events and the clearing of the save happen in all three cases.
void GameMgr::Giveup() {
    std::shared_ptr<Round> round = m_currentRound ? m_currentRound : GetSavedGameInfo();
    if (!round) {
        m_isNewGameOrRestart = false;
        return;
    }
    Player& player = DataMgr::S().player();
    const int stage = Stage(player);
    KrSta::OnLevelEnd(stage, false, 0, RemainLife(*round));
    ZuStaRecord::OnEventLevelEnd();
    const bool dirty = round->isDirty();

    // The mark is good for one give-up, so it is reset as soon as it is read.
    if (m_isNewGameOrRestart) {
        m_isNewGameOrRestart = false;
        BookGiveupAd();
    } else if (dirty) {
        player.set_totalPlayCount(Tessel::SaturatingAdd(player.totalPlayCount(), 1));
        player.set_dailyPlayCount(Tessel::SaturatingAdd(player.dailyPlayCount(), 1));
        if (!Extra(*round, "IsRandom").empty()) {
            player.set_totalRandomPlayCount(Tessel::SaturatingAdd(player.totalRandomPlayCount(), 1));
            player.set_lastRandomDealIsWin(false);
        }
        player.set_lastDealIsWin(false);
        DataMgr::S().record().AddNewRecord(false, static_cast<int>(round->gameMode()), round->score(), round->moves(),
                                           round->timePassed());
        auto& explicits = DataMgr::S().difficulty().explicitDifficulties();
        if (const auto i = IndexIn(Extra(*round, "ExplicitDifficulty"), 0, explicits.size()))
            explicits[static_cast<size_t>(*i)].Lose();
        // A loss brings the ad only once the round has lasted kGiveupAdSeconds; the marked give-up
        // above has no such limit.
        if (round->timePassed() >= kGiveupAdSeconds) BookGiveupAd();
    }

    EpData::Event::Send(EpData::Event::game_finish(std::to_string(stage), false));
    ClearSave();
    m_currentRound = nullptr;
    // Tasks hear of the loss last, when neither the current round nor its save exists any more.
    if (dirty) TasksMgr::S().OnGameFailed();
}

// Works only on the round in play and never on the save. A second call finds m_currentRound null
// and books nothing twice.
void GameMgr::Win() {
    std::shared_ptr<Round> round = m_currentRound;
    if (!round) return;
    Player& player = DataMgr::S().player();
    // Taken before the win is counted, so all events name the stage just played: with 9 earlier
    // wins it stays 10, though totalWinCount becomes 10 below.
    const int stage = Stage(player);
    KrSta::OnLevelEnd(stage, true, 0, RemainLife(*round));
    ZuStaRecord::OnEventLevelEnd();
    ZuStaRecord::OnEventLevelPassed(stage);
    if (stage == DataMgr::S().q5Config().GetGameAddictionLevel())
        SDKAdjust::AdjustTrackEvent(AttributionTokens::kEngagedPlayer);

    player.set_totalPlayCount(Tessel::SaturatingAdd(player.totalPlayCount(), 1));
    player.set_totalWinCount(Tessel::SaturatingAdd(player.totalWinCount(), 1));
    player.set_dailyPlayCount(Tessel::SaturatingAdd(player.dailyPlayCount(), 1));
    player.set_dailyWinCount(Tessel::SaturatingAdd(player.dailyWinCount(), 1));
    if (!Extra(*round, "IsRandom").empty()) {
        player.set_totalRandomPlayCount(Tessel::SaturatingAdd(player.totalRandomPlayCount(), 1));
        player.set_totalRandomWinCount(Tessel::SaturatingAdd(player.totalRandomWinCount(), 1));
        player.set_lastRandomDealIsWin(true);
    }
    player.set_lastDealIsWin(true);
    DataMgr::S().record().AddNewRecord(true, static_cast<int>(round->gameMode()), round->score(), round->moves(),
                                       round->timePassed());
    auto& explicits = DataMgr::S().difficulty().explicitDifficulties();
    const auto& implicits = DataMgr::S().difficulty().implicitDifficulties();
    // The explicit index starts at 0 and the implicit one at 1. Both must be valid before the win
    // is entered, but only the explicit entry changes.
    const auto e = IndexIn(Extra(*round, "ExplicitDifficulty"), 0, explicits.size());
    const auto i = IndexIn(Extra(*round, "ImplicitDifficulty"), 1, implicits.size());
    if (e && i) explicits[static_cast<size_t>(*e)].Win(false);

    player.set_totalExp(Tessel::SaturatingAdd(player.totalExp(), WinExp()));
    player.AddCoins(WinCoins());
    player.set_undisplayedCoins(Tessel::SaturatingAdd(player.undisplayedCoins(), WinCoins()));

    // Tasks are told while m_currentRound is still set, unlike in Giveup, where it is already
    // null.
    TasksMgr::S().OnGameWin();
    ClearSave();
    EpData::Event::Send(EpData::Event::game_finish(std::to_string(stage), true));
    m_currentRound = nullptr;
    // The count already includes this win, so the backup runs on wins 3, 6, 9 and so on.
    if (player.totalWinCount() % 3 == 0) TaskBackup::BackupWithDeviceID();
    DayCountLevelPassed(player.totalWinCount());
}

void GameMgr::DayCountLevelStart(int count) {
    Player& player = DataMgr::S().player();
    if (player.isOldPlayer()) return;
    const int now = static_cast<int>(std::floor(Utils::ConvertToLocalTimestamp(DateTime::Now())));
    // A first play time of -1 means none is recorded; now stands in for it and the day number
    // becomes 0.
    const int first = player.firstPlayTime() == -1 ? now : player.firstPlayTime();
    // Days are full spans of 86400 seconds since the first play, not calendar days: 80000 seconds
    // give 0 and 90000 give 1. The subtraction is done in 64 bits so it cannot overflow an int.
    ZuStaRecord::OnEventDayCountLevelStart(count, static_cast<int>((static_cast<int64_t>(now) - first) / 86400));
}

void GameMgr::DayCountLevelPassed(int count) {
    Player& player = DataMgr::S().player();
    if (player.isOldPlayer()) return;
    const int now = static_cast<int>(std::floor(Utils::ConvertToLocalTimestamp(DateTime::Now())));
    const int first = player.firstPlayTime() == -1 ? now : player.firstPlayTime();
    ZuStaRecord::OnEventDayCountLevelPassed(count, static_cast<int>((static_cast<int64_t>(now) - first) / 86400));
}

// ---- services ----

void GameMgr::ResetGame() {
    DataMgr::S().Reset();
    UIMgr::S().Reset();
    NotificationMgr::S().Reset();
    TasksMgr::S().OnStart();
    // Dropped without Giveup, so a reset books no loss. m_tableRound still holds the round for a
    // table that shows it.
    m_currentRound = nullptr;
    needReloadTheme = true;
}

void GameMgr::Update() {
    DataMgr::S().Update();
    TasksMgr::S().PumpFrame();
    NotificationMgr::S().Update();
    if (engine::Input::GetKeyUp(engine::KeyCode::Escape)) {
        // Set before the back call, so the mark already stands if that call pauses the app.
        PnJni::sIsPausedByApp = true;
        PnJni::OnBackPressed();
    }
}

void GameMgr::OnApplicationPause(bool pauseStatus) {
    engine::Debug::Log(std::string("OnApplicationPause: ") + (pauseStatus ? "True" : "False"));
    if (pauseStatus) {
        m_lastPausedSecs = NowSeconds();
        // The round is saved before the other services handle the pause.
        SaveClock();
    } else if (m_lastPausedSecs > 0) {
        if (KrGamePlugin::IsAppPausedByUser())
            SystemComeBack();
        else
            PnJni::sIsPausedByApp = false;
        // An absence of more than two minutes is reported as a launch.
        if (NowSeconds() - m_lastPausedSecs > 120) EpData::Event::Send(EpData::Event::app_launch(false));
    }
    DataMgr::S().OnApplicationPause(pauseStatus);
    TasksMgr::S().OnAppPause(pauseStatus);
}

void GameMgr::SystemComeBack() {
    const double away = NowSeconds() - m_lastPausedSecs;
    // The pause panel and the notification below are decided separately. After 3 seconds away only
    // the panel can show; after 30 seconds spent in an ad the panel is held back, but the
    // notification can still appear.
    if (away > 1 && !ADMgr::S().m_adIsPresenting && !PnJni::IsIAPNoAD()) PausePanel::Show(PausePanel::PanelType::Pause);
    if (away > 5 && m_currentRound)
        if (TaskDailyChallenge* task = TaskDailyChallenge::S()) task->ShowNotification();
}

void GameMgr::OnApplicationQuit() {
    SaveClock();
    TasksMgr::S().OnAppQuit();
    NotificationMgr::S().OnApplicationQuit();
}
