/*
 * Prepares the card of the reveal and plays its sounds. Start schedules the sounds and a coroutine
 * that, one frame later, hides the face and paints the back, the card view and the preview. The
 * owner must set the card number, the theme and the callback before the object is activated.
 */
#include "rewards/theme/CardFaceAnimation.h"

#include "cardgame/CardUI.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "foundation/data/DataMgr.h"
#include "foundation/services/SFXMgr.h"
#include "rewards/theme/Theme.h"
#include "cardgame/CardFaceTheme.h"

void CardFaceAnimation::Awake() {
    // These strings are the link to the Invoke calls in Start and to the event in the panel's
    // reveal clip; a renamed one must change in both places.
    RegisterMethod("OnCardAppear", [this](const std::string&) { OnCardAppear(); });
    RegisterMethod("PlayAppearSound", [this](const std::string&) { PlayAppearSound(); });
    RegisterMethod("PlayShinningSound", [this](const std::string&) { PlayShinningSound(); });
    RegisterMethod("PlayKnockSound", [this](const std::string&) { PlayKnockSound(); });
}

void CardFaceAnimation::Start() {
    if (engine::GameObject* face = m_cardFaceContainerObj.get())
        if (auto* image = face->GetComponent<engine::Image>()) image->set_enabled(false);
    Invoke("PlayAppearSound", kAppearSoundAt);
    Invoke("PlayShinningSound", kShinningSoundAt);
    Invoke("PlayKnockSound", kKnockSoundAt);
    StartCoroutine(Resrefui());
}

engine::Routine CardFaceAnimation::Resrefui() {
    co_await engine::NextFrame{};
    // The animator is off while the card flies in, so the face has to be hidden here; the clip
    // turns it on later, at 0.9 s.
    if (engine::GameObject* face = m_cardFaceContainerObj.get()) face->SetActive(false);
    if (engine::GameObject* back = m_cardBackObj.get())
        if (auto* image = back->GetComponent<engine::Image>())
            if (ThemeItemCardBack* selected = DataMgr::S().theme().GetSelectedCardBack())
                image->set_sprite(selected->itemThumbnailSprite());
    if (CardGame::CardUI* view = m_cardShown.get()) {
        m_card = CardGame::Card(cardNo);
        m_card.faceUp = true;
        view->PresentSpecifiedThemeAndInfo(cardFaceTheme, &m_card);
    }
    if (engine::Image* preview = m_imagePreview.get())
        if (cardFaceTheme) preview->set_sprite(cardFaceTheme->cardFace.resource);
}

void CardFaceAnimation::OnCardAppear() {
    // Moved out and cleared before the call, so a repeated event finds nothing to run.
    std::function<void()> callback = std::move(cardAppearCallBack);
    cardAppearCallBack = nullptr;
    if (callback) callback();
}

void CardFaceAnimation::ForceSkip() {
    CancelInvoke();
    if (engine::GameObject* face = m_cardFaceContainerObj.get()) {
        face->SetActive(true);
        // The clip holds the face at zero width until 0.9 s, so a skip before then needs the scale
        // restored.
        face->transform()->set_localScale({1, 1, 1});
    }
}

void CardFaceAnimation::PlayAppearSound() { SFXMgr::S().Effect(EffectSound::FillRCB); }
void CardFaceAnimation::PlayShinningSound() { SFXMgr::S().Effect(EffectSound::MagicWand); }
void CardFaceAnimation::PlayKnockSound() { SFXMgr::S().Effect(EffectSound::KnockSeal); }
