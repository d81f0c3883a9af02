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
    PileUI* target = tableUI->GetPileUI(SpiderRegion::Type::Collection, views.front()->cardInfo->pile->index());
    const engine::Vector3 end = target ? target->transform()->position() : start;
    const auto pathArray = GetVectors(start, end);
    const std::vector<engine::Vector3> path(pathArray.begin(), pathArray.end());
    const int style = Utils::RandomIndex({30, 70});

    auto self = std::static_pointer_cast<TableAnimationCollection>(shared_from_this());
    engine::Ref<SpiderTableCanvas> canvas(tableUI);
    m_expected = views.size();
    for (size_t k = 0; k < views.size(); ++k) {
        CardUI* v = views[k];
        if (flight)
            flight->AddCard(v);
        v->transform()->SetAsFirstSibling();
        const int id = v->cardInfo->cardID;
        const float step = kDelayStep * static_cast<float>(k + 1);
        engine::Ref<CardUI> ref(v);
        auto land = [self, canvas, ref] { self->OnLanded(canvas.get(), ref.get()); };
        if (style == 1) {
            engine::Tweens::Move(v->transform(), end, kMoveDuration)->SetDelay(step)->SetId(id)->OnComplete(land);
        } else {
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
