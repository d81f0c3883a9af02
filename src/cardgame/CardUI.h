#pragma once
// The view of one card: back, front, number, main suit, sub suit and an optional overlay that
// darkens a card the player cannot take. It paints itself from the themes in use, keeps one saved
// "real" state and tweens toward it; table animations drive it through these calls.
#include <array>
#include <functional>

#include "engine/anim/Sequence.h"
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

class AdaptMgr;

namespace CardGame {

class Card;
class CardBackTheme;
class CardFaceTheme;
class MovableButton;

class CardUI : public engine::Component {
public:
    // The saved real state of a view; every table animation tweens toward one.
    struct CardUIStatus {
        engine::Ref<engine::Transform> parent;
        engine::Vector3 worldPosition;
        engine::Quaternion worldRotation;
        engine::Vector3 localScale{1, 1, 1};
        int order = 0;
        bool faceUp = false;
        float alphaDisable = 0;  // 0 when the view has no overlay
        float alpha = 1;
    };
    using Callback = std::function<void(CardUI*)>;
    using Finished = std::function<void()>;

    // Reference-unit size of the card-view template.
    static constexpr float kWidth = 100;
    static constexpr float kHeight = 140;

    // The corner marks' boxes by card size: a Large card's covered strip is wider (80 units against
    // 58), so its number and sub suit are drawn larger; both stay inside that strip.
    struct CornerMark {
        engine::Vector2 anchor;  // centre of the box in the card, 0..1 from the bottom-left
        engine::Vector2 size;
    };
    static constexpr CornerMark kNumMedium{{0.2f, 0.87f}, {30, 30}};
    static constexpr CornerMark kSubSuitMedium{{0.2f, 0.68f}, {22, 22}};
    static constexpr CornerMark kNumLarge{{0.22f, 0.836f}, {40, 40}};
    static constexpr CornerMark kSubSuitLarge{{0.21f, 0.58f}, {28, 28}};

    // The card-view template (real and fake cards alike); the root is inactive.
    static engine::GameObject* BuildTemplate();

    // Scene-set: the owner paints a preview itself.
    bool m_isUseUI = false;
    Card* cardInfo = nullptr;
    Callback cardDidClickedCallback;
    Callback cardWillDragedCallback;
    Callback cardDidDragedCallback;

    // Null themes mean the themes in use.
    void ReloadCard(const CardFaceTheme* faceTheme = nullptr, const CardBackTheme* backTheme = nullptr);
    // Kills the running sequence without completion; unless keepStatus, snaps to the saved status.
    void CancelAnimation(bool keepStatus);
    engine::Vector2 cardSize() const;
    bool movable() const;
    void set_movable(bool v);
    CardUIStatus GetCurrentUIStatus() const;
    void SetFaceUp(bool isUp);
    void SetPosition(engine::Vector2 position);
    void SetToParent(engine::Transform* parent);
    void CopyFromAnother(CardUI* other);
    void RelayoutMainSuit(bool isPortrait);
    void PresentSpecifiedThemeAndInfo(const CardFaceTheme* faceTheme, Card* card);
    void SaveCurrentUIStatus();
    void RevertToRealStatus();
    void DoShakeAnimation(float duration, Finished finished);
    void DoFadeAnimation(bool fadeIn, float duration, Finished finished);
    // Tweens from `from` to the saved real status under topParent (see the animations).
    void DoChangeUIStatusAnimation(const CardUIStatus& from, engine::Transform* topParent, float duration,
                                   Callback finished, float delay);

    const CardUIStatus& realUIStatus() const { return m_realUIStatus; }
    bool isAnimating() const { return m_animationSeq != nullptr; }
    // Said by a show that moves the view with tweens of its own: a view drawn at rest sits on a
    // whole pixel, a moving one keeps its sub-pixel places.
    void SetMoving(bool moving);
    engine::RectTransform* rectTransform() const;
    MovableButton* button() const { return m_button.get(); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Scene-set parts.
    engine::Ref<engine::Image> m_imageCardBack, m_imageCardFront, m_imageCardNum, m_imageCardMainSuit,
        m_imageCardSubSuit;
    engine::Ref<engine::Image> m_imageDisable;  // may be absent
    engine::Ref<MovableButton> m_button;

private:
    void OnOrientationChanged(bool isPortrait);
    void OnButtonClick();
    void OnBeginDrag();
    void OnEndDrag();
    void ApplyStatus(const CardUIStatus& s);
    void SetImagesAlpha(float a);
    void SizeCornerMarks(bool large);
    void KillSequence();
    void UpdateSnap();
    engine::Sequence& Seq();

    CardUIStatus m_realUIStatus;
    engine::SequencePtr m_animationSeq;
    bool m_moving = false;
    std::array<engine::Ref<engine::Image>, 5> m_allImages;
    engine::Ref<AdaptMgr> m_adaptMgr;
    engine::ListenerId m_clickId, m_beginDragId, m_endDragId;
};

}  // namespace CardGame
