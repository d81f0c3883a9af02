#pragma once
// One static call each on the house cross-promotion classes; no state.
#include <string>

class KrCB_Android {
public:
    static constexpr const char* kJniClass = "com.cocos2d.velmar.template.PnJni";
    static constexpr const char* kShowClass = "com.sorvik.velmargameshow.VelmarGameShow";

    static bool HasInterstitial();
    static void ShowInterstitial(const std::string& token);
    static void CacheBanner();
    static bool HasMoreGames(bool cached);
    static void CacheMoreGames();
    static void OnItemDidClick(const std::string& itemJson);
    static std::string GetMoreGames();
};
