#pragma once
// The more-games entry, shown from the day's first wins when more games are on offer. The day's
// first tap pays 20 coins and opens the page 0.8 s later; later taps open it at once.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
class Transform;
struct Vector2;
}  // namespace engine

class ButtonMore : public engine::Component {
public:
    static constexpr int kFirstOpenCoins = 20;
    static constexpr float kOpenDelay = 0.8f;

    static ButtonMore* S() { return s_instance.get(); }

    engine::Ref<engine::GameObject> m_goMoreGameAddCoinHint;
    engine::Button* button() const;

    bool CanShowMoreGameIcon() const;
    void RefreshMoreGameHint();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static ButtonMore* Build(engine::Transform* parent, engine::Vector2 pos);

private:
    void OnClick();
    static inline engine::Ref<ButtonMore> s_instance;
};
