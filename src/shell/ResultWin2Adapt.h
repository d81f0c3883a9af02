#pragma once
// Plays the win banner's appear and then waiting animation in the current orientation; a turn of
// the device switches straight to the new orientation's waiting animation.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
}

class ResultWin2Adapt : public engine::Component {
public:
    engine::Ref<engine::Animator> m_Animator;
    std::string m_portraitApearAnimName;
    std::string m_lanscapeApearAnimName;
    std::string m_portraiWaittingAnimName;
    std::string m_lanscapeWaittingAnimName;
    bool m_appearOver = false;

    ResultWin2Adapt();
    void Start() override;
    void OnDestroy() override;
    void OnAppearOver();

private:
    void OnOrientationChanged(bool isPortrait);
    void Play(const std::string& state);
    static bool IsPortrait();
    bool m_listening = false;
};
