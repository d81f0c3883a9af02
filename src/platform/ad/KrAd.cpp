#include "platform/ad/KrAd.h"

#include <exception>

#include "engine/core/Debug.h"
#include "engine/storage/PlayerPrefs.h"

bool KrAd::DeviceIsTablet() { return s_isTablet; }

void KrAd::OnAppUpdate() {
    if (engine::PlayerPrefs::GetInt("ad_gdpr", -1) != -1) return;
    engine::PlayerPrefs::SetInt("ad_gdpr", 1);
    try {
        engine::PlayerPrefs::Save();
    } catch (const std::exception& e) {
        engine::Debug::LogError(e.what());
    }
}
