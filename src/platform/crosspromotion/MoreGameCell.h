#pragma once
// One cross-promotion cell: a game's name, its icon read from where the native side stored it, and
// the button that reports the impression and the click. The more-games page shows it with its free
// button; the result dialog's strip shows it small, tapped on its icon.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "platform/crosspromotion/KrCBItemMoreGame.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace engine

class MoreGameCell : public engine::Component {
public:
    static constexpr float kWidth = 300, kHeight = 380;
    static constexpr float kStripScale = 0.55f;  // as the result dialog's strips show it
    static constexpr float kIconSeconds = 10;    // an icon not read by then stays hidden
    static constexpr float kStripIconDrop = 10;  // the strip's icon sits this much lower
    static constexpr int kStripNameMaxSize = 70;

    engine::Ref<engine::Text> m_textName;
    engine::Ref<engine::Image> m_imageIcon;
    engine::Ref<engine::GameObject> m_goShadow;
    engine::Ref<engine::Button> m_buttonOpen;
    engine::Ref<engine::Button> m_buttonFree;

    // With bShowButtonFree (the page) the free button reacts, the name in grey; without (a strip)
    // the open button reacts, the name in white and the icon lower.
    void InitData(const KrCBItemMoreGame& itemData, bool bShowButtonFree);
    const KrCBItemMoreGame& itemData() const { return m_pItemData; }
    const std::shared_ptr<engine::Sprite>& spriteIcon() const { return m_pSpriteIcon; }
    void OnClickButtonOpen();

    void OnEnable() override;
    void OnDestroy() override;
    static engine::GameObject* BuildTemplate();

private:
    engine::Routine GetImage();
    void StartImage();
    KrCBItemMoreGame m_pItemData;
    std::shared_ptr<engine::Sprite> m_pSpriteIcon;
    engine::Ref<engine::Button> m_wiredButton;
    bool m_imagePending = false;
    bool m_iconDropped = false;
};
