/*
 * Turns pointer drags into movement of the button's rectangle and into the three drag delegates.
 * The moved flag is up from drag begin to drag end, and while it is up a click or submit never
 * reaches the base button.
 */
#include "cardgame/MovableButton.h"

#include "engine/ui/RectTransform.h"

namespace CardGame {

void MovableButton::OnBeginDrag(engine::PointerEventData&)
{
    if (!movable) return;
    m_isMoved = true;
    onBeginDrag();
}

void MovableButton::OnDrag(engine::PointerEventData& e)
{
    if (!movable) return;
    // The delta is in screen pixels, so it is scaled first: 30 pixels at a scale of 0.5 move the
    // button 15 canvas units.
    if (auto* rt = dynamic_cast<engine::RectTransform*>(transform()))
        rt->set_anchoredPosition(rt->anchoredPosition() + e.delta * kPixelScale);
    onDrag();
}

void MovableButton::OnEndDrag(engine::PointerEventData&)
{
    if (!movable) return;
    m_isMoved = false;
    onEndDrag();
}

void MovableButton::OnPointerClick(engine::PointerEventData& e)
{
    if (!m_isMoved) engine::Button::OnPointerClick(e);
}

void MovableButton::OnSubmit()
{
    if (!m_isMoved) engine::Button::OnSubmit();
}

}  // namespace CardGame
