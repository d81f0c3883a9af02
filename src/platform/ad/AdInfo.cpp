/*
 * Keeps the day's counters and the first-use flags in PlayerPrefsMgr under prefixed keys, with no
 * copy in the object. Getters and setters go through the small helpers here, which turn flags into
 * integers and ask for a save after each write. The three interval countdowns live in memory and
 * take their start value from the Q5 settings when first read.
 */
#include "platform/ad/AdInfo.h"

#include "foundation/storage/PlayerPrefsMgr.h"
#include "platform/config/Q5Config.h"

namespace {
// The getter and setter of a value must pass the same name. Changing a name makes existing
// installations start again from the default.
std::string Key(const char* name) { return std::string(AdInfo::kPrefix) + name; }

int GetInt(const char* name, int def) { return PlayerPrefsMgr::GetInt(Key(name), def); }
void SetInt(const char* name, int value, bool backup) {
    PlayerPrefsMgr::SetInt(Key(name), value, backup);
    PlayerPrefsMgr::Save(false);
}
// The default applies only when nothing is stored: a stored 2 reads as false even where the
// default is true.
bool GetFlag(const char* name, bool def) { return GetInt(name, def ? 1 : 0) == 1; }
void SetFlag(const char* name, bool v, bool backup) { SetInt(name, v ? 1 : 0, backup); }
}  // namespace

int AdInfo::todayWatchVideoCount() const { return GetInt("todayWatchVideoCount", 0); }
void AdInfo::set_todayWatchVideoCount(int count) { SetInt("todayWatchVideoCount", count, false); }
int AdInfo::todayLuckySpinCount() const { return GetInt("todayLuckySpinCount", 0); }
void AdInfo::set_todayLuckySpinCount(int count) { SetInt("todayLuckySpinCount", count, false); }
bool AdInfo::todayFirstInGameSpin() const { return GetFlag("todayFirstInGameSpin", true); }
void AdInfo::set_todayFirstInGameSpin(bool v) { SetFlag("todayFirstInGameSpin", v, false); }
int AdInfo::todayFlipCardCount() const { return GetInt("todayFlipCardCount", 0); }
void AdInfo::set_todayFlipCardCount(int count) { SetInt("todayFlipCardCount", count, false); }
bool AdInfo::firstOfMagicNormal() const { return GetFlag("firstOfMagicNormal", true); }
void AdInfo::set_firstOfMagicNormal(bool v) { SetFlag("firstOfMagicNormal", v, true); }
bool AdInfo::firstOfMagicDead() const { return GetFlag("firstOfMagicDead", true); }
void AdInfo::set_firstOfMagicDead(bool v) { SetFlag("firstOfMagicDead", v, true); }
bool AdInfo::firstOfShuffle() const { return GetFlag("firstOfShuffle", true); }
void AdInfo::set_firstOfShuffle(bool v) { SetFlag("firstOfShuffle", v, true); }
bool AdInfo::todayOpenedMoreGame() const { return GetFlag("todayOpenedMoreGame", false); }
void AdInfo::set_todayOpenedMoreGame(bool v) { SetFlag("todayOpenedMoreGame", v, false); }

// -1 marks a countdown not read yet, so 0 is kept as a real value, while setting -1 makes the next
// read take the interval from the settings again. The other two countdowns work the same way.
int AdInfo::countTimesOfHomeSpinButton() {
    if (m_countTimesOfHomeSpinButton == -1)
        m_countTimesOfHomeSpinButton = DataMgr::S().q5Config().GetHomeSpinButtonAppearInterval();
    return m_countTimesOfHomeSpinButton;
}

int AdInfo::countTimesOfGameSpinButton() {
    if (m_countTimesOfGameSpinButton == -1)
        m_countTimesOfGameSpinButton = DataMgr::S().q5Config().GetGameSpinButtonAppearInterval();
    return m_countTimesOfGameSpinButton;
}

int AdInfo::countTimesOfResultBox() {
    if (m_countTimesOfResultBox == -1) m_countTimesOfResultBox = DataMgr::S().q5Config().GetResultBoxAppearInterval();
    return m_countTimesOfResultBox;
}

// Goes through the setters, so each reset is stored and followed by its own save request.
void AdInfo::OnNewDay() {
    set_todayWatchVideoCount(0);
    set_todayLuckySpinCount(0);
    set_todayFirstInGameSpin(true);
    set_todayFlipCardCount(0);
    set_todayOpenedMoreGame(false);
}
