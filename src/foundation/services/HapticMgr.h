#pragma once
// Short haptic pulses on card taps and errors: only while the game page has made it active, the
// device supports them and the player's switch is on. The switch is read once from the store; the
// device is asked about support once per process.
#include <functional>

#include "foundation/core/TSingleton.h"
#include "foundation/services/HapticType.h"

class HapticMgr : public Tessel::TSingleton<HapticMgr> {
public:
    static constexpr const char* kEnableKey = "HapticMgrEnable";

    // Asks the native layer the first time, then keeps its answer.
    bool isSupported();
    bool optionEnable() const { return m_optionEnable; }
    // Stored with the backup flag and written with the next flush.
    void set_optionEnable(bool enable);
    void Active(bool active) { m_isActive = active; }
    void Occurre(HapticType type);

    // The native calls, replaceable so tests can stand in for a device that has haptics.
    struct Native {
        std::function<bool()> isSupported;
        std::function<void(int)> occurre;
    };
    static Native& native();

    // As if the process started again: inactive, support not asked, the switch read anew.
    void ResetForTests();

private:
    friend class Tessel::TSingleton<HapticMgr>;
    HapticMgr();

    bool m_isActive = false;
    int m_isSupported = -1;  // -1 not asked, else the native answer: 1 supported, 0 not
    bool m_optionEnable = true;
};
