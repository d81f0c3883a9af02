/*
 * Gives typed access to the player's options, each kept as an integer in PlayerPrefsMgr and read
 * from there on every call, with no copy in memory. Setters share one path that includes the value
 * in the backup and requests a save. Reading is free of side effects except for fontSize, whose
 * first read stores a choice based on the device.
 */
#include "foundation/data/Settings.h"

#include "foundation/services/PlatformServices.h"
#include "foundation/storage/PlayerPrefsMgr.h"

namespace {

std::string Key(const char* name) { return std::string(Settings::kPrefix) + name; }

// Only 1 counts as true, so a stored 2 would read as false.
bool GetBool(const char* name, bool defaultValue) { return PlayerPrefsMgr::GetInt(Key(name), defaultValue ? 1 : 0) == 1; }
int GetInt(const char* name, int defaultValue) { return PlayerPrefsMgr::GetInt(Key(name), defaultValue); }

void SetInt(const char* name, int v) {
    PlayerPrefsMgr::SetInt(Key(name), v, true);
    PlayerPrefsMgr::Save(false);
}
void SetBool(const char* name, bool v) { SetInt(name, v ? 1 : 0); }

}  // namespace

bool Settings::handMode() const { return GetBool("handMode", true); }
void Settings::set_handMode(bool v) { SetBool("handMode", v); }
bool Settings::autoHint() const { return GetBool("autoHint", true); }
void Settings::set_autoHint(bool v) { SetBool("autoHint", v); }

bool Settings::fontSize() const {
    // Without a stored value, a tablet gets false and other devices true. Writing it down keeps
    // the choice fixed from then on, and a value set by the player is not overwritten.
    if (!PlayerPrefsMgr::HasKey(Key("fontSize"))) SetBool("fontSize", !PlatformServices::Get().DeviceIsTablet());
    return GetBool("fontSize", true);
}
void Settings::set_fontSize(bool v) { SetBool("fontSize", v); }

int Settings::suit() const { return GetInt("suit", 0); }
void Settings::set_suit(int v) { SetInt("suit", v); }
int Settings::animationSpeed() const { return GetInt("animationSpeed", 1); }
void Settings::set_animationSpeed(int v) { SetInt("animationSpeed", v); }
int Settings::adaptMode() const { return GetInt("adaptMode", 2); }
void Settings::set_adaptMode(int v) { SetInt("adaptMode", v); }
bool Settings::sound() const { return GetBool("sound", true); }
void Settings::set_sound(bool v) { SetBool("sound", v); }
bool Settings::hapticFeedback() const { return GetBool("hapticFeedback", false); }
void Settings::set_hapticFeedback(bool v) { SetBool("hapticFeedback", v); }
bool Settings::settingNewTag() const { return GetBool("settingNewTag", true); }
void Settings::set_settingNewTag(bool v) { SetBool("settingNewTag", v); }
