#pragma once
// The developer frame-rate readout along the top of the screen, with the switch "Fps".
#include "engine/core/Component.h"
#include "engine/ui/GUI.h"

class FPSDisplay : public engine::Component, public engine::IGUIDrawer {
public:
    // The smoothed frame time in seconds.
    float deltaTime = 0;

    // "{0:0.} fps ({1:0.0} ms)"; a frame time of 0 reads as an infinite rate, never cast to a number.
    std::string ReadoutText() const;

    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnGUI() override;
};
