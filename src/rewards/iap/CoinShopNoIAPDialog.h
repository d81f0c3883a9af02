#pragma once
// The coin shop without the store: the rewarded video and the lucky spin. Also the last offer of
// free coins when the store shop closes with a video ready.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "platform/ad/ADMgr.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class CoinShopNoIAPDialog : public engine::Component {
public:
    static constexpr int kVideoAdId = 26;

    engine::Ref<engine::Button> m_buttonClose, m_buttonWatchVideo, m_buttonLuckySpin, m_buttonTest;
    engine::Ref<engine::Text> m_textWatchReward;

    void Start() override;
    void OnDestroy() override;

    void onClickClose();
    void onClickWatchVideo();
    void onClickLuckySpin();
    void videoDismiss(bool result, ADMgr::AdType adType);

    static engine::GameObject* BuildTemplate();
};
