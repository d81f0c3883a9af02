#include "cardgame/spider/TableAnimationDealCards.h"

#include "cardgame/Card.h"
#include "cardgame/PileUI.h"
#include "cardgame/spider/SpiderTableCanvas.h"

namespace CardGame::Spider {

namespace {
constexpr int kColumns = 10;
constexpr int kStocks = 5;
} // namespace

TableAnimationDealCards::TableAnimationDealCards(std::string aTag, float duration, std::vector<CardUI::CardUIStatus> from)
    : TableAnimation(std::move(aTag)), m_uiStatusFrom(std::move(from)), m_duration(duration)
{
}

void TableAnimationDealCards::DoAnimation(SpiderTableCanvas* tableUI, Finished finished)
{
    m_finishedAction = std::move(finished);
    m_cardUIs.clear();
    if (tableUI) {
        for (int r = 0; r < 104; ++r) {
            bool any = false;
            for (int c = 0; c < kColumns; ++c) {
                PileUI* column = tableUI->GetPileUI(SpiderRegion::Type::Tableau, c);
                if (column && r < static_cast<int>(column->cardUIs().size())) {
                    m_cardUIs.push_back(column->cardUIs()[r]);
                    any = true;
                }
            }
            if (!any)
                break;
        }
        for (int s = kStocks - 1; s >= 0; --s) {
            PileUI* stock = tableUI->GetPileUI(SpiderRegion::Type::Hand, s);
            if (!stock || stock->cardUIs().empty())
                continue;
            const auto& views = stock->cardUIs();
            // The stock cards beneath the top ones wait unseen until the follow-up reload brings them back.
            // A fixed world point is not enough: on an overlay canvas any point near the origin is on screen.
            if (engine::Transform* parking = tableUI->parkingContainer())
                for (size_t k = 0; k + 1 < views.size(); ++k)
                    if (CardUI* v = views[k].get())
                        v->SetToParent(parking);
            m_cardUIs.push_back(views.back());
        }
    }
    if (m_cardUIs.empty()) {
        FinishWhenDone();
        return;
    }
    engine::Transform* top = tableUI->transContainer();
    auto self = std::static_pointer_cast<TableAnimationDealCards>(shared_from_this());
    // Copied first: a view that lands at once would otherwise see a half-built list.
    const auto views = m_cardUIs;
    for (size_t k = 0; k < views.size(); ++k) {
        CardUI* view = views[k].get();
        if (!view || !view->cardInfo) {
            ++m_landedCount;
            continue;
        }
        const int id = view->cardInfo->cardID;
        const CardUI::CardUIStatus from =
            id >= 0 && id < static_cast<int>(m_uiStatusFrom.size()) ? m_uiStatusFrom[id] : view->GetCurrentUIStatus();
        view->DoChangeUIStatusAnimation(from, top, m_duration, [self](CardUI* v) { self->OnLanded(v); },
                                        kDelayStep * static_cast<float>(k + 1));
    }
    FinishWhenDone();
}

void TableAnimationDealCards::OnLanded(CardUI* view)
{
    ++m_landedCount;
    if (view && view->cardInfo && view->cardInfo->faceUp) {
        // The real status is face down (saved by the canvas); it turns face up where it landed.
        const CardUI::CardUIStatus from = view->GetCurrentUIStatus();
        view->SetFaceUp(true);
        view->SaveCurrentUIStatus();
        ++m_turning;
        auto self = std::static_pointer_cast<TableAnimationDealCards>(shared_from_this());
        view->DoChangeUIStatusAnimation(from, view->transform()->parent(), m_duration,
                                        [self](CardUI*) {
                                            --self->m_turning;
                                            self->FinishWhenDone();
                                        },
                                        0);
        return;
    }
    FinishWhenDone();
}

void TableAnimationDealCards::FinishWhenDone()
{
    // Ends after the last landing or turn, so a deal without face-up cards still ends.
    if (m_landedCount < m_cardUIs.size() || m_turning > 0 || !m_finishedAction)
        return;
    Finished f = std::move(m_finishedAction);
    m_finishedAction = nullptr;
    f();
}

void TableAnimationDealCards::Cancel()
{
    m_finishedAction = nullptr;
    for (auto& v : m_cardUIs)
        if (CardUI* view = v.get())
            view->CancelAnimation(true);
}

} // namespace CardGame::Spider
