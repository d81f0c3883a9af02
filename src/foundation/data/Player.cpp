/*
 * Holds the player's progress as integers and strings in PlayerPrefsMgr and derives the level from
 * total experience with a table loaded at construction. The level itself is not stored, so a
 * different table gives the same player a different level. Progress setters go through SetKept,
 * device markers through SetLocal. The account id is either known, fetched at once or awaited
 * through a listener, and each of these paths ends in a platform login. Trophy names are pure
 * arithmetic on the level.
 */
#include "foundation/data/Player.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <limits>

#include "engine/core/Debug.h"
#include "engine/render/Sprite.h"
#include "engine/storage/TextAsset.h"
#include "foundation/core/EventSystem.h"
#include "foundation/core/Saturating.h"
#include "foundation/core/Wrapping.h"
#include "foundation/services/PlatformServices.h"
#include "foundation/storage/JsonHelper.h"
#include "foundation/storage/PlayerPrefsMgr.h"
#include "foundation/storage/ResMgr.h"
#include "foundation/storage/Utils.h"

namespace {

constexpr int kSecondsPerDay = 86400;

std::string Key(const char* name) { return std::string(Player::kPrefix) + name; }

int GetInt(const char* name, int defaultValue) { return PlayerPrefsMgr::GetInt(Key(name), defaultValue); }

// Backed up and marked dirty: the player's progress must travel and reach disk.
void SetKept(const char* name, int v) {
    PlayerPrefsMgr::SetInt(Key(name), v, true);
    PlayerPrefsMgr::Save(false);
}

// Device-local counters: neither backed up nor flushed on their own.
void SetLocal(const char* name, int v) { PlayerPrefsMgr::SetInt(Key(name), v, false); }

int32_t TodayLocalStamp() { return Utils::ToStoredSeconds(Utils::ConvertToLocalTimestamp(DateTime::Today())); }

// C++ division cuts toward zero, so one is taken off when there is a remainder and the signs
// differ: -7 / 6 gives -1, and the result is -2.
int FloorDiv(int64_t a, int64_t b) { return static_cast<int>(a / b - ((a % b != 0) && ((a < 0) != (b < 0)))); }

// Rounds up by negating twice: 7 by 6 becomes the floor of -7 / 6, which is -2, hence 2. The
// widening comes before the negation because the lowest int has no positive counterpart.
int CeilDiv(int a, int b) { return -FloorDiv(-static_cast<int64_t>(a), b); }

// For a positive b the result lies in 0..b-1 even when a is negative: -1 by 4 gives 3, where the %
// operator would give -1.
int FloorMod(int a, int b) { return static_cast<int>(a - static_cast<int64_t>(FloorDiv(a, b)) * b); }

// The player's wait for the account-id notice, known by the record and its callback.
engine::ListenerId AccountIdListenerOf(const Player* player) {
    // Adding and removing must build the id from the same object and method, otherwise a removal
    // would not match its registration.
    return engine::ListenerId::Of(player, &Player::AccountIdCallback);
}

int ClampToInt(int64_t v) {
    return static_cast<int>(std::clamp<int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

Player::Player() {
    // Without a readable table, creation ends here and the first-play markers wait for a creation
    // that has one.
    auto asset = ResMgr::S().LoadAsset<engine::TextAsset>("datas/game", "LevelExp");
    if (!asset) return;
    std::vector<int> table;
    if (!ParseLevelTable(asset->text(), table)) return;
    SetLevelTable(std::move(table));
    // Decided while the state is still -1. A non-zero FirstDay means days() ran in the past, so
    // the player is an old one. Because days() writes that key itself, it must not be called ahead
    // of this check.
    if (oldPlayerState() == -1) {
        if (GetInt("FirstDay", 0) != 0) {
            set_oldPlayerState(1);
        } else {
            set_oldPlayerState(0);
            set_firstPlayTime(Utils::ToStoredSeconds(Utils::ConvertToLocalTimestamp(DateTime::Now())));
        }
    }
}

Player::~Player() {
    // A record dropped by DataMgr::Reset must not be called back; the next LoadAccountId subscribes anew.
    PlatformServices::Get().RemoveAccountIdListener(AccountIdListenerOf(this));
}

bool Player::ParseLevelTable(std::string_view text, std::vector<int>& table) {
    table.clear();
    const nlohmann::ordered_json doc = JsonHelper::ToObject(text);
    if (!doc.is_array()) return false;
    // A row whose Exp cannot be read adds 0 rather than being dropped, so row positions, and with
    // them level numbers, do not shift. The ascending order is not checked.
    for (const auto& row : doc) table.push_back(JsonHelper::GetInt(row, "Exp", 0));
    return true;
}

void Player::SetLevelTable(std::vector<int> table) {
    m_expToLevel = std::move(table);
    const size_t n = m_expToLevel.size();
    // The last step of the table is repeated for the levels beyond it: rows 100, 250, 450 give
    // 200. It has to be worked out again whenever the table changes.
    m_lastLevelUpExp = n >= 2 ? Tessel::WrapSub(m_expToLevel[n - 1], m_expToLevel[n - 2]) : 0;
}

int Player::coins() const { return GetInt("coins", 0); }
void Player::set_coins(int v) { SetKept("coins", v); }
void Player::AddCoins(int n) { set_coins(Tessel::SaturatingAdd(coins(), n)); }

std::string Player::name() const { return PlayerPrefsMgr::GetString(Key("playerName"), "Player"); }
void Player::set_name(const std::string& v) {
    PlayerPrefsMgr::SetString(Key("playerName"), v, true);
    PlayerPrefsMgr::Save(false);
    // Sent after the store holds the new name, so a receiver that calls name() gets it.
    Tessel::EventSystem::S().Send(DatasChangedMessage::RefreshName);
}

int Player::totalExp() const { return GetInt("totalExp", 0); }
void Player::set_totalExp(int v) { SetKept("totalExp", v); }
int Player::level() const { return GetLevelOfExp(totalExp()); }

int Player::totalPlayCount() const { return GetInt("totalPlayCount", 0); }
void Player::set_totalPlayCount(int v) { SetKept("totalPlayCount", v); }

int Player::totalWinCount() const { return GetInt("totalWinCount", 0); }
void Player::set_totalWinCount(int v) {
    PlatformServices::Get().SetAnalyticsStage(v);
    SetKept("totalWinCount", v);
}

int Player::totalRandomPlayCount() const { return GetInt("totalRandomPlayCount", 0); }
void Player::set_totalRandomPlayCount(int v) { SetKept("totalRandomPlayCount", v); }
int Player::totalRandomWinCount() const { return GetInt("totalRandomWinCount", 0); }
void Player::set_totalRandomWinCount(int v) { SetKept("totalRandomWinCount", v); }
void Player::set_lastRandomDealIsWin(bool v) { SetKept("lastRandomDealIsWin", v ? 1 : 0); }
void Player::set_lastDealIsWin(bool v) { SetKept("lastDealIsWin", v ? 1 : 0); }
bool Player::failedTimes() const { return GetInt("failedTimes", 0) == 1; }
void Player::set_failedTimes(bool v) { SetKept("failedTimes", v ? 1 : 0); }
int Player::dailyPlayCount() const { return GetInt("dailyPlayCount", 0); }
void Player::set_dailyPlayCount(int v) { SetKept("dailyPlayCount", v); }
int Player::dailyWinCount() const { return GetInt("dailyWinCount", 0); }
void Player::set_dailyWinCount(int v) { SetKept("dailyWinCount", v); }

int Player::oldPlayerState() const { return GetInt("oldPlayerState", -1); }
void Player::set_oldPlayerState(int v) { SetLocal("oldPlayerState", v); }
int Player::totalAllPlayCount() const { return GetInt("totalAllPlayCount", 0); }
void Player::set_totalAllPlayCount(int v) { SetLocal("totalAllPlayCount", v); }
int Player::firstPlayTime() const { return GetInt("firstPlayTime", -1); }
void Player::set_firstPlayTime(int v) { SetLocal("firstPlayTime", v); }

int Player::days() const {
    const int32_t today = TodayLocalStamp();
    const int stored = GetInt("FirstDay", 0);
    // 0 doubles as the "not stored yet" mark, so the first call sets the starting day and counts
    // as day 0.
    if (stored == 0) {
        PlayerPrefsMgr::SetInt(Key("FirstDay"), today, true);
        return 0;
    }
    // Both are 32-bit local midnights: their wrapped difference stays right after 2038.
    return Tessel::WrapSub(today, stored) / kSecondsPerDay;
}

std::string Player::account_id() const { return PlayerPrefsMgr::GetString(Key("account_id"), ""); }
void Player::set_account_id(const std::string& v) {
    PlayerPrefsMgr::SetString(Key("account_id"), v, true);
    PlayerPrefsMgr::Save(false);
}

// Each row is the total at which the next level starts, and reaching it exactly is enough. With
// rows 100, 250, 450: 99 is level 1, 100 is level 2, 300 is level 3 and 450 is level 4. Without a
// table everyone is level 1.
int Player::GetLevelOfExp(int exp) const {
    const int n = static_cast<int>(m_expToLevel.size());
    if (n == 0) return 1;
    const int last = m_expToLevel[static_cast<size_t>(n - 1)];
    if (exp <= last) {
        int level = 1;
        for (int t : m_expToLevel)
            if (t <= exp) ++level;
        return level;
    }
    // Without a positive step there is nothing to divide by, and the level stops one past the row
    // count.
    if (m_lastLevelUpExp <= 0) return n + 1;
    // Continuing the example with step 200: 649 is still level 4, and 650 gives 4 + 200 / 200 = 5.
    // The 64-bit difference cannot overflow.
    return ClampToInt(n + 1 + (static_cast<int64_t>(exp) - last) / m_lastLevelUpExp);
}

// The inverse of GetLevelOfExp: the least total experience of a level. Level 1 needs nothing and
// has no row, hence the index level - 2.
int Player::GetLevelNeededTotalExp(int level) const {
    const int n = static_cast<int>(m_expToLevel.size());
    if (level <= 1 || n == 0) return 0;
    if (level <= n + 1) return m_expToLevel[static_cast<size_t>(level - 2)];
    // With rows 100, 250, 450, level 5 needs 450 + 200 * (5 - 3 - 1) = 650, the same total at
    // which GetLevelOfExp switches to 5.
    return ClampToInt(m_expToLevel[static_cast<size_t>(n - 1)] +
                      static_cast<int64_t>(m_lastLevelUpExp) * (static_cast<int64_t>(level) - n - 1));
}

// Experience gained inside the current level: a total of 300 is level 3, which starts at 250, so
// the result is 50.
int Player::GetCurrentLevelExp(int totalExp) const {
    return Tessel::WrapSub(totalExp, GetLevelNeededTotalExp(GetLevelOfExp(totalExp)));
}

// The full width of the current level, not what is left of it: at a total of 300 it is 450 - 250 =
// 200. It is 0 without a table, or past the end of a one-row table, so check it before dividing by
// it.
int Player::GetNextLevelNeededExp(int totalExp) const {
    const int level = GetLevelOfExp(totalExp);
    return Tessel::WrapSub(GetLevelNeededTotalExp(level + 1), GetLevelNeededTotalExp(level));
}

// Lands on the first point of the level, so progress within it starts at 0; levels of 1 and below
// set the experience to 0.
void Player::SetTestLevel(int nLevel) { set_totalExp(GetLevelNeededTotalExp(nLevel)); }

std::string Player::TrophyIconName(int nLevel) {
    // Six levels share a picture and four pictures repeat: levels 1 to 6 use star 1, 19 to 24 star
    // 4, and 25 starts again at star 1.
    const int k = CeilDiv(nLevel, 6);
    return "Trophy_star_" + std::to_string(FloorMod(k - 1, 4) + 1);
}

std::string Player::TrophyBaseName(int nLevel) {
    // Shifting by one around the modulo keeps multiples of 216 at the end of their cycle: 432 maps
    // to 216 and base 36, while 217 maps to 1 and base 1.
    const int m = nLevel > 216 ? FloorMod(nLevel - 1, 216) + 1 : nLevel;
    return "Trophy_Base_" + std::to_string(std::min(CeilDiv(m, 6), 36));
}

std::string Player::TrophyTitleName(int nLevel) {
    const int k = CeilDiv(nLevel, 6);
    std::string name = "Trophy_dz_" + std::to_string(FloorMod(k - 1, 4) + 1);
    // The suffix counts finished rounds of 216 levels: none up to 216, _1 for 217 to 432, _2 up to
    // 648, and _3 from there on. Level 217 is therefore Trophy_dz_1_1.
    if (nLevel > 864)
        name += "_3";
    else if (nLevel > 216)
        name += "_" + std::to_string(CeilDiv(nLevel, 216) - 1);
    return name;
}

std::shared_ptr<engine::Sprite> Player::GetTrophyIconByLevel(int nLevel) const {
    return ResMgr::S().LoadAsset<engine::Sprite>(kTrophyBundle, TrophyIconName(nLevel));
}

std::shared_ptr<engine::Sprite> Player::GetTrophyBaseByLevel(int nLevel) const {
    return ResMgr::S().LoadAsset<engine::Sprite>(kTrophyBundle, TrophyBaseName(nLevel));
}

std::shared_ptr<engine::Sprite> Player::GetTrophyTitleByLevel(int nLevel) const {
    return ResMgr::S().LoadAsset<engine::Sprite>(kTrophyBundle, TrophyTitleName(nLevel));
}

bool Player::ParseBackedupData(const nlohmann::ordered_json& document, int& nCoins, int& nLevel) const {
    nCoins = 0;
    nLevel = 0;
    if (!document.is_object()) return false;
    // -1 stands for a missing value. If only the experience is missing, nCoins is already filled
    // in, so use the outputs only after a true result.
    nCoins = JsonHelper::GetInt(document, "Player_coins", -1);
    if (nCoins == -1) return false;
    const int exp = JsonHelper::GetInt(document, "Player_totalExp", -1);
    if (exp == -1) return false;
    // The level follows from this record's own table; the player's stored progress is not touched.
    nLevel = GetLevelOfExp(exp);
    return true;
}

void Player::LoadAccountId() {
    PlatformServices& platform = PlatformServices::Get();
    const std::string known = account_id();
    if (known.empty()) {
        std::string id;
        try {
            id = platform.GetAccountId();
        } catch (const std::exception& e) {
            // A failed request leaves the id empty and falls through to waiting for the notice.
            engine::Debug::LogError(e.what());
        }
        if (!id.empty()) {
            SetEpData(id);
        } else {
            // Removing first keeps a single registration however often this is called before the
            // id arrives. The callback captures this object, which is why the destructor has to
            // remove it.
            platform.RemoveAccountIdListener(AccountIdListenerOf(this));
            platform.AddAccountIdListener(AccountIdListenerOf(this),
                                          [this](const std::string& accountId) { AccountIdCallback(accountId); });
        }
        return;
    }
    platform.Login(known);
    if (platform.IsTestOn("AccountId")) platform.Toast("获取成功AccountId: " + known);
}

void Player::SetEpData(const std::string& id) {
    PlatformServices& platform = PlatformServices::Get();
    // Stored before the login, so the next LoadAccountId finds the id and logs in directly.
    set_account_id(id);
    platform.Login(id);
    if (platform.IsTestOn("AccountId"))
        platform.Toast("获取成功AccountId: " + id + " distinctId: " + platform.GetDistinctId());
}

void Player::AccountIdCallback(const std::string& accountId) {
    // The wait is over with the first notice; later ones no longer reach this record.
    PlatformServices::Get().RemoveAccountIdListener(AccountIdListenerOf(this));
    SetEpData(accountId);
}

void Player::OnNewDay() {
    // Only today's two counters restart; the totals are separate keys and stay.
    set_dailyWinCount(0);
    set_dailyPlayCount(0);
}
