#pragma once
// Asks the ad-consent question 2.8 s (scaled time) after its object starts, when it is still
// needed; it does not listen for the answer. Only scenes that carry it run it.
#include "engine/core/Component.h"

class ATT : public engine::Component {
public:
    static constexpr float kDelay = 2.8f;
    void Start() override;

private:
    engine::Routine AskLater();
};
