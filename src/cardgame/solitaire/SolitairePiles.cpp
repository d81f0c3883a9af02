/*
 * Places card views in the piles of the Klondike table. AddCard hangs a view under the pile's
 * container; in the tableau and the waste a card's place depends on the cards around it, so
 * Relayout has to follow once the pile is filled. The tableau also watches its own size each frame
 * and lays itself out again when it changes. The theme methods take the slot pictures from the
 * theme in use and leave them alone when there is none.
 */
#include "cardgame/solitaire/SolitairePiles.h"

#include <algorithm>
#include <cmath>

#include "cardgame/BlinkLight.h"
#include "cardgame/Card.h"
#include "cardgame/CardUI.h"
#include "cardgame/DataMgr.h"
#include "cardgame/Pile.h"
#include "engine/core/GameObject.h"

namespace CardGame::Solitaire {

namespace {
void SetShown(engine::Image* image, bool shown)
{
    if (image) image->gameObject()->SetActive(shown);
}

// Repaints the view and takes it under the container, keeping its local placement.
void Adopt(CardUI* card, engine::Transform* container, bool keepWorld)
{
    card->transform()->SetParent(container, keepWorld);
    card->ReloadCard();
    // Comes after the change of parent, because keeping the world placement can rewrite the local
    // rotation and scale. Whatever pile the card came from, it ends upright and at full scale in
    // its container.
    card->transform()->set_localRotation(engine::Quaternion::identity());
    card->transform()->set_localScale({1, 1, 1});
}

const TableTheme* UsingTableTheme() { return DataMgr::S().GetUsingTableTheme(); }
}  // namespace

// ------------------------------------------------------------------------------------------------ tableau

void SolitaireTableauPile::Start()
{
    PileUI::Start();
}

void SolitaireTableauPile::Update()
{
    auto* rt = dynamic_cast<engine::RectTransform*>(transform());
    if (!rt) return;
    const engine::Rect r = rt->rect();
    const engine::Vector2 size{r.width, r.height};
    // A zero old size stands for "not measured yet": the first real size is noted without a
    // relayout, since nothing has changed so far.
    if (m_oldSize == engine::Vector2{0, 0}) {
        m_oldSize = size;
        return;
    }
    // The small tolerance keeps float noise from causing a relayout each frame. The old size is
    // not updated here, so a slow drift adds up until it passes the limit.
    if (std::fabs(size.x - m_oldSize.x) < 1e-5f && std::fabs(size.y - m_oldSize.y) < 1e-5f) return;
    m_oldSize = size;
    Relayout();
}

void SolitaireTableauPile::ShowArea() { SetShown(m_imageAreaBg.get(), true); }
void SolitaireTableauPile::HideArea() { SetShown(m_imageAreaBg.get(), false); }

void SolitaireTableauPile::AddCard(CardUI* card)
{
    if (!card) return;
    m_cards.emplace_back(card);
    Adopt(card, m_rtCardsContainer.get(), false);
    // Later siblings are drawn over earlier ones, so the child order has to follow the pile order
    // from bottom to top.
    card->transform()->SetAsLastSibling();
}

SolitaireTableauPile::Intervals SolitaireTableauPile::ComputeIntervals(float card, float height, int down, int up) const
{
    Intervals out{kCardBackDefaultInterval, kCardFaceDefaultInterval};
    // A column with no face-up card has no face gap; one card has no gap at all.
    const float gaps = out.back * static_cast<float>(std::max(down, 0)) +
                       out.face * static_cast<float>(std::max(up - 1, 0));
    const float need = card + gaps;
    // The negated tests also catch a NaN height, which returns the default gaps, and a gap sum of
    // zero, which would be a division by zero below.
    if (!(height < need) || !(gaps > 0)) return out;
    // Squeezed by one ratio; a container shorter than a card closes every gap, never opens a negative one.
    const float r = std::clamp((need - height) / gaps, 0.f, 1.f);
    // Example: 6 cards down and 5 up need 6 * 30 + 4 * 70 = 460 of gaps, with a card of 200 that
    // is 660. In a container of 430 the ratio is 230 / 460 = 0.5, the gaps become 15 and 35, and
    // 200 + 90 + 140 fills the 430 exactly.
    out.back = kCardBackDefaultInterval * (1 - r);
    out.face = kCardFaceDefaultInterval * (1 - r);
    // clamp lets a NaN ratio through, so the products are checked here.
    if (!std::isfinite(out.back)) out.back = 0;
    if (!std::isfinite(out.face)) out.face = 0;
    return out;
}

void SolitaireTableauPile::Relayout()
{
    if (m_cards.empty()) return;
    CardUI* first = m_cards.front().get();
    engine::RectTransform* container = m_rtCardsContainer.get();
    if (!first || !container) return;
    const float h = first->cardSize().y;
    const float H = container->rect().height;
    int down = 0, up = 0;
    for (const auto& ref : m_cards) {
        const CardUI* view = ref.get();
        // A lost view or one without a card counts as face down. A lost view takes no room in the
        // loop below, so the column can then come out shorter than reckoned, but not longer.
        if (view && view->cardInfo && view->cardInfo->faceUp) ++up;
        else ++down;
    }
    const Intervals s = ComputeIntervals(h, H, down, up);
    // Positions are the card's middle measured from the container's middle. With H 430 and h 200
    // the first card sits at 115, its upper edge at 215, level with the container's.
    float y = H / 2 - h / 2;
    if (!std::isfinite(y)) y = 0;
    for (const auto& ref : m_cards) {
        CardUI* view = ref.get();
        if (!view) continue;
        view->SetPosition({0, y});
        // The gap belongs to the card just placed: a face-down card is followed by the back gap
        // even if the next one is face up. That is why ComputeIntervals counts all the face-down
        // cards but one face-up card fewer.
        y -= view->cardInfo && view->cardInfo->faceUp ? s.face : s.back;
    }
}

engine::Vector3 SolitaireTableauPile::GetBottomCenterWorldPosition()
{
    engine::RectTransform* bg = m_rtPileBg.get();
    if (!bg) return transform()->position();
    engine::RectTransform* container = m_rtCardsContainer.get();
    // The background is really moved, read in world space and put back, so the scale of its
    // parents is worked in by the transform itself. An early return between the two moves would
    // leave it displaced.
    const engine::Vector2 saved = bg->anchoredPosition();
    bg->set_anchoredPosition({saved.x, saved.y - (container ? container->rect().height : 0.f)});
    const engine::Vector3 world = bg->position();
    bg->set_anchoredPosition(saved);
    return world;
}

void SolitaireTableauPile::ReloadTheme()
{
    if (const TableTheme* theme = UsingTableTheme())
        if (engine::Image* bg = m_imageAreaBg.get()) bg->set_sprite(theme->tableBg.areaBgResource());
}

// ------------------------------------------------------------------------------------------------ foundation

void SolitaireFoundationPile::ShowArea()
{
    SetShown(m_imageAreaBg.get(), true);
    SetShown(m_imageAreaIcon.get(), true);
}

void SolitaireFoundationPile::HideArea()
{
    SetShown(m_imageAreaBg.get(), false);
    SetShown(m_imageAreaIcon.get(), false);
}

void SolitaireFoundationPile::AddCard(CardUI* card) { AddAtOrigin(card, m_rtCardsContainer.get()); }

void SolitaireFoundationPile::ReloadTheme()
{
    const TableTheme* theme = UsingTableTheme();
    if (!theme) return;
    if (engine::Image* bg = m_imageAreaBg.get()) bg->set_sprite(theme->tableBg.areaBgResource());
    if (engine::Image* icon = m_imageAreaIcon.get()) icon->set_sprite(theme->tableBg.areaIconFoundationResource());
}

void SolitaireFoundationPile::PlayCollectionEffect()
{
    CollectionEffect* effect = m_collectionEffect.get();
    if (!pileInfo || pileInfo->cards.empty() || !effect) return;
    effect->Play(pileInfo->cards.front()->suit);
}

// ------------------------------------------------------------------------------------------------ stock

void SolitaireHandPile::ShowArea()
{
    SetShown(m_imageAreaBg.get(), true);
    SetShown(m_imageAreaIcon.get(), true);
}

void SolitaireHandPile::HideArea()
{
    SetShown(m_imageAreaBg.get(), false);
    SetShown(m_imageAreaIcon.get(), false);
}

void SolitaireHandPile::AddCard(CardUI* card) { AddAtOrigin(card, m_rtCardsContainer.get()); }

void SolitaireHandPile::ReloadTheme()
{
    const TableTheme* theme = UsingTableTheme();
    if (!theme) return;
    if (engine::Image* bg = m_imageAreaBg.get()) bg->set_sprite(theme->tableBg.areaBgResource());
    if (engine::Image* icon = m_imageAreaIcon.get()) icon->set_sprite(theme->tableBg.areaIconHandResource());
}

void SolitaireHandPile::DoBlinkAnimation(float duration, std::function<void()> finished)
{
    // The card library's stock blink, as the Spider stock's: six fades, the light hidden and the slot
    // cleared at the end.
    BlinkLight(m_imagePileLight.get(), duration, std::move(finished), m_animationSeq);
}

void SolitaireHandPile::CancelAnimation()
{
    SetShown(m_imagePileLight.get(), false);
    if (m_animationSeq) {
        // The slot is emptied before Kill runs, so isBlinking() is already false for whatever Kill
        // sets off, and a nested cancel finds nothing left to stop.
        auto seq = std::move(m_animationSeq);
        m_animationSeq = nullptr;
        seq->Kill(false);
    }
}

void SolitaireHandPile::OnDestroy() { CancelAnimation(); }

// ------------------------------------------------------------------------------------------------ waste, hint, animation

void SolitaireWastePile::AddCard(CardUI* card)
{
    if (!card) return;
    m_cards.emplace_back(card);
    Adopt(card, m_rtCardsContainer.get(), false);
    card->transform()->SetAsLastSibling();
}

void SolitaireWastePile::Relayout()
{
    const size_t n = m_cards.size();
    for (size_t i = 0; i < n; ++i)
        if (CardUI* view = m_cards[i].get()) {
            // Counted from the top: five cards lie at -54, -54, -54, 0 and 54, two at 0 and 54, a
            // single one at 54. The top card thus keeps its spot whatever the count.
            const float x = i + 1 == n ? kCardInterval : i + 2 == n ? 0.f : -kCardInterval;
            view->SetPosition({x, 0});
        }
}

void SolitaireHintPile::AddCard(CardUI* card) { AddAtOrigin(card, m_rtCardsContainer.get()); }

void SolitaireAnimationPile::AddCard(CardUI* card)
{
    if (!card) return;
    m_cards.emplace_back(card);
    // Keeps the world placement, unlike the other piles, so the win show can start from where each
    // card lay. Rotation and scale are still reset.
    Adopt(card, m_rtCardsContainer.get(), true);
}

}  // namespace CardGame::Solitaire
