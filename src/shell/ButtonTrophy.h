#pragma once
// The level trophy entry: the trophy of the player's level (or of the level before it) and, unless
// disabled, a tap that opens the trophy ladder. The experience bar's tokens fly into it.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
class Transform;
}  // namespace engine
class TrophyItem;

class ButtonTrophy : public engine::Component {
public:
    // The trophy ladder (TrophyDialog::Show); set by whoever owns that dialog's front.
    static inline std::function<void()> onOpenTrophyDialog;

    // The last trophy button created, or null when it is gone.
    static ButtonTrophy* S() { return s_instance.get(); }

    engine::Ref<TrophyItem> m_trophy;
    float m_iconScale = 0.32f;
    bool m_isCurrLevel = true;
    bool disableButton = false;
    engine::Ref<engine::GameObject> m_goStar;

    // Shows the trophy of `level`, or of the level before it for a button set to the previous level.
    void SetData(int level);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The button under `parent`, at the trophy's full picture size (its scale shrinks it on start).
    static ButtonTrophy* Build(engine::Transform* parent, engine::Vector2 pos);

private:
    void OnClick();
    static inline engine::Ref<ButtonTrophy> s_instance;
};
