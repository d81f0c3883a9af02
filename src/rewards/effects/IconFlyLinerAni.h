#pragma once
// An icon that flies in a straight line and pulses in scale, then removes itself. Nothing creates it.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class IconFlyLinerAni : public engine::Component {
public:
    enum ScaleState { kIdle = -2, kShrinking = -1, kHolding = 0, kGrowing = 1 };

    float t = 0;
    engine::Vector3 p0, p3;
    int index = 0;
    bool bFly = false;
    bool bScale = false;
    int scaleState = kIdle;
    float scaleNum = 1;

    void SetCoinsFly(engine::Vector3 startPos, engine::Vector3 endPos);
    void stopFly();
    void AlphaChage(float alpha);
    static engine::Vector3 CalculateLinerPoint(float t, engine::Vector3 p0, engine::Vector3 p3);
    void FadeInOrOut() {}

    void Awake() override;
    void Start() override;
    void Update() override;
};
