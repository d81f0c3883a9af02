#pragma once
// The pieces both table templates are built from: named rectangles placed on their parents in
// reference units, pictures that take no taps, and the tap target of a pile view.
#include <string>

#include "cardgame/CardTheme.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace CardGame {
class CollectionEffect;
}

namespace CardGame::TableTemplate {

// A new object with a rectangle, under the parent (local placement).
engine::RectTransform* Rect(const std::string& name, engine::Transform* parent);
// Spans the anchors, inset by left, bottom, right, top.
engine::RectTransform* Span(const std::string& name, engine::Transform* parent, engine::Vector2 min = {0, 0},
                            engine::Vector2 max = {1, 1}, float l = 0, float b = 0, float r = 0, float t = 0);
// Fills the parent, inset by left, bottom, right, top.
inline engine::RectTransform* Stretch(const std::string& name, engine::Transform* parent, float l = 0, float b = 0,
                                      float r = 0, float t = 0)
{
    return Span(name, parent, {0, 0}, {1, 1}, l, b, r, t);
}
// A fixed-size box whose pivot sits at the anchor.
engine::RectTransform* Box(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                           engine::Vector2 pos, engine::Vector2 size);
// A picture on the rectangle that takes no taps.
engine::Image* Picture(engine::RectTransform* rt, SpritePtr sprite, engine::Color colour = engine::Color::white());
// A tap target over the whole rectangle, drawn above what the pile already holds, for the pile view's button.
void Tappable(engine::RectTransform* pile);
// A pile's collection effect: a burst of sparks over the pile in the four suit colours, inactive until
// it plays.
CollectionEffect* Sparks(engine::Transform* pile);
// The win show's animator on the table's root: an idle default state and "SolitaireStart" with the clip the
// themes replace; disabled until a show plays.
void AddWinAnimator(engine::GameObject* root);
// The table's own screen canvas (reference 1080 x 1920, the given match mode) with the template the
// builder makes under it, active.
engine::GameObject* SceneCanvas(const std::string& name, engine::CanvasScaler::ScreenMatchMode mode,
                                engine::GameObject* (*buildTemplate)());

} // namespace CardGame::TableTemplate
