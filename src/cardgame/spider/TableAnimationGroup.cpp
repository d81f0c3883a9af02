#include "cardgame/spider/TableAnimationGroup.h"

#include "cardgame/spider/SpiderTableCanvas.h"

namespace CardGame::Spider {

TableAnimationGroup::TableAnimationGroup(std::string aTag, std::vector<TableAnimationPtr> animations)
    : TableAnimation(std::move(aTag)), m_animations(std::move(animations))
{
}

void TableAnimationGroup::DoAnimation(SpiderTableCanvas* tableUI, Finished finished)
{
    if (m_cancelled)
        return;
    if (m_index >= m_animations.size()) {
        if (finished)
            finished();
        return;
    }
    auto self = std::static_pointer_cast<TableAnimationGroup>(shared_from_this());
    engine::Ref<SpiderTableCanvas> canvas(tableUI);
    m_animations[m_index]->DoAnimation(tableUI, [self, canvas, finished] {
        // A child that reports after the group was cancelled (a host effect), or after the canvas is gone,
        // must not start the next one.
        if (self->m_cancelled || !canvas)
            return;
        ++self->m_index;
        self->DoAnimation(canvas.get(), finished);
    });
}

void TableAnimationGroup::Cancel()
{
    if (m_cancelled)
        return;
    m_cancelled = true;
    if (m_index < m_animations.size())
        m_animations[m_index]->Cancel();
}

} // namespace CardGame::Spider
