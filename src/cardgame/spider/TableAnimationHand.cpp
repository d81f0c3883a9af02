#include "cardgame/spider/TableAnimationHand.h"

#include <algorithm>

#include "cardgame/Card.h"
#include "cardgame/PileUI.h"
#include "cardgame/spider/SpiderTableCanvas.h"

namespace CardGame::Spider {

TableAnimationHand::TableAnimationHand(std::string aTag, std::vector<engine::Ref<CardUI>> dealt,
                                       std::vector<CardUI::CardUIStatus> from)
    : TableAnimation(std::move(aTag)), m_cardUIs(std::move(dealt)), m_uiStatusFrom(std::move(from))
{
}

void TableAnimationHand::DoAnimation(SpiderTableCanvas* tableUI, Finished finished)
{
    m_finishedAction = std::move(finished);
    if (!tableUI || m_cardUIs.empty()) {
        Finished f = std::move(m_finishedAction);
        m_finishedAction = nullptr;
        if (f)
            f();
        return;
    }
    auto isDealt = [this](CardUI* v) {
        return std::any_of(m_cardUIs.begin(), m_cardUIs.end(), [v](const engine::Ref<CardUI>& r) { return r.get() == v; });
    };
    std::vector<CardUI*> columnViews;
    for (int c = 0; c < 10; ++c)
        if (PileUI* column = tableUI->GetPileUI(SpiderRegion::Type::Tableau, c))
            for (const auto& r : column->cardUIs())
                if (CardUI* v = r.get())
                    columnViews.push_back(v);

    engine::Transform* top = tableUI->transContainer();
    auto self = std::static_pointer_cast<TableAnimationHand>(shared_from_this());
    int dealtSeen = 0;
    for (CardUI* v : columnViews) {
        if (!v->cardInfo)
            continue;
        const int id = v->cardInfo->cardID;
        const CardUI::CardUIStatus from =
            id >= 0 && id < static_cast<int>(m_uiStatusFrom.size()) ? m_uiStatusFrom[id] : v->GetCurrentUIStatus();
        if (isDealt(v)) {
            ++dealtSeen;
            v->DoChangeUIStatusAnimation(from, top, kDuration, [self](CardUI* landed) { self->OnLanded(landed); },
                                         kDelayStep * static_cast<float>(dealtSeen));
        } else {
            v->DoChangeUIStatusAnimation(from, top, kDuration, nullptr, 0);
        }
    }
    // A dealt view outside the columns has nothing to turn; counted so the deal still ends.
    m_turnedCount += m_cardUIs.size() - static_cast<size_t>(dealtSeen);
    if (m_turnedCount >= m_cardUIs.size() && m_finishedAction) {
        Finished f = std::move(m_finishedAction);
        m_finishedAction = nullptr;
        f();
    }
}

void TableAnimationHand::OnLanded(CardUI* view)
{
    const CardUI::CardUIStatus from = view->GetCurrentUIStatus();
    view->SetFaceUp(true);
    view->SaveCurrentUIStatus();
    auto self = std::static_pointer_cast<TableAnimationHand>(shared_from_this());
    view->DoChangeUIStatusAnimation(from, view->transform()->parent(), kDuration,
                                    [self](CardUI*) {
                                        if (!self->m_finishedAction || ++self->m_turnedCount < self->m_cardUIs.size())
                                            return;
                                        Finished f = std::move(self->m_finishedAction);
                                        self->m_finishedAction = nullptr;
                                        f();
                                    },
                                    0);
}

void TableAnimationHand::Cancel()
{
    m_finishedAction = nullptr;
    for (auto& r : m_cardUIs)
        if (CardUI* v = r.get())
            v->CancelAnimation(true);
}

} // namespace CardGame::Spider
