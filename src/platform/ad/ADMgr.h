#pragma once
// The ad manager. So far only what the game manager asks of it: whether an ad is on screen and the
// interstitial request. The ad policy and the showing come with the ad manager's own work; until then
// no interstitial may show, and each request is recorded.
#include <vector>

#include "foundation/core/TSingleton.h"

class ADMgr : public Tessel::TSingleton<ADMgr> {
public:
    // An interstitial for that ad id after a loading overlay; true when one was started.
    bool ShowInterstitialAD(int nADID, float loadingDuration, bool bHalfScreen);

    // An ad is on screen now.
    bool m_adIsPresenting = false;

    struct InterstitialRequest {
        int nADID;
        float loadingDuration;
        bool bHalfScreen;
    };
    std::vector<InterstitialRequest> interstitialRequests;

private:
    friend class Tessel::TSingleton<ADMgr>;
    ADMgr() = default;
};
