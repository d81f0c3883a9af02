/*
 * Opens and closes the shared blocker through UIMgr and passes its taps to one callback. Show
 * stores the callback on the opened instance, the button's click reaches it through OnClick, and
 * Hide drops it before closing the control.
 */
#include "foundation/ui/ControlBlock.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/ui/UIMgr.h"

void ControlBlock::Show(std::function<void()> clickCallback) {
    engine::GameObject* go = UIMgr::S().OpenGlobalControl(UIGlobalControlName::ControlBlock);
    if (ControlBlock* block = go ? go->GetComponent<ControlBlock>() : nullptr) block->m_clickedCallback = std::move(clickCallback);
}

void ControlBlock::Hide() {
    engine::GameObject* go = UIMgr::S().GetOpenedGlobalControl(UIGlobalControlName::ControlBlock);
    if (ControlBlock* block = go ? go->GetComponent<ControlBlock>() : nullptr) block->m_clickedCallback = nullptr;
    UIMgr::S().CloseGlobalControl(UIGlobalControlName::ControlBlock, false);
}

void ControlBlock::Start() {
    if (auto* button = GetComponent<engine::Button>()) button->onClick.Add(this, &ControlBlock::OnClick);
}

void ControlBlock::OnClick() {
    if (m_clickedCallback) {
        // Hide sets the member to null, which would destroy the function while it runs; the copy
        // lives until the call returns.
        auto callback = m_clickedCallback;  // the callback may hide the blocker
        callback();
    }
}

engine::GameObject* ControlBlock::BuildTemplate() {
    engine::GameObject* go = engine::GameObject::Create("ControlBlock");
    go->SetActive(false);  // woken by whoever instantiates it
    auto* rt = go->AddComponent<engine::RectTransform>();
    rt->SetAnchors({0, 0}, {1, 1});
    rt->set_sizeDelta({0, 0});
    auto* image = go->AddComponent<engine::Image>();
    // Invisible, yet still the graphic through which the button is hit; with no transition a press
    // does not tint it either.
    image->set_color(engine::Color::clear());
    auto* button = go->AddComponent<engine::Button>();
    button->transition = engine::Selectable::Transition::None;
    button->targetGraphic = image;
    go->AddComponent<ControlBlock>();
    return go;
}
