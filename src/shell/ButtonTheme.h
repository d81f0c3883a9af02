#pragma once
// The theme entry: opens the theme bag of its type and shows a new tag while a new background,
// effect or card back waits; its position is where won theme items fly.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "foundation/core/Args.h"
#include "rewards/theme/BagDialog.h"

namespace engine {
class Button;
class Transform;
}  // namespace engine

class ButtonTheme : public engine::Component {
public:
    // The latest theme button still alive: closing the menu over the game page leaves the page's own.
    static ButtonTheme* S();

    BagDialog::eBagType m_bagType = BagDialog::eBagType::GAME;
    engine::Ref<engine::Transform> m_imageNewtag;  // the child "ImageNewTag"
    engine::Ref<engine::Button> m_buttonTheme;

    engine::Vector3 worldPos() const;
    void RefreshNewTag();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static ButtonTheme* Build(engine::Transform* parent, engine::Vector2 pos, BagDialog::eBagType type);

private:
    void OnClick();
    void OnRefresh(int key, const Tessel::Args& args);
    bool m_registered = false;
    // Live buttons, the latest last.
    static inline std::vector<engine::Ref<ButtonTheme>> s_instances;
};
