#pragma once
// The card of the new-card show: its back, then its new face; three sounds over the reveal, the
// card painted a frame after it appears, and a one-time call when the reveal clip ends.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "cardgame/Card.h"

namespace CardGame {
class CardFaceTheme;
class CardUI;
}  // namespace CardGame
namespace engine {
class GameObject;
class Image;
}  // namespace engine

class CardFaceAnimation : public engine::Component {
public:
    static constexpr float kAppearSoundAt = 0.55f;
    static constexpr float kShinningSoundAt = 1.8f;
    static constexpr float kKnockSoundAt = 4.7f;

    engine::Ref<engine::GameObject> m_cardBackObj;
    engine::Ref<engine::GameObject> m_cardFaceContainerObj;
    engine::Ref<CardGame::CardUI> m_cardShown;
    engine::Ref<engine::Image> m_imagePreview;
    int cardNo = 0;
    const CardGame::CardFaceTheme* cardFaceTheme = nullptr;
    std::function<void()> cardAppearCallBack;

    void Awake() override;
    void Start() override;
    // The reveal clip's last event.
    void OnCardAppear();
    // Drops the sounds still to come and shows the face at once.
    void ForceSkip();
    void PlayAppearSound();
    void PlayShinningSound();
    void PlayKnockSound();

private:
    engine::Routine Resrefui();
    CardGame::Card m_card{0};
};
