#pragma once
// One cross-promotion cell: a game's name, its icon and the button that opens its store page.
// The more-games page completes it (icons loaded from the device, the free-coins button's reward).
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "platform/crosspromotion/KrCBItemMoreGame.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class MoreGameCell : public engine::Component {
public:
    static constexpr float kWidth = 300, kHeight = 380;
    static constexpr float kStripScale = 0.55f;  // as the result dialog's strips show it

    engine::Ref<engine::Text> m_textName;
    engine::Ref<engine::Image> m_imageIcon;
    engine::Ref<engine::Button> m_buttonOpen;
    engine::Ref<engine::Button> m_buttonFree;

    void InitData(const KrCBItemMoreGame& itemData, bool bShowButtonFree);
    const KrCBItemMoreGame& itemData() const { return m_itemData; }

    void OnDestroy() override;
    static engine::GameObject* BuildTemplate();

private:
    void OnClickOpen();
    KrCBItemMoreGame m_itemData;
    bool m_wired = false;
};
