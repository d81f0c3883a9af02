#pragma once
// The player's options ("Setting_" keys). Booleans are stored as 1 or 0 and read true only for 1;
// every setter writes with the backup flag and marks the store dirty.
#include <string>

#include "foundation/data/DataMgr.h"

class Settings : public DataMgr::GameData {
public:
    static constexpr const char* kPrefix = "Setting_";

    // Right hand (true) or left hand layout.
    bool handMode() const;
    void set_handMode(bool v);
    bool autoHint() const;
    void set_autoHint(bool v);
    // Large cards (true) or medium. The first read stores the device's choice: medium on a tablet.
    bool fontSize() const;
    void set_fontSize(bool v);
    // CardGame::Spider::GameMode.
    int suit() const;
    void set_suit(int v);
    // CardGame::Setting::AnimationSpeed: Slow 0, Normal 1, Fast 2.
    int animationSpeed() const;
    void set_animationSpeed(int v);
    // AdaptMgr::Type: Portrait 0, Lanscape 1, Auto 2.
    int adaptMode() const;
    void set_adaptMode(int v);
    bool sound() const;
    void set_sound(bool v);
    bool hapticFeedback() const;
    void set_hapticFeedback(bool v);
    bool settingNewTag() const;
    void set_settingNewTag(bool v);
};
