#pragma once
// A toggle that, when disabled, drops the code-added value listeners of every started toggle of
// its group (no group counts as one group), so a reused panel does not answer twice.
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Toggle.h"

class UIFixedToggle : public engine::Toggle {
public:
    void Start() override;
    void OnDisable() override;

    static const std::vector<engine::Ref<UIFixedToggle>>& currentToggles() { return s_currentToggles; }

private:
    static inline std::vector<engine::Ref<UIFixedToggle>> s_currentToggles;
};
