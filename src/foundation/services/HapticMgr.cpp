/*
 * Passes haptic pulses to a replaceable pair of native functions once the active flag, the
 * device's support and the player's switch all allow it.
 */
#include "foundation/services/HapticMgr.h"

#include "foundation/services/PlatformServices.h"
#include "foundation/storage/PlayerPrefsMgr.h"

namespace {

// A missing key reads as 1, so haptics start switched on; a stored value other than 1 means off.
bool ReadOptionEnable() { return PlayerPrefsMgr::GetInt(HapticMgr::kEnableKey, 1) == 1; }

}  // namespace

HapticMgr::HapticMgr() : m_optionEnable(ReadOptionEnable()) {}

HapticMgr::Native& HapticMgr::native() {
    // Asks whatever services are installed at the time of the call.
    static Native n{[] { return PlatformServices::Get().IsHapticFeedBackSupported(); },
                    [](int type) { PlatformServices::Get().HapticFeedBackOccurre(type); }};
    return n;
}

bool HapticMgr::isSupported() {
    if (m_isSupported == -1) m_isSupported = native().isSupported() ? 1 : 0;
    return m_isSupported == 1;
}

void HapticMgr::set_optionEnable(bool enable) {
    m_optionEnable = enable;
    PlayerPrefsMgr::SetInt(kEnableKey, enable ? 1 : 0, true);
    PlayerPrefsMgr::Save(false);
}

void HapticMgr::Occurre(HapticType type) {
    // The active flag is tested first, so the device is not asked about support by a pulse outside
    // an active page.
    if (m_isActive && isSupported() && m_optionEnable) native().occurre(static_cast<int>(type));
}

void HapticMgr::ResetForTests() {
    m_isActive = false;
    m_isSupported = -1;
    m_optionEnable = ReadOptionEnable();
}
