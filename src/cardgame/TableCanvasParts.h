#pragma once
// What both table canvases do the same way: create their real card views, find a view's screen
// rectangle, dim the table with the hint mask, and lay out the hints' fake cards.
#include <functional>
#include <list>

#include "cardgame/CardUI.h"
#include "engine/core/Object.h"
#include "engine/core/Rect.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/ui/UITemplate.h"

namespace CardGame {

class Pile;
class PileUI;

namespace TableCanvasParts {

using FakeCards = std::list<engine::Ref<CardUI>>;

// A real card view from the template, kept unseen under `parking` (or `container` without one) until the
// first reload places it, its click, drag start and drag end going to the canvas; null without a template.
CardUI* CreateCardView(const UITemplate& prefab, engine::Transform* parking, engine::Transform* container,
                       CardUI::Callback clicked, CardUI::Callback willDrag, CardUI::Callback didDrag);

// The table effect of the theme in use: every child of the container destroyed, then the effect theme's
// template, when it has one, instantiated under it (local placement).
void ReloadTableEffect(engine::Transform* container);

// The screen rectangle of the rectangle's world corners 0 (bottom-left) and 2 (top-right).
engine::Rect ScreenRect(engine::RectTransform* rt);

// The hint mask: black at alpha 0 when on, 0.45 when off. With a duration it fades from the other value
// (tween id "SwitchLight") and calls `finished` at its end; without one it is set at once. Kills the
// previous fade first, also without a mask.
void SwitchLight(engine::Image* mask, bool on, float duration, std::function<void()> finished);

// Fake views over the top `length` cards of the pile, in the hint view. New ones first return those in use
// to the idle list, take idle ones (the last first) or new ones from the template, and hide the idle rest.
// Each then copies the real view of its card (`realView` of a card index).
void ShowFakeCards(FakeCards& used, FakeCards& unused, PileUI* hintPile, const UITemplate& prefab, Pile* pile,
                   int length, bool isNew, const std::function<CardUI*(int)>& realView);
// Every fake in use back to the idle list, the hint view emptied, the idle fakes hidden.
void ClearFakeCards(FakeCards& used, FakeCards& unused, PileUI* hintPile);

}  // namespace TableCanvasParts
}  // namespace CardGame
