/*
 * Fills the check mark image step by step and reports when it is full; setVisble sets the state
 * that Update then advances.
 */
#include "tasks/ui/DailySignCheckerCtrl.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

void DailySignCheckerCtrl::Awake() {
    if (!progressImage) progressImage = gameObject()->GetComponent<engine::Image>();
}

void DailySignCheckerCtrl::setVisble(bool update, float fillA, std::function<void()> finishCall) {
    fillAmout = fillA;
    bUpdate = update;
    animationFinishCall = std::move(finishCall);
    ApplyFill();
}

void DailySignCheckerCtrl::ThisCallBack() {
    if (animationFinishCall) animationFinishCall();
}

void DailySignCheckerCtrl::Update() {
    if (!bUpdate) return;
    // From 0 it takes about 25 steps of 0.04, and the update after the last step finishes. bUpdate
    // is cleared before the call, so a call that restarts the filling is not undone.
    if (fillAmout < 1) {
        fillAmout += kFillStep;
        ApplyFill();
        return;
    }
    fillAmout = 1;
    bUpdate = false;
    ApplyFill();
    // Copied first: the call may start the next step, which may set another finish call.
    std::function<void()> call = animationFinishCall;
    if (call) call();
}

void DailySignCheckerCtrl::ApplyFill() {
    if (engine::Image* image = progressImage.get()) image->set_fillAmount(fillAmout < 1 ? fillAmout : 1);
}
