#pragma once
// The opened chest with its three reward slots. Its appear state ends with an event calling
// OnShowRewardOver; the appearance ends once, either there or at a turn of the device, and the chest
// then waits in the state of its orientation.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace engine

class StarChestComponent : public engine::Component {
public:
    struct RewardInfo {
        std::string title;
        std::shared_ptr<engine::Sprite> sprite;
    };
    static constexpr int kSlots = 3;
    static constexpr int kCoinTitleMaxSize = 54;

    std::array<engine::Ref<engine::Text>, kSlots> m_textRewardName;
    std::array<engine::Ref<engine::Image>, kSlots> m_imageRewardIcon;
    std::array<engine::Ref<engine::GameObject>, kSlots> goRewards;
    engine::Ref<engine::Animator> m_animator;
    std::string m_portraitApearAnimName;
    std::string m_lanscapeApearAnimName;
    std::string m_portraiWaittingAnimName;
    std::string m_lanscapeWaittingAnimName;
    std::vector<RewardInfo> rewardInfos;
    std::function<void()> showRewardOverCallBack;
    bool m_isPortrait = true;
    bool m_appearOver = false;

    void PlayAppearAnim(bool isPortrait);
    void ShowUI();
    void OnShowRewardOver();
    void OnOrientationChanged(bool isPortrait);

    void Awake() override;

    // Component template UIComponentName::StarChest.
    static engine::GameObject* BuildTemplate();

private:
    void Play(const std::string& state);
    void EndAppearance();
};
