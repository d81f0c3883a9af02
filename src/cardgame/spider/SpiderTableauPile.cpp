/*
 * Keeps one column of card views in order and fits them into its container's height. Relayout
 * counts the cards by state, ComputeSpacings turns the counts and heights into three gaps, and
 * Relayout then walks down the column with them. Update runs this again when the pile's own size
 * changes. AddCard does not, so a new card gets its place at the next Relayout. The rest handles
 * the pile's background, theme and light.
 */
#include "cardgame/spider/SpiderTableauPile.h"

#include <algorithm>
#include <cmath>

#include "cardgame/BlinkLight.h"
#include "cardgame/Card.h"
#include "cardgame/CardUI.h"
#include "cardgame/DataMgr.h"
#include "engine/core/GameObject.h"
#include "foundation/adapt/AdaptMgr.h"

namespace CardGame::Spider {

namespace {
// Ratios and spacings are only taken from finite numbers; anything else counts as zero.
float Finite(float v) { return std::isfinite(v) ? v : 0.f; }
}  // namespace

void SpiderTableauPile::Awake()
{
    // The manager is kept in a member so that OnDestroy unsubscribes from the same object, or
    // skips that if the reference has become empty.
    m_adaptMgr = AdaptMgr::S();
    if (AdaptMgr* adapt = m_adaptMgr.get()) adapt->onOrientationChanged.Add(this, &SpiderTableauPile::OnOrientationChanged);
}

void SpiderTableauPile::Start()
{
    PileUI::Start();
    // A transform of another kind leaves this null, and Update then does nothing.
    m_rectTransform = dynamic_cast<engine::RectTransform*>(transform());
}

void SpiderTableauPile::OnDestroy()
{
    CancelAnimation();
    if (AdaptMgr* adapt = m_adaptMgr.get())
        adapt->onOrientationChanged.Remove(this, &SpiderTableauPile::OnOrientationChanged);
}

void SpiderTableauPile::Update()
{
    engine::RectTransform* rt = m_rectTransform.get();
    if (!rt) return;
    const engine::Rect r = rt->rect();
    const engine::Vector2 size{r.width, r.height};
    // A size of {0, 0} means nothing has been recorded yet, so the first real size is stored
    // without a layout.
    if (m_oldSize == engine::Vector2{0, 0}) {
        m_oldSize = size;
    } else if (!(size == m_oldSize)) {
        m_oldSize = size;
        Relayout();
    }
}

void SpiderTableauPile::ShowArea()
{
    if (auto* bg = m_imageAreaBg.get()) bg->gameObject()->SetActive(true);
}

void SpiderTableauPile::HideArea()
{
    if (auto* bg = m_imageAreaBg.get()) bg->gameObject()->SetActive(false);
}

void SpiderTableauPile::AddCard(CardUI* card)
{
    if (!card) return;
    // The card goes last both here and among its siblings, so list order and sibling order stay
    // the same. Relayout relies on list order running from the top of the column down.
    m_cards.emplace_back(card);
    card->transform()->SetParent(m_rtCardsContainer.get(), false);
    card->ReloadCard();
    card->transform()->set_localRotation(engine::Quaternion::identity());
    card->transform()->set_localScale({1, 1, 1});
    card->transform()->SetAsLastSibling();
}

// Squeezes in four stages, each used when the one before cannot absorb the excess E: backs and
// blocked faces shrink in proportion, then blocked faces alone, then takeable faces, then
// everything below its minimum. L is what the backs can give up before reaching their minimum.
SpiderTableauPile::Spacings SpiderTableauPile::ComputeSpacings(float H, float F, float C, int D, int T, int U) const
{
    const float B0 = kCardBackDefaultInterval, Bm = kCardBackMinInterval, Fm = kCardFaceMinInterval;
    // A column without face-up cards has no face gap (not -1).
    const int G = std::max(T + U - 1, 0);
    // Written as a negated comparison so that a NaN height also leaves with the default gaps.
    Spacings s{B0, F, F};
    const float N = H + F * G + B0 * D;
    if (!(N > C)) return s;
    const float E = N - C;
    const float L = (B0 - Bm) * D;
    const float denomA = F * U + B0 * D;
    if (denomA > 0 && L + (F - F * Bm / B0) * U >= E) {
        // With D=4, U=2 and F=58, an excess of 49 gives r = 49 / 196 = 0.25, so backs go from 20
        // to 15 and blocked faces from 58 to 43.5. The stage ends at r = 0.5, where backs reach
        // 10.
        const float r = E / denomA;
        s.sb = B0 - B0 * r;
        s.su = F - F * r;
        s.st = F;
    } else if (U > 0 && L + (F - Fm) * U >= E) {
        s.sb = Bm;
        s.st = F;
        // Same column with an excess of 110: the backs give 40 and the two blocked faces share the
        // other 70, so su = 58 - 35 = 23.
        s.su = F - (E - L) / U;
    } else if (L + (F - Fm) * G >= E) {
        s.sb = Bm;
        s.su = Fm;
        // The bottom card needs no gap below it, so T takeable cards share T - 1 gaps. The test
        // for two or more avoids dividing by zero.
        s.st = T >= 2 ? F - (E - L - (F - Fm) * U) / (T - 1) : F;
    } else {
        const float denomD = Bm * D + Fm * G;
        // Nothing left to squeeze (a lone card taller than its container): keep the smallest spacings.
        const float r = denomD > 0 ? (E - L - (F - Fm) * G) / denomD : 0.f;
        s.st = Fm - Fm * r;
        s.sb = Bm - Bm * r;
        s.su = s.st;
    }
    // If r passes 1 the gaps turn negative, which would send cards upwards; they stop at zero
    // instead.
    s.sb = std::max(Finite(s.sb), 0.f);
    s.st = std::max(Finite(s.st), 0.f);
    s.su = std::max(Finite(s.su), 0.f);
    return s;
}

// Needs a first card view, whose height stands for all cards, and a container; without them the
// positions stay as they were.
void SpiderTableauPile::Relayout()
{
    if (m_cards.empty()) return;
    CardUI* first = m_cards.front().get();
    engine::RectTransform* container = m_rtCardsContainer.get();
    if (!first || !container) return;
    const float H = first->cardSize().y;
    const bool large = DataMgr::S().settings().cardSize == Setting::CardSize::Large;
    const float F = large ? kCardFaceLargeInterval : kCardFaceDefaultInterval;
    const float C = container->rect().height;
    int T = 0, U = 0, D = 0;
    for (const auto& ref : m_cards) {
        const CardUI* view = ref.get();
        const Card* card = view ? view->cardInfo : nullptr;
        if (!card) continue;
        if (!card->faceUp) ++D;
        else if (card->CanTouch()) ++T;
        else ++U;
    }
    Spacings s = ComputeSpacings(H, F, C, D, T, U);
    if (m_forceRelayout) {
        // The forced squeeze holds while more than six cards are face up and the takeable gap is
        // still full. Otherwise the request is dropped and the computed gaps stand.
        if (T + U <= 6 || s.st < F) {
            m_forceRelayout = false;
        } else {
            s.sb = kCardBackMinInterval;
            s.su = kCardFaceMinInterval;
        }
    }
    float y = Finite(C / 2 - H / 2);
    for (const auto& ref : m_cards) {
        CardUI* view = ref.get();
        if (!view) continue;
        // Each card is placed first and then moves y by its own gap, so a gap always belongs to
        // the card above it. An empty view reference takes no space.
        view->SetPosition({0, y});
        const Card* card = view->cardInfo;
        if (!card || !card->faceUp) y -= s.sb;
        else if (card->CanTouch()) y -= s.st;
        else y -= s.su;
    }
    m_faceInterval = s.st;
}

void SpiderTableauPile::ReloadTheme()
{
    engine::Image* bg = m_imageAreaBg.get();
    if (!bg) return;
    if (const TableTheme* theme = DataMgr::S().GetUsingTableTheme()) bg->set_sprite(theme->tableBg.areaBgResource());
    bg->transform()->set_localScale({1, 1, 1});
}

void SpiderTableauPile::DoBlinkAnimation(float duration, std::function<void()> finished)
{
    BlinkLight(m_imagePileLight.get(), duration, std::move(finished), m_animationSeq);
}

void SpiderTableauPile::CancelAnimation()
{
    if (auto* light = m_imagePileLight.get()) light->gameObject()->SetActive(false);
    if (m_animationSeq) {
        // The member is emptied before Kill, so anything Kill sets off that comes back here finds
        // no sequence to kill twice.
        auto seq = std::move(m_animationSeq);
        m_animationSeq = nullptr;
        seq->Kill(false);
    }
}

engine::Vector3 SpiderTableauPile::GetBottomCenterWorldPosition()
{
    engine::RectTransform* bg = m_rtPileBg.get();
    engine::RectTransform* container = m_rtCardsContainer.get();
    if (!bg) return transform()->position();
    const engine::Vector2 saved = bg->anchoredPosition();
    const float h = container ? container->rect().height : 0.f;
    // Moves the background down by the container's height, reads its world position and puts it
    // back, which leaves the conversion to the transforms. The saved position must be restored
    // before returning.
    bg->set_anchoredPosition({saved.x, saved.y - h});
    const engine::Vector3 world = bg->position();
    bg->set_anchoredPosition(saved);
    return world;
}

}  // namespace CardGame::Spider
