#include "foundation/ui/PopupTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/ui/UIMgr.h"

engine::RectTransform* PopupTemplateRoot(const std::string& name) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->SetActive(false);  // woken by whoever instantiates it
    auto* root = go->AddComponent<engine::RectTransform>();
    root->SetAnchors({0, 0}, {1, 1});
    root->set_sizeDelta({0, 0});
    auto* canvas = go->AddComponent<engine::Canvas>();
    canvas->overrideSorting = true;
    canvas->set_sortingLayerName(UIMgr::kPopupLayer);
    return root;
}

engine::RectTransform* TemplateRect(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                                    engine::Vector2 pos) {
    auto* go = engine::GameObject::Create(name);
    auto* rt = go->AddComponent<engine::RectTransform>();
    rt->SetParent(parent, false);
    rt->set_sizeDelta(size);
    rt->set_anchoredPosition(pos);
    return rt;
}
