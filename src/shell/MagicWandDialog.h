#pragma once
// The wand's purchase dialog: the wand for free on its first use, for a rewarded video or for 100
// coins. The coins are only reserved here; the game page takes them when the table's "Magic"
// animation has ended. An automatic dialog opens hidden and goes straight to the video, showing
// itself only when the player has to choose another way.
#include <array>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class MagicWandDialog : public engine::Component {
public:
    static constexpr int kPirce = 100;
    static constexpr int kVideoAdId = 35;
    using CloseCallback = std::function<void(bool use)>;

    static void Show(bool isFailed, CloseCallback closeCallback, bool bAuto);

    engine::Ref<engine::Button> m_buttonVideo, m_buttonCoin, m_buttonUse, m_buttonClose;
    engine::Ref<engine::Text> m_textTitle;
    engine::Ref<engine::Text> m_coinNumText;
    // [0] for the tool bar's wand, [1] for the wand offered when the round is stuck.
    std::array<engine::Ref<engine::GameObject>, 2> m_goFail;
    // What the dialog shows; an automatic dialog hides it until the player must choose.
    engine::Ref<engine::GameObject> m_goContent;
    CloseCallback m_closeCallback;
    bool m_isFailed = false;
    bool m_bAuto = false;

    void Start() override;
    void OnDestroy() override;

    void OnClickVideo();
    void OnClickCoin();
    void OnClickUse();
    void OnClickClose();
    void OnVideoResult(bool result);
    // Whether the dialog's content is on screen.
    bool isShown() const;

    static engine::GameObject* BuildTemplate();

private:
    void ShowSelf();
    void PaidShowUse();
    void Answer(bool use);
    bool m_answered = false;
};
