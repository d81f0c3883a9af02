/*
 * Keeps the card views of a pile in stacking order and passes button clicks to the pile's
 * callback. AddAtOrigin places a view at the container's origin, and OriginWorldPosition computes
 * the same spot in world space without moving anything, so the two must change together.
 */
#include "cardgame/PileUI.h"

#include "cardgame/CardUI.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace CardGame {

void PileUI::Start()
{
    if (auto* button = GetComponent<engine::Button>()) button->onClick.Add(this, &PileUI::OnClick);
}

void PileUI::OnClick()
{
    if (pileDidClickedCallback) pileDidClickedCallback(this);
}

void PileUI::AddAtOrigin(CardUI* card, engine::Transform* container)
{
    if (!card) return;
    m_cards.emplace_back(card);
    card->SetPosition({0, 0});
    // False keeps local values, so the zero position set above holds under the new parent.
    card->transform()->SetParent(container, false);
    card->ReloadCard();
    card->transform()->set_localRotation(engine::Quaternion::identity());
    card->transform()->set_localScale({1, 1, 1});
}

engine::Vector3 PileUI::OriginWorldPosition(const CardUI* card, engine::Transform* container)
{
    if (!container) return card ? card->transform()->position() : engine::Vector3::zero();
    auto* box = dynamic_cast<engine::RectTransform*>(container);
    engine::RectTransform* rt = card ? card->rectTransform() : nullptr;
    // Without rectangles on both sides there are no anchors to work with, so the container's own
    // position serves.
    if (!box || !rt) return container->position();
    // Anchored position (0, 0): the pivot sits at the anchors' reference point in the container's rectangle.
    const engine::Rect r = box->rect();
    const engine::Vector2 lo = rt->anchorMin(), hi = rt->anchorMax(), pivot = rt->pivot();
    // The pivot picks a point between the anchors. Anchors 0 and 1 with pivot 0.25 give 0.25,
    // which in a container with x -50 and width 100 lies at -25.
    const engine::Vector2 a{lo.x + (hi.x - lo.x) * pivot.x, lo.y + (hi.y - lo.y) * pivot.y};
    return container->TransformPoint({r.x + a.x * r.width, r.y + a.y * r.height, 0});
}

}  // namespace CardGame
