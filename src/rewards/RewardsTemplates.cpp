#include "rewards/RewardsTemplates.h"

#include "foundation/services/GameDefines.h"
#include "rewards/coin/TokensFlyEffect.h"

void RegisterRewardsTemplates() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    GameDefines::RegisterEffect(UIEffectName::TokensFlyEffect, &TokensFlyEffect::BuildTemplate);
}
