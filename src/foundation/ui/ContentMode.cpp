/*
 * Start divides the parent's size by the object's own and writes the ratio into the local scale;
 * later size changes of either are not followed.
 */
#include "foundation/ui/ContentMode.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

void ContentMode::Start() {
    if (contentMode == EnumContentMode::None) return;
    auto* own = dynamic_cast<engine::RectTransform*>(transform());
    auto* parent = own ? dynamic_cast<engine::RectTransform*>(own->parent()) : nullptr;
    if (!own || !parent) return;
    const engine::Vector2 o = own->rect().size(), p = parent->rect().size();
    // A rectangle without area has no ratio to its parent: its scale stays.
    if (!(o.x > 0 && o.y > 0)) return;
    // A 200 x 100 rectangle in a 400 x 400 parent gives fx = 2 and fy = 4: fit takes 2 (400 x
    // 200), fill takes 4 (800 x 400, past the sides).
    const float fx = p.x / o.x, fy = p.y / o.y;
    switch (contentMode) {
        case EnumContentMode::ScaleToFill: own->set_localScale({fx, fy, 1}); break;
        case EnumContentMode::ScaleAspectFit: {
            const float m = std::min(fx, fy);
            own->set_localScale({m, m, 1});
            break;
        }
        case EnumContentMode::ScaleAspectFill: {
            const float m = std::max(fx, fy);
            own->set_localScale({m, m, 1});
            break;
        }
        case EnumContentMode::None: break;
    }
}
