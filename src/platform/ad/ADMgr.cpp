#include "platform/ad/ADMgr.h"

bool ADMgr::ShowInterstitialAD(int nADID, float loadingDuration, bool bHalfScreen) {
    interstitialRequests.push_back({nADID, loadingDuration, bHalfScreen});
    return false;
}
