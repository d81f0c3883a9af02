#pragma once
// A leftover of the page: notes where it stands and hides itself; reloading does nothing.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class ButtonAutoComplete : public engine::Component {
public:
    engine::Vector2 m_anchoredPosition;
    void Start() override;
    void Reload() {}
};
