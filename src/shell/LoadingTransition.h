#pragma once
// A scene transition over the whole screen, as a global control. Nothing in the game opens it yet.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

class LoadingTransition : public engine::Component {
public:
    static constexpr float kFadeSeconds = 0.2f;
    static constexpr float kFirstStepWait = 0.15f;

    engine::Ref<engine::Image> m_imageBackground;
    std::vector<engine::Ref<engine::Image>> m_icons;
    bool m_isLoading = false;

    // Opens the control and loads the scene; a control already loading ignores the request.
    static void LoadSceneAsync(const std::string& newScene);

    static engine::GameObject* BuildTemplate();

private:
    void Load(const std::string& newScene);
    engine::Routine LoadAndClose(std::string newScene);
    // The two-step variant: waits, loads, then fades the background and icons out.
    engine::Routine LoadAndFade(std::string newScene);
};
