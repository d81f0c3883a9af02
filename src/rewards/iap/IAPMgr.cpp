#include "rewards/iap/IAPMgr.h"

#include "platform/iap/KrIAP.h"

bool IAPMgr::isIapSupported() const { return KrIAP::IsIAPSupported(); }
