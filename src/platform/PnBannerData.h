#pragma once
// The last banner request; the ad manager copies it when it pauses the banner and replays it.
#include <string>

struct PnBannerData {
    int tracker = 0;  // a ZuStaBannerTracker value: Banner 0, HBanner 1, SpreadBanner 2
    bool top = false;
    bool visible = false;
    std::string token;
};
