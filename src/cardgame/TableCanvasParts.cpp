/*
 * Shared helpers for the table canvases: they create card views, swap the theme effect, measure
 * screen rectangles, fade the hint mask and manage the fake cards of hints. The functions keep no
 * state of their own; the caller owns the two fake lists and passes them in. A fake moves between
 * the used and idle lists instead of being destroyed, so ShowFakeCards and ClearFakeCards must get
 * the same pair of lists.
 */
#include "cardgame/TableCanvasParts.h"

#include <algorithm>
#include <utility>

#include "cardgame/Card.h"
#include "cardgame/DataMgr.h"
#include "cardgame/Pile.h"
#include "cardgame/PileUI.h"
#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace CardGame::TableCanvasParts {

CardUI* CreateCardView(const UITemplate& prefab, engine::Transform* parking, engine::Transform* container,
                       CardUI::Callback clicked, CardUI::Callback willDrag, CardUI::Callback didDrag)
{
    engine::GameObject* go = prefab ? prefab() : nullptr;
    CardUI* view = go ? go->GetComponent<CardUI>() : nullptr;
    if (!view) return nullptr;
    // The parent is set before activation, so the view does not become active outside its canvas.
    go->transform()->SetParent(parking ? parking : container, false);
    go->SetActive(true);
    view->cardDidClickedCallback = std::move(clicked);
    view->cardWillDragedCallback = std::move(willDrag);
    view->cardDidDragedCallback = std::move(didDrag);
    return view;
}

void ReloadTableEffect(engine::Transform* container)
{
    if (!container) return;
    while (container->childCount() > 0) {
        engine::GameObject* child = container->GetChild(0)->gameObject();
        // Detaching is what lowers childCount, so the loop ends even if the destruction itself
        // takes effect later.
        child->transform()->SetParent(nullptr, false);
        engine::Destroy(child);
    }
    const EffectTheme* theme = DataMgr::S().GetUsingEffectTheme();
    if (theme && theme->resource)
        if (engine::GameObject* effect = theme->resource()) {
            effect->transform()->SetParent(container, false);
            effect->SetActive(true);
        }
}

engine::Rect ScreenRect(engine::RectTransform* rt)
{
    if (!rt) return {};
    engine::Vector3 corners[4];
    rt->GetWorldCorners(corners);
    const engine::Vector2 a = rt->WorldToScreenPoint(corners[0]);
    const engine::Vector2 b = rt->WorldToScreenPoint(corners[2]);
    // Taking the minimum and maximum keeps the size from going negative when a flipped rectangle
    // swaps its corners on screen.
    return engine::Rect::MinMax(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
}

void SwitchLight(engine::Image* mask, bool on, float duration, std::function<void()> finished)
{
    engine::Tweens::Kill("SwitchLight");
    if (!mask) return;
    const float target = on ? 0.f : 0.45f;
    // Written as a negation so that NaN also counts as no duration. This path returns without
    // calling `finished`, so callers that wait for it need a positive duration.
    if (!(duration > 0)) {
        mask->set_color({0, 0, 0, target});
        return;
    }
    // The start is fixed and not read from the mask, so a fade that replaces a half-done one
    // begins at the full opposite value.
    const float from = on ? 0.45f : 0.f;
    mask->set_color({0, 0, 0, from});
    // The tween can outlive the mask, so it holds a reference that is checked on every update
    // instead of a raw pointer.
    engine::Ref<engine::Image> ref(mask);
    auto tween = engine::Tweens::Float(from, target, duration, [ref](float a) {
        if (engine::Image* m = ref.get()) m->set_color({0, 0, 0, a});
    });
    tween->SetId("SwitchLight");
    if (finished) tween->OnComplete(std::move(finished));
}

// With isNew false the list in use stays as it is and its fakes only copy their cards again, so
// `length` should match the call that built the list.
void ShowFakeCards(FakeCards& used, FakeCards& unused, PileUI* hintPile, const UITemplate& prefab, Pile* pile,
                   int length, bool isNew, const std::function<CardUI*(int)>& realView)
{
    if (!pile || !hintPile) return;
    if (isNew) {
        // Taking from the back both here and below restores the old order: A, B, C go idle as C,
        // B, A and come out again as A, B, C.
        while (!used.empty()) {
            unused.push_back(used.back());
            used.pop_back();
        }
        hintPile->ClearCards();
        for (int k = 0; k < length; ++k) {
            CardUI* fake = nullptr;
            // References to destroyed views come back null and are dropped here until a live one
            // turns up.
            while (!fake && !unused.empty()) {
                fake = unused.back().get();
                unused.pop_back();
            }
            // Without a template there may be fewer fakes than `length`; the loops below go by the
            // list, not by the length.
            if (!fake && prefab)
                if (engine::GameObject* go = prefab()) {
                    go->transform()->SetParent(hintPile->pileBaseUI(), false);
                    go->SetActive(true);
                    fake = go->GetComponent<CardUI>();
                }
            if (fake) used.emplace_back(fake);
        }
        // The order of the used list becomes the stacking order in the hint view, with the first
        // fake lowest.
        for (const auto& r : used)
            if (CardUI* fake = r.get()) {
                hintPile->AddCard(fake);
                fake->gameObject()->SetActive(true);
            }
        for (const auto& r : unused)
            if (CardUI* fake = r.get()) fake->gameObject()->SetActive(false);
    }
    const int count = static_cast<int>(pile->cards.size());
    int j = 0;
    for (const auto& r : used) {
        // With 10 cards and a length of 3 the fakes take indices 7, 8 and 9. The counter also
        // advances for a destroyed fake, so the ones after it keep their own cards. In a pile
        // shorter than `length` the first indices are negative, give null and are skipped.
        Card* card = pile->GetCardAtIndex(count - length + j++);
        if (CardUI* fake = r.get(); fake && card) fake->CopyFromAnother(realView(card->cardID));
    }
}

void ClearFakeCards(FakeCards& used, FakeCards& unused, PileUI* hintPile)
{
    while (!used.empty()) {
        unused.push_back(used.back());
        used.pop_back();
    }
    // This empties only the hint view's list. The fakes stay in the idle list, hidden, ready for
    // the next hint.
    if (hintPile) hintPile->ClearCards();
    for (const auto& r : unused)
        if (CardUI* fake = r.get()) fake->gameObject()->SetActive(false);
}

}  // namespace CardGame::TableCanvasParts
