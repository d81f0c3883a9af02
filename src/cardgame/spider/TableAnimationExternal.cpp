#include "cardgame/spider/TableAnimationExternal.h"

#include "cardgame/spider/SpiderTableCanvas.h"

namespace CardGame::Spider {

TableAnimationExternal::TableAnimationExternal(std::string aTag, Tessel::Args info)
    : TableAnimation(std::move(aTag)), m_info(std::move(info))
{
}

void TableAnimationExternal::DoAnimation(SpiderTableCanvas* tableUI, Finished finished)
{
    m_tableUI = tableUI;
    // The host gets an action that reports once, however often it calls it.
    auto done = std::make_shared<bool>(false);
    auto once = [done, finished] {
        if (*done)
            return;
        *done = true;
        if (finished)
            finished();
    };
    if (tableUI && tableUI->playExternalAnimationDelegate && tableUI->playExternalAnimationDelegate(tag, once, m_info))
        return;
    once();
}

void TableAnimationExternal::Cancel()
{
    SpiderTableCanvas* tableUI = m_tableUI.get();
    if (tableUI && tableUI->stopExternalAnimationDelegate)
        tableUI->stopExternalAnimationDelegate(tag);
    else
        m_info.clear();
    m_tableUI = nullptr;
}

} // namespace CardGame::Spider
