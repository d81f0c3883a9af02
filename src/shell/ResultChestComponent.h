#pragma once
// The reward chest's animation events: the chest's clips call AppearOverCallBack when it has
// landed and ScaleNumberCallBack with steps 0, 1, ... while it counts the reward up, then -1 when
// it is done (without that last event the chest would never offer Watch or Close).
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

class ResultChestComponent : public engine::Component {
public:
    static constexpr const char* kTurnState = "ResultBonusBox1Turn6";
    static constexpr const char* kWaitingState = "ResultBonusBoxWaiting2";

    engine::Ref<engine::Text> m_textRewardCount;
    std::function<void()> m_callBackOnAnimatorOver;
    std::function<void()> m_callBackOnPlaySound;
    int m_nMultiples = 6;
    int m_baseCoins = 0;

    ResultChestComponent();
    void SetData(int baseCoins, int nMultiples, std::function<void()> onAnimatorOver, std::function<void()> onPlaySound);
    void AppearOverCallBack();
    void ScaleNumberCallBack(int nScaleTime);

private:
    void Play(const char* state);
};
