#include "shell/SceneCanvas.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/adapt/OrientatableCanvas.h"

engine::GameObject* SceneCanvas::Build(const std::string& name, int sortingOrder)
{
    auto* go = engine::GameObject::Create(name);
    go->AddComponent<engine::RectTransform>();
    auto* scaler = go->AddComponent<engine::CanvasScaler>();
    scaler->referenceResolution = {kReferenceWidth, kReferenceHeight};
    scaler->screenMatchMode = engine::CanvasScaler::ScreenMatchMode::Expand;
    auto* canvas = go->AddComponent<engine::Canvas>();
    canvas->sortingOrder = sortingOrder;
    return go;
}

engine::GameObject* SceneCanvas::BuildInterface(const std::string& name, int sortingOrder)
{
    // Dialogs and menus take the shorter side of the window as portrait takes its width, so they read
    // at the same size in a landscape desktop window; the table's canvas fits itself on its own.
    engine::GameObject* go = Build(name, sortingOrder);
    go->AddComponent<OrientatableCanvas>();
    return go;
}

engine::GameObject* SceneCanvas::AddFill(engine::GameObject* parent, const std::string& name)
{
    auto* rt = engine::GameObject::Create(name)->AddComponent<engine::RectTransform>();
    rt->SetParent(parent->transform(), false);
    rt->SetAnchors({0, 0}, {1, 1});
    rt->set_sizeDelta({0, 0});
    return rt->gameObject();
}

engine::Image* SceneCanvas::AddBackground(engine::GameObject* canvas)
{
    auto* image = AddFill(canvas, "Background")->AddComponent<engine::Image>();
    image->set_color({0.05f, 0.25f, 0.16f, 1});
    image->raycastTarget = false;
    return image;
}
