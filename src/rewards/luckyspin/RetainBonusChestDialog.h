#pragma once
// The retention bonus chests (dialog 27): one or two chests of coins from the held server reward,
// paid two seconds after they show and claimed from the server at the claim. No flow opens it.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "platform/server/ZuRewardMgr.h"

namespace engine {
class Button;
class GameObject;
class InlineText;
class RectTransform;
class Text;
}  // namespace engine

class RetainBonusChestBehaviour : public engine::Component {
public:
    engine::Ref<engine::InlineText> m_textPicReward;
    int coinNum = 0;
    void Start() override;
    // The resource "RetainBonusChest".
    static engine::GameObject* BuildTemplate();
};

class RetainBonusChestDialog : public engine::Component {
public:
    using CloseCallback = std::function<void()>;

    CloseCallback closeCallback;
    engine::Ref<engine::Text> m_hintText;
    engine::Ref<engine::Button> m_claimButton;
    engine::Ref<engine::RectTransform> m_oneChestContainer;
    engine::Ref<engine::RectTransform> m_twoChest1stContainer;
    engine::Ref<engine::RectTransform> m_twoChest2ndContainer;
    ZuReward m_reward;
    int m_totalCoins = 0;
    bool isUploaded = false;

    RetainBonusChestDialog();
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnClaim();

    static engine::GameObject* BuildTemplate();

private:
    void Close();
    std::vector<int> m_coins;
    bool m_usable = false;
    bool m_claimed = false;
};
