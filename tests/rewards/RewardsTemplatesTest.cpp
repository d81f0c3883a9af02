// The rewards library's templates reach GameDefines through the start-up wiring, once however often
// the wiring runs.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "foundation/services/GameDefines.h"
#include "foundation/ui/UIFixture.h"
#include "rewards/RewardsTemplates.h"
#include "rewards/coin/TokensFlyEffect.h"
#include "shell/Wiring.h"

namespace {

// Installs the wiring on the interface fixture, then looks the token effect up and builds it as a
// caller would.
class RewardsTemplates : public uitest::UITest {};

TEST_F(RewardsTemplates, TheTokenEffectIsRegisteredOnceAndBuildsATokensFlyEffect) {
    Wiring::Install();
    // Registering a second time must not add another row, so the count below stays at 1.
    RegisterRewardsTemplates();
    const auto& rows = defines->m_allUIEffects;
    EXPECT_EQ(std::count_if(rows.begin(), rows.end(),
                            [](const UIEffectNameGroup& g) { return g.name == UIEffectName::TokensFlyEffect; }),
              1);

    const UIEffectNameGroup* group = defines->GetUIEffect(UIEffectName::TokensFlyEffect);
    ASSERT_NE(group, nullptr);
    ASSERT_TRUE(group->prefab);
    engine::GameObject* built = group->prefab();
    ASSERT_NE(built, nullptr);
    EXPECT_NE(built->GetComponent<TokensFlyEffect>(), nullptr);
    // The prefab is a function that makes a new object on each call, and this one belongs to the
    // test.
    engine::Destroy(built);
}

}  // namespace
