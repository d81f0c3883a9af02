/*
 * Ties a recycling list to screen turns and assembles the object tree it scrolls in. Waking
 * subscribes the view to the orientation event and destruction unsubscribes it; in between, a turn
 * schedules a delayed reload by method name. The template builder makes a clipped window with a
 * content strip inside and returns the view component, not the game object.
 */
#include "foundation/ui/UITableView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/adapt/AdaptMgr.h"

void UITableView::Awake() {
    RecyclingTableView::Awake();
    m_adaptMgr = AdaptMgr::S();
    if (AdaptMgr* adapt = m_adaptMgr.get()) adapt->onOrientationChanged.Add(this, &UITableView::OnOrientationChanged);
}

void UITableView::OnDestroy() {
    RecyclingTableView::OnDestroy();
    // The stored ref can come back null here, in which case there is nothing left to unsubscribe
    // from.
    if (AdaptMgr* adapt = m_adaptMgr.get()) adapt->onOrientationChanged.Remove(this, &UITableView::OnOrientationChanged);
}

// The window has its new size only once the layout has followed the turn.
void UITableView::OnOrientationChanged(bool) { Invoke("ReloadData", 0.01f); }

UITableView* UITableView::BuildTemplate(engine::RectTransform* parent, engine::Vector2 size, engine::Vector2 pos) {
    auto* go = engine::GameObject::Create("TableView");
    auto* rt = go->AddComponent<engine::RectTransform>();
    if (parent) rt->SetParent(parent, false);
    rt->set_sizeDelta(size);
    rt->set_anchoredPosition(pos);
    // A clear picture: it takes the drags that scroll the list and bounds the mask.
    go->AddComponent<engine::Image>()->set_color({1, 1, 1, 0});
    go->AddComponent<engine::Mask>()->showMaskGraphic = false;
    auto* contentRt = engine::GameObject::Create("Content")->AddComponent<engine::RectTransform>();
    contentRt->SetParent(rt, false);
    // Anchored to both top corners with its pivot on the top edge, the content keeps the window's
    // width and grows downwards as its height is raised.
    contentRt->SetAnchors({0, 1}, {1, 1});
    contentRt->set_pivot({0.5f, 1});
    contentRt->set_sizeDelta({0, 0});
    contentRt->set_anchoredPosition({0, 0});
    auto* scroll = go->AddComponent<engine::ScrollRect>();
    scroll->content = contentRt;
    scroll->horizontal = false;
    scroll->vertical = true;
    return go->AddComponent<UITableView>();
}
