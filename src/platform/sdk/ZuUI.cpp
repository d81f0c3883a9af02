#include "platform/sdk/ZuUI.h"

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

engine::Rect ZuUI::ToScreenRect(const engine::RectTransform* rcTrans) {
    if (!rcTrans || !engine::Camera::main()) return {};
    engine::Vector3 corners[4];  // bottom-left, top-left, top-right, bottom-right
    rcTrans->GetWorldCorners(corners);
    // The element's own canvas knows whether its world space is the screen or a camera's view.
    const engine::Vector2 topLeft = rcTrans->WorldToScreenPoint(corners[1]);
    const engine::Vector2 bottomRight = rcTrans->WorldToScreenPoint(corners[3]);
    return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, topLeft.y - bottomRight.y};
}
