#pragma once
// The no-ads product offer. It comes with the shop's work; until then it only plays the open sound.
#include "foundation/services/SFXMgr.h"

class IAPBundleDialog {
public:
    static void Show() { SFXMgr::S().Basic(BasicSound::OpenDialog); }
};
