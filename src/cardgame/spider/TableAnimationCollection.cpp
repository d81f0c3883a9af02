#include "cardgame/spider/TableAnimationCollection.h"

#include <algorithm>
#include <cmath>

#include "cardgame/Card.h"
#include "cardgame/Pile.h"
#include "cardgame/PileUI.h"
#include "cardgame/spider/SpiderCollectionPile.h"
#include "cardgame/spider/SpiderTableCanvas.h"
#include "engine/anim/Tweens.h"
#include "foundation/services/GameSound.h"
#include "foundation/services/SFXMgr.h"
#include "foundation/storage/Utils.h"

namespace CardGame::Spider {

namespace {

engine::Vector3 Cross(const engine::Vector3& a, const engine::Vector3& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// A zero vector stays zero, so a run already at its pile never turns into NaN positions.
engine::Vector3 Normalised(const engine::Vector3& v)
{
    const float m = v.magnitude();
    return m > 1e-5f ? v / m : engine::Vector3::zero();
}

} // namespace

TableAnimationCollection::TableAnimationCollection(std::string aTag, Views views, bool isMagic)
    : TableAnimation(std::move(aTag)), m_cardUIs(std::move(views)), m_isMagic(isMagic)
{
    if (!m_cardUIs)
        m_cardUIs = std::make_shared<std::vector<engine::Ref<CardUI>>>();
}

engine::Vector3 TableAnimationCollection::CalcControlPos(const engine::Vector3& a, const engine::Vector3& b,
                                                         const engine::Vector3& other, float offset)
{
    const engine::Vector3 d = b - a;
    return (a + b) / 2 + Normalised(Cross(d, Cross(other, d))) * offset;
}

std::array<engine::Vector3, 20> TableAnimationCollection::GetVectors(const engine::Vector3& start,
                                                                     const engine::Vector3& end)
{
    const engine::Vector3 up{0, 1, 0};
    const engine::Vector3 down{0, -1, 0};
    const engine::Vector3 mid = (start + end) / 2;
    const engine::Vector3 n = Normalised(end - start);
    const bool rightwards = end.x > start.x;
    const engine::Vector3 c1 = CalcControlPos(start, mid, rightwards ? up : down, (mid - start).magnitude()) + n * 2;
    const engine::Vector3 c2 = CalcControlPos(mid, end, rightwards ? down : up, (end - mid).magnitude()) - n * 2;
    std::array<engine::Vector3, 20> points;
    for (int i = 0; i < 20; ++i)
        points[i] = Utils::CalculateBezierPoint(static_cast<float>(i + 1) / 20.0f, start, c1, c2, end);
    return points;
}

void TableAnimationCollection::DoAnimation(SpiderTableCanvas* tableUI, Finished finished)
{
    m_finishedAction = std::move(finished);
    SFXMgr::S().Game(GameSound::Collection);
    PileUI* flight = tableUI ? tableUI->GetPileUI(SpiderRegion::Type::Animation, 0) : nullptr;
    if (flight)
        flight->ClearCards();
    if (m_isMagic)
        std::reverse(m_cardUIs->begin(), m_cardUIs->end());

    std::vector<CardUI*> views;
    for (auto& r : *m_cardUIs)
        if (CardUI* v = r.get(); v && v->cardInfo && v->cardInfo->pile)
            views.push_back(v);
    if (!tableUI || views.empty()) {
        Finished f = std::move(m_finishedAction);
        m_finishedAction = nullptr;
        if (f)
            f();
        return;
    }

    const engine::Vector3 start = views.front()->transform()->position();
    const int style = Utils::RandomIndex({30, 70});

    auto self = std::static_pointer_cast<TableAnimationCollection>(shared_from_this());
    engine::Ref<SpiderTableCanvas> canvas(tableUI);
    m_expected = views.size();
    for (size_t k = 0; k < views.size(); ++k) {
        CardUI* v = views[k];
        if (flight)
            flight->AddCard(v);
        v->transform()->SetAsFirstSibling();
        // Each card flies to the very place its own pile puts it (one deal can complete two runs), so
        // nothing jumps when it lands.
        const engine::Vector3 end = LandingPlace(tableUI, v);
        const int id = v->cardInfo->cardID;
        const float step = kDelayStep * static_cast<float>(k + 1);
        engine::Ref<CardUI> ref(v);
        v->SetMoving(true);
        auto land = [self, canvas, ref] {
            if (CardUI* view = ref.get()) view->SetMoving(false);
            self->OnLanded(canvas.get(), ref.get());
        };
        if (style == 1) {
            engine::Tweens::Move(v->transform(), end, kMoveDuration)->SetDelay(step)->SetId(id)->OnComplete(land);
        } else {
            const auto pathArray = GetVectors(start, end);
            std::vector<engine::Vector3> path(pathArray.begin(), pathArray.end());
            KeepOnTable(path, tableUI, v);
            engine::Tweens::Move(v->transform(), start, step)->SetId(id)->OnComplete([ref, path, id, land] {
                if (CardUI* view = ref.get())
                    engine::Tweens::Path(view->transform(), path, kPathDuration, engine::PathType::Linear,
                                         engine::PathMode::Full3D, 10)
                        ->SetAutoKill(true)
                        ->SetId(id)
                        ->OnComplete(land);
            });
        }
    }
}

void TableAnimationCollection::KeepOnTable(std::vector<engine::Vector3>& path, SpiderTableCanvas* tableUI, CardUI* view)
{
    // The curve bows out by half its length; from a column near the edge that would carry the cards
    // off the screen, so its points stay where the whole card is still on the table.
    auto* table = dynamic_cast<engine::RectTransform*>(tableUI->transform());
    engine::RectTransform* card = view->rectTransform();
    if (!table || !card)
        return;
    engine::Vector3 t[4], c[4];
    table->GetWorldCorners(t);
    card->GetWorldCorners(c);
    const float halfW = std::fabs(c[2].x - c[0].x) / 2, halfH = std::fabs(c[2].y - c[0].y) / 2;
    const float x0 = std::min(t[0].x, t[2].x) + halfW, x1 = std::max(t[0].x, t[2].x) - halfW;
    const float y0 = std::min(t[0].y, t[2].y) + halfH, y1 = std::max(t[0].y, t[2].y) - halfH;
    if (x0 > x1 || y0 > y1)
        return;
    for (auto& p : path) {
        p.x = std::clamp(p.x, x0, x1);
        p.y = std::clamp(p.y, y0, y1);
    }
}

engine::Vector3 TableAnimationCollection::LandingPlace(SpiderTableCanvas* tableUI, CardUI* view)
{
    PileUI* pile = tableUI->GetPileUI(SpiderRegion::Type::Collection, view->cardInfo->pile->index());
    auto* collection = dynamic_cast<SpiderCollectionPile*>(pile);
    if (collection)
        return PileUI::OriginWorldPosition(view, collection->m_rtCardsContainer.get());
    return pile ? pile->transform()->position() : view->transform()->position();
}

void TableAnimationCollection::OnLanded(SpiderTableCanvas* tableUI, CardUI* view)
{
    if (!m_finishedAction)
        return;
    ++m_landedCount;
    if (tableUI && view && view->cardInfo && view->cardInfo->pile) {
        // Each card lands in its own card's pile: one deal can complete two runs.
        PileUI* pile = tableUI->GetPileUI(SpiderRegion::Type::Collection, view->cardInfo->pile->index());
        if (pile) {
            pile->AddCard(view);
            if (m_landedCount == 1)
                if (auto* collection = dynamic_cast<SpiderCollectionPile*>(pile))
                    collection->PlayCollectionEffect();
        }
    }
    if (m_landedCount < m_expected)
        return;
    Finished f = std::move(m_finishedAction);
    m_finishedAction = nullptr;
    f();
}

void TableAnimationCollection::Cancel()
{
    m_finishedAction = nullptr;
    for (auto& r : *m_cardUIs)
        if (CardUI* v = r.get(); v && v->cardInfo)
            engine::Tweens::Kill(v->cardInfo->cardID);
}

} // namespace CardGame::Spider
