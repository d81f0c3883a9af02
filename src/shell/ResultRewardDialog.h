#pragma once
// The reward chest every few results: the chest counts up to m_nMultiples times the win coins and
// pays the difference for a watched video. Close pays nothing more; Claim flies the coins not yet
// shown. The stored callback runs once either way.
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace engine

class ButtonRemoveAds;
class ResultChestComponent;

class ResultRewardDialog : public engine::Component {
public:
    static constexpr int kVideoId = 42;

    static void Show(std::function<void()> closeCallback);

    engine::Ref<engine::Button> m_buttonClose;
    engine::Ref<engine::Button> m_buttonWatch;
    engine::Ref<engine::Text> m_textHint;
    engine::Ref<engine::GameObject> m_goTitle;
    engine::Ref<engine::Text> m_textTitle;
    engine::Ref<engine::Button> m_buttonClaim;
    engine::Ref<ResultChestComponent> m_resultChest;
    engine::Ref<ButtonRemoveAds> m_buttonRemoveAds;
    engine::Ref<engine::Transform> m_trCoinPos;
    int m_nMultiples = 7;
    engine::Ref<engine::GameObject> m_goRewardBox;
    bool m_bWatchVideoSuccess = false;

    // The caller's callback and its once-only mark, shared with whatever runs it after the dialog
    // has gone (the coin flight of Claim).
    struct Callback {
        std::function<void()> action;
        bool done = false;
        void Run() {
            if (done) return;
            done = true;
            if (action) action();
        }
    };
    std::shared_ptr<Callback> m_closeCallback = std::make_shared<Callback>();

    ResultRewardDialog();
    void Start() override;
    void OnDestroy() override;

    void OnClickWatch();
    void OnClickClaim();
    void OnClickClose();
    void OnChestAnimationOver();
    void OnVideoResult(bool result);

    static engine::GameObject* BuildTemplate();

private:
    bool m_claimed = false;
};
