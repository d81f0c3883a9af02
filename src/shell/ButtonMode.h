#pragma once
// The progress button of the game page: its bar shows how much of the deal is collected, its icon
// whether a daily challenge is in play (and whether it is today's); a tap opens the challenge
// calendar or the star-chest explanation. After a win its icon flies into the win dialog's star bar.
#include <array>
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Image;
class Sprite;
class Transform;
}  // namespace engine

class ButtonMode : public engine::Component {
public:
    static constexpr const char* kTweenId = "ButtonMode";
    static constexpr float kProgressDuration = 0.2f;

    // The challenge calendar (DailyChallengeDialog::Show with -1 and no callback) and the star-chest
    // explanation (StarChestDirectionDialog::Show); set by whoever owns those fronts.
    static inline std::function<void()> onOpenDailyChallenge;
    static inline std::function<void()> onOpenStarChestDirection;

    // The button on screen, or null when it is gone.
    static ButtonMode* S() { return m_instance.get(); }

    engine::Ref<engine::Image> m_imageIcon;
    engine::Ref<engine::Image> m_imageProgressBar;
    // Per mode: 0 no challenge in play, 1 a challenge of another day, 2 today's challenge.
    std::array<std::shared_ptr<engine::Sprite>, 3> m_sprIcon;
    std::array<std::shared_ptr<engine::Sprite>, 3> m_sprBar;
    engine::Ref<engine::Button> m_button;
    // Set when the deal starts auto-completing: taps are ignored.
    bool bDisable = false;
    bool m_bCollectionFirst = true;
    bool m_bCollection = true;

    // The mode the challenge in play gives.
    static int ModeIndex();
    int modeIndex() const { return m_mode; }

    void UpdateProgress(float fill);
    // The share the ring shows, or runs towards.
    float progress() const { return m_progress; }
    // Flies the icon to a world point (1.5 s) and hides it; callBack runs when it lands.
    void FinishAnimation(float endScale, engine::Vector3 endPos, std::function<void()> callBack);
    void ForceKillAnimation();

    static engine::Vector3 GetBezierPoint(float t, engine::Vector3 start, engine::Vector3 center, engine::Vector3 end);
    static engine::Vector3 CalcControlPos(engine::Vector3 startPos, engine::Vector3 endPos, engine::Vector3 otherDir,
                                          float offset);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static ButtonMode* Build(engine::Transform* parent, engine::Vector2 pos);

private:
    void OnClick();
    static inline engine::Ref<ButtonMode> m_instance;
    int m_mode = 0;
    float m_progress = 0;
};
