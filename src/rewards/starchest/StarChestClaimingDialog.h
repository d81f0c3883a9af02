#pragma once
// Sends the claimed chest's rewards away (dialog StarChestClaimingDialog): it takes the three slots
// in the frame of the claim, keeping their place on screen; each slot waits its delay, shrinks and
// then flies its theme item to the theme button (or shrinks it away where it stands when there is no
// button) or shows its coins times the multiplier on the coin bar. 1.1 s after the start the close
// message goes out and the dialog closes. A slot gone meanwhile is skipped.
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

class StarChestClaimingDialog : public engine::Component {
public:
    static constexpr std::array<float, 3> kSlotDelays = {0.3f, 0.5f, 0.7f};
    static constexpr float kShrinkTime = 0.3f;
    static constexpr float kCloseTime = 1.1f;
    static constexpr float kStandingShrinkTime = 0.1f;

    // Where won theme items fly: the shell's theme button, when one is on screen. Filled by the wiring.
    static inline std::function<std::optional<engine::Vector3>()> themeButtonWorldPos;

    // When the dialog cannot open, the close message goes out at once (the coins were paid already).
    static void Show(const std::vector<engine::GameObject*>& rewards, int mults);

    std::vector<engine::Ref<engine::GameObject>> m_rewards;
    int m_mults = 1;

    void OnDestroy() override;

    static engine::GameObject* BuildTemplate();

private:
    void Take(const std::vector<engine::GameObject*>& rewards, int mults);
    void SendAway(size_t i);
};
