#pragma once
// Keeps a scroll view's normalized position inside 0..1: the elastic over-scroll would report
// positions beyond the range to whoever listens.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/ScrollRect.h"

namespace Tessel {

class ScrollRectProtect : public engine::Component {
public:
    engine::Ref<engine::ScrollRect> m_Rect;  // none: the one on this object

    void Awake() override;
    void Update() override;
};

}  // namespace Tessel
