#include "platform/statistics/KrSta.h"

void KrSta::OnUserData(const std::string& json) { (void)json; }
