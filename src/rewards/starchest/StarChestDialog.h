#pragma once
// The opened chest and its three rewards (dialog StarChest). Shown from the win reward dialog it flies
// in from the chest icon; from the menu button or the launch popup it shows at once. Claim shows once
// the appearance is over and "DelayShowBtn" seconds of real time have passed; a paid video (ad 46)
// adds twice the chest's coins. Claim acts once: it hands the slots to the claiming dialog, closes,
// backs up and calls back.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "platform/ad/ADMgr.h"

namespace engine {
class Button;
class GameObject;
class Transform;
}  // namespace engine

class StarChestComponent;

class StarChestDialog : public engine::Component {
public:
    static constexpr int kVideoAdId = 46;
    static constexpr const char* kDelayShowBtnName = "DelayShowBtn";
    static constexpr float kDefaultDelayShowBtn = 1;
    static constexpr float kFlightTime = 0.6f;
    static constexpr float kFlightStartScale = 0.48f;
    static constexpr float kSoundDelay = 1;
    static constexpr float kLandscapeChestY = -211;

    // When the dialog cannot open, the chest counts as claimed: the close message goes out and the
    // callback runs, so the flows that wait for either go on.
    static void Show(engine::Vector3 startPos, std::function<void()> closeCallback = {});

    engine::Ref<engine::Button> m_buttonClaim;
    engine::Ref<engine::Button> m_buttonNotNow;
    engine::Ref<engine::Button> m_buttonUseit;
    engine::Ref<engine::Button> m_buttonFreeCoin;
    engine::Ref<engine::Transform> m_pos;

    engine::Vector3 m_startPos;
    std::function<void()> m_closeCallback;
    int m_rewardMults = 1;
    int m_addCoins = 0;
    engine::Ref<StarChestComponent> m_boxChest;

    void onClickClaim();
    void onClickFreeCoin();
    void OnVideoDismiss(bool result, ADMgr::AdType adType);
    void onUseit();
    void OnOrientationChanged(bool isPortrait);
    bool claimed() const { return m_claimed; }
    bool appearOver() const { return m_appearOver; }

    void Start() override;
    void OnDestroy() override;

    static engine::GameObject* BuildTemplate();

private:
    void FlyIn();
    void ShowRewards();
    void OnAppearOver();
    void HandOver();
    bool m_claimed = false;
    bool m_appearOver = false;
    bool m_listening = false;
    bool m_wired = false;
};
