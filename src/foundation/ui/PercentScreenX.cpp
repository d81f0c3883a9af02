/*
 * Start does this once and leaves y alone: standadX 480 on a canvas 2400 wide gives x 600.
 */
#include "foundation/ui/PercentScreenX.h"

#include "engine/ui/RectTransform.h"
#include "foundation/storage/Utils.h"

void PercentScreenX::Start() {
    auto* rt = dynamic_cast<engine::RectTransform*>(transform());
    if (!rt) return;
    engine::Vector2 p = rt->anchoredPosition();
    p.x = standadX / 1920.f * Utils::GetCanvasSize().x;
    rt->set_anchoredPosition(p);
}
