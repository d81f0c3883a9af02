#pragma once
// Star-chest progress after a win: the bar fills by the new star and, when it is full, the chest
// opens; the dialog then waits for the chest to be claimed before it closes. The star-chest task
// opens it from its game-win popup.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "foundation/core/EventSystem.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

class WinRewardDialog : public engine::Component {
public:
    static constexpr const char* kTweenId = "WinReward";

    static void Show(std::function<void()> callback = {});

    engine::Ref<engine::Image> m_imageSliderBar;
    engine::Ref<engine::Image> m_imageSliderBar2;
    engine::Ref<engine::Image> m_imageSliderStar;
    engine::Ref<engine::Transform> m_trSliderStar;
    engine::Ref<engine::Text> m_textCount;
    engine::Ref<engine::GameObject> m_goStarBoxIcon;
    engine::Ref<engine::GameObject> m_goDialog;
    std::function<void()> m_pCloseCallBack;
    bool m_bSkip = true;
    bool m_bThemeItem = false;

    void Start() override;
    void OnDestroy() override;

    static engine::GameObject* BuildTemplate();

private:
    void StartBarAnimation();
    void OnBarAnimationDone();
    void OnStarChestClose(int key, const Tessel::Args& args);
    void Close();
    void SetCount(int stars, int target);

    float m_endFill = 0;
    float m_sliderW = 0;
    bool m_registered = false;
    bool m_barStarted = false;
    bool m_closing = false;
};
