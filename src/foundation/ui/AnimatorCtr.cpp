/*
 * Execute and StopExe schedule each other through Invoke, which makes the cycle; OnEnable starts
 * it and OnDisable cancels whichever call is pending. Execute records scale and rotation before
 * the animator runs, so StopExe can put them back.
 */
#include "foundation/ui/AnimatorCtr.h"

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"

void AnimatorCtr::Awake() {
    if (!animator) animator = GetComponent<engine::Animator>();
    // These names must match the strings given to Invoke and CancelInvoke.
    RegisterMethod("Execute", [this](const std::string&) { Execute(); });
    RegisterMethod("StopExe", [this](const std::string&) { StopExe(); });
}

void AnimatorCtr::SetAnimatorOn(bool on) {
    if (engine::Animator* a = animator.get()) a->set_enabled(on);
}

void AnimatorCtr::OnEnable() {
    SetAnimatorOn(false);
    Invoke("Execute", delay);
}

void AnimatorCtr::OnDisable() {
    SetAnimatorOn(false);
    CancelInvoke("Execute");
    CancelInvoke("StopExe");
}

void AnimatorCtr::Execute() {
    if (!isActiveAndEnabled()) return;
    localScale = transform()->localScale();
    localEulerAngles = transform()->localEulerAngles();
    SetAnimatorOn(true);
    Invoke("StopExe", duration);
}

void AnimatorCtr::StopExe() {
    SetAnimatorOn(false);
    if (resetScaleWhenStop) transform()->set_localScale(localScale);
    if (resetRotationWhenStop) transform()->set_localEulerAngles(localEulerAngles);
    Invoke("Execute", interval);
}
