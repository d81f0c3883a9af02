/*
 * Moves an icon along a straight line and, when bScale is set, steps its scale through grow, hold
 * and shrink. Update drives both from the one progress value t, and either the timed stopFly or
 * the end of the shrink destroys the object.
 */
#include "rewards/effects/IconFlyLinerAni.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

void IconFlyLinerAni::Awake() {
    RegisterMethod("stopFly", [this](const std::string&) { stopFly(); });
}

void IconFlyLinerAni::Start() { transform()->set_localScale({0.6f, 0.6f, 1}); }

void IconFlyLinerAni::SetCoinsFly(engine::Vector3 startPos, engine::Vector3 endPos) {
    p0 = startPos;
    p3 = endPos;
    t = 0;
    bFly = true;
    // t grows by 2 per second, so it reaches 1 after 0.5 s, just when this call ends the flight; a
    // different speed needs a different delay.
    Invoke("stopFly", 0.5f);
}

void IconFlyLinerAni::stopFly() {
    bFly = false;
    engine::Destroy(gameObject());
}

void IconFlyLinerAni::AlphaChage(float alpha) {
    if (auto* image = GetComponent<engine::Image>()) image->set_alpha(alpha);
}

engine::Vector3 IconFlyLinerAni::CalculateLinerPoint(float t, engine::Vector3 p0, engine::Vector3 p3) {
    return p0 + (p3 - p0) * t;
}

void IconFlyLinerAni::Update() {
    const float dt = engine::Time::deltaTime();
    if (bFly) {
        t += 2 * dt;
        transform()->set_position(CalculateLinerPoint(t, p0, p3));
    }
    if (!bScale) return;
    switch (scaleState) {
        case kGrowing:
            // Adds on every frame, so growth speeds up as t rises: t = 0.2 adds 0.1.
            scaleNum += 0.5f * t;
            if (scaleNum >= 1.5f) {
                scaleNum = 1.5f;
                scaleState = kHolding;
                t = 2 * dt;
            }
            break;
        case kHolding:
            t += 2 * dt;
            if (t > 1) {
                scaleState = kShrinking;
                t = 2 * dt;
            }
            break;
        case kShrinking:
            scaleNum -= t;
            if (scaleNum <= 0.5f) {
                scaleNum = 0.5f;
                scaleState = kIdle;
                // The early return skips the shared scale write at the end, so the final 0.5 is
                // applied here.
                transform()->set_localScale({scaleNum, scaleNum, scaleNum});
                engine::Destroy(gameObject());
                return;
            }
            break;
        default:
            break;
    }
    transform()->set_localScale({scaleNum, scaleNum, scaleNum});
}
