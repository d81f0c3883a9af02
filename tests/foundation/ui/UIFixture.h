#pragma once
// Shared set-up of the UI tests: a clean engine and bus, a UI manager reset as at a loading pass,
// a GameDefines with its default rows and an interface canvas scaled from 1080 x 1920.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SortingLayer.h"
#include "foundation/adapt/OrientatableCanvas.h"
#include "foundation/core/EventSystem.h"
#include "foundation/core/MonoSingleton.h"
#include "foundation/services/GameDefines.h"
#include "foundation/ui/NotificationMgr.h"
#include "foundation/ui/UIMgr.h"

namespace uitest {

// A dialog-like template root: with `popup` it carries its own canvas sorting on the popup layer.
inline engine::GameObject* BuildPanel(const std::string& name, bool popup) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->SetActive(false);
    auto* rt = go->AddComponent<engine::RectTransform>();
    rt->SetAnchors({0, 0}, {1, 1});
    rt->set_sizeDelta({0, 0});
    if (popup) {
        auto* canvas = go->AddComponent<engine::Canvas>();
        canvas->overrideSorting = true;
        canvas->set_sortingLayerName(UIMgr::kPopupLayer);
    }
    return go;
}

inline int OrderOf(engine::GameObject* go) {
    engine::Canvas* c = go ? go->GetComponent<engine::Canvas>() : nullptr;
    return c ? c->sortingOrder : -1;
}

class UITest : public ::testing::Test {
protected:
    void SetUp() override {
        m_echo = engine::Debug::echo;
        engine::Debug::echo = false;
        Clean();
        engine::SortingLayer::Define({UIMgr::kPopupLayer, UIMgr::kSystemLayer});
        defines = GameDefines::BuildTemplate()->GetComponent<GameDefines>();
        engine::DontDestroyOnLoad(defines->gameObject());
        uiCanvas = NewInterfaceCanvas();
        UIMgr::S().uiCanvas = uiCanvas;
    }
    void TearDown() override {
        Clean();
        engine::Debug::echo = m_echo;
    }
    static void Clean() {
        engine::PlayerLoop::ResetForTests();
        Tessel::MonoSingleton::set_isApplicationQuit(false);
        Tessel::EventSystem::S().OnCacheReset();
        UIMgr::S().Reset();
        UIMgr::S().uiCanvas.reset();
        NotificationMgr::S().Reset();
    }
    // The game scene's canvas: scaled from the portrait reference, turned with the orientation.
    static engine::Canvas* NewInterfaceCanvas() {
        auto* go = engine::GameObject::Create("Canvas");
        go->AddComponent<engine::RectTransform>();
        auto* scaler = go->AddComponent<engine::CanvasScaler>();
        scaler->referenceResolution = {1080, 1920};
        auto* canvas = go->AddComponent<engine::Canvas>();
        go->AddComponent<OrientatableCanvas>();
        return canvas;
    }
    static void Frame() { engine::PlayerLoop::Tick(1.0 / 60); }

    GameDefines* defines = nullptr;
    engine::Canvas* uiCanvas = nullptr;

private:
    bool m_echo = true;
};

}  // namespace uitest
