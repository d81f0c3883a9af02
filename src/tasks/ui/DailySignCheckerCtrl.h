#pragma once
// The sign-in's check mark: its radially filled image grows by a fixed step every frame (not by
// time) until it is full, then calls back once.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
}

class DailySignCheckerCtrl : public engine::Component {
public:
    static constexpr float kFillStep = 0.04f;

    engine::Ref<engine::Image> progressImage;
    float fillAmout = 0;
    bool bUpdate = false;
    std::function<void()> animationFinishCall;

    void Awake() override;
    void Update() override;
    // Sets the fill, starts or stops filling and keeps the finish call.
    void setVisble(bool update, float fillA, std::function<void()> finishCall);
    // Entry points for animation events: the finish call at once.
    void ScaleAniStart() { ThisCallBack(); }
    void ThisCallBack();

private:
    void ApplyFill();
};
