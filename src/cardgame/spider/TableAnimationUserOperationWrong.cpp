/*
 * Shakes a card together with the views that follow it in its tableau column. DoAnimation hangs
 * each view under the one before it, so shaking the first moves them all, and Cancel undoes that
 * chain. The shake's end and the destructor both go through Cancel, and the list of animated cards
 * tells whether there is still something to undo.
 */
#include "cardgame/spider/TableAnimationUserOperationWrong.h"

#include "cardgame/Card.h"
#include "cardgame/Pile.h"
#include "cardgame/PileUI.h"
#include "cardgame/spider/SpiderRegion.h"
#include "cardgame/spider/SpiderTableCanvas.h"

namespace CardGame::Spider {

TableAnimationUserOperationWrong::TableAnimationUserOperationWrong(std::string aTag, CardUI* card, float animationDuration)
    : TableAnimation(std::move(aTag)), m_cardUI(card), m_animationDuration(animationDuration)
{
}

TableAnimationUserOperationWrong::~TableAnimationUserOperationWrong()
{
    // Only the views are touched here: the block must not stay glued together.
    if (!m_animatedCards.empty())
        Cancel();
}

void TableAnimationUserOperationWrong::DoAnimation(SpiderTableCanvas* tableUI, Finished finished)
{
    CardUI* c = m_cardUI.get();
    if (!c || !c->cardInfo || !tableUI) {
        if (finished)
            finished();
        return;
    }
    // A card outside the tableau shakes alone. In a column A, B, C, D a tap on B gives the group
    // B, C, D, with C hung under B and D under C.
    std::vector<engine::Ref<CardUI>> group{m_cardUI};
    Pile* p = c->cardInfo->pile;
    auto* region = p ? dynamic_cast<SpiderRegion*>(p->parent()) : nullptr;
    if (region && region->type() == SpiderRegion::Type::Tableau)
        if (PileUI* column = tableUI->GetPileUI(SpiderRegion::Type::Tableau, p->index())) {
            bool after = false;
            for (const auto& r : column->cardUIs()) {
                if (after)
                    group.push_back(r);
                else if (r.get() == c)
                    after = true;
            }
        }
    for (size_t k = 1; k < group.size(); ++k)
        if (CardUI* v = group[k].get(); v && group[k - 1])
            v->SetToParent(group[k - 1]->transform());
    m_animatedCards = group;
    auto self = std::static_pointer_cast<TableAnimationUserOperationWrong>(shared_from_this());
    c->DoShakeAnimation(m_animationDuration, [self, finished] {
        if (finished)
            finished();
        // The chain is taken apart after the caller has been told of the end.
        self->Cancel();
    });
}

void TableAnimationUserOperationWrong::Cancel()
{
    if (m_animatedCards.empty())
        return;
    // The list is emptied before any view is touched, so a shake callback fired by CancelAnimation
    // finds nothing left to do.
    const auto group = std::move(m_animatedCards);
    m_animatedCards.clear();
    if (CardUI* c = group.front().get())
        c->CancelAnimation(true);
    // The first view was settled by its own cancel; the others were only re-parented and return to
    // their real status here.
    for (size_t k = 1; k < group.size(); ++k)
        if (CardUI* v = group[k].get())
            v->RevertToRealStatus();
    m_cardUI = nullptr;
}

} // namespace CardGame::Spider
