#pragma once
// The coin bonus after an application update (dialog 30). The coins are credited as soon as the
// dialog starts; the claim announces them to the coin display and closes.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
class InlineText;
}  // namespace engine

class UpdateBonusDialog : public engine::Component {
public:
    using CloseCallback = std::function<void()>;

    // Opens the dialog (no sound); false when it has no template.
    static bool Show(int num, CloseCallback closeCallback);

    int bonusNum = 0;
    CloseCallback closeCallback;
    engine::Ref<engine::InlineText> m_rewardValueText;
    engine::Ref<engine::Button> m_claimButton;

    void Start() override;
    void OnClaim();

    static engine::GameObject* BuildTemplate();
};
