/*
 * Covers the screen with a plain background while another scene loads. LoadSceneAsync opens the
 * global control and passes the scene name to Load, which starts LoadAndClose; that routine
 * requests the scene, waits until no load is pending and closes the control. m_isLoading is set
 * for the length of that work, and a request arriving meanwhile is dropped. BuildTemplate makes
 * the control, a stretched root with one background image.
 */
#include "shell/LoadingTransition.h"

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/ui/UIMgr.h"
#include "shell/HudBuilder.h"

engine::GameObject* LoadingTransition::BuildTemplate()
{
    auto* root = HudBuilder::Rect(nullptr, "LoadingTransition", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0})->gameObject();
    // Inactive before the components are added, so none of them wakes while the template is being
    // built.
    root->SetActive(false);
    auto* transition = root->AddComponent<LoadingTransition>();
    auto* bg = root->AddComponent<engine::Image>();
    bg->set_color({0.05f, 0.25f, 0.16f, 1});
    transition->m_imageBackground = bg;
    return root;
}

void LoadingTransition::LoadSceneAsync(const std::string& newScene)
{
    engine::GameObject* go = UIMgr::S().OpenGlobalControl(UIGlobalControlName::SceneTransition);
    if (auto* transition = go ? go->GetComponent<LoadingTransition>() : nullptr) transition->Load(newScene);
}

void LoadingTransition::Load(const std::string& newScene)
{
    if (m_isLoading) return;
    m_isLoading = true;
    StartCoroutine(LoadAndClose(newScene));
}

// The name is taken by value: the routine's frame keeps its own copy, while a reference could
// dangle after the first suspension.
engine::Routine LoadingTransition::LoadAndClose(std::string newScene)
{
    engine::SceneManager::LoadScene(newScene);
    // LoadScene only requests the change; closing the control earlier would uncover the old scene.
    co_await engine::WaitWhile{[] { return engine::SceneManager::isLoadPending(); }};
    UIMgr::S().CloseGlobalControl(UIGlobalControlName::SceneTransition, false);
    m_isLoading = false;
}

engine::Routine LoadingTransition::LoadAndFade(std::string newScene)
{
    co_await engine::WaitForSeconds{kFirstStepWait};
    engine::SceneManager::LoadScene(newScene);
    co_await engine::WaitWhile{[] { return engine::SceneManager::isLoadPending(); }};
    for (auto& ref : m_icons) {
        engine::Image* icon = ref.get();
        if (!icon) continue;
        icon->gameObject()->SetActive(true);
        engine::Tweens::ColorTo(icon, {1, 1, 1, 0}, kFadeSeconds)->OnComplete([ref] {
            if (engine::Image* i = ref.get()) i->gameObject()->SetActive(false);
        });
    }
    if (engine::Image* bg = m_imageBackground.get()) {
        const engine::Ref<engine::Image> bgRef(bg);
        const engine::Ref<LoadingTransition> self(this);
        engine::Tweens::ColorTo(bg, {1, 1, 1, 0}, kFadeSeconds)->OnComplete([bgRef, self] {
            if (engine::Image* b = bgRef.get()) b->gameObject()->SetActive(false);
            if (LoadingTransition* t = self.get()) t->m_isLoading = false;
            UIMgr::S().CloseGlobalControl(UIGlobalControlName::SceneTransition, false);
        });
    }
}
