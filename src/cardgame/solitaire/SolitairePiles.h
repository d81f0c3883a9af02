#pragma once
// The pile views of the Klondike table. Each holds the card views of its model pile bottom to top and
// places them inside its card container; the canvas fills and empties them, the animations read them.
#include <functional>

#include "cardgame/CollectionEffect.h"
#include "cardgame/PileUI.h"
#include "engine/anim/Sequence.h"
#include "engine/ui/Image.h"

namespace CardGame::Solitaire {

// A column: face-down cards overlap more than face-up ones, and a column taller than its container is
// squeezed evenly to fit it.
class SolitaireTableauPile : public PileUI {
public:
    // The two spacings a column of `down` face-down and `up` face-up cards of height `card` takes in a
    // container `height` tall. Never NaN, never negative.
    struct Intervals {
        float back, face;
    };
    Intervals ComputeIntervals(float card, float height, int down, int up) const;

    engine::Ref<engine::RectTransform> m_rtCardsContainer;
    engine::Ref<engine::RectTransform> m_rtPileBg;
    engine::Ref<engine::Image> m_imageAreaBg;
    float kCardBackDefaultInterval = 30;
    float kCardFaceDefaultInterval = 70;

    engine::RectTransform* pileBaseUI() override { return m_rtPileBg.get(); }
    void ShowArea() override;
    void HideArea() override;
    void AddCard(CardUI* card) override;

    void Relayout();
    // Where the pile background would stand moved down by the container's height.
    engine::Vector3 GetBottomCenterWorldPosition();
    void ReloadTheme();

    void Start() override;
    void Update() override;

private:
    engine::Vector2 m_oldSize;
};

class SolitaireFoundationPile : public PileUI {
public:
    engine::Ref<engine::RectTransform> m_rtCardsContainer;
    engine::Ref<engine::Image> m_imageAreaBg;
    engine::Ref<engine::Image> m_imageAreaIcon;
    engine::Ref<CollectionEffect> m_collectionEffect;  // may be absent

    engine::RectTransform* pileBaseUI() override { return m_rtCardsContainer.get(); }
    void ShowArea() override;
    void HideArea() override;
    void AddCard(CardUI* card) override;
    void ReloadTheme();
    // With the suit of the pile's bottom card; nothing on an empty pile.
    void PlayCollectionEffect();
};

// The stock.
class SolitaireHandPile : public PileUI {
public:
    engine::Ref<engine::RectTransform> m_rtCardsContainer;
    engine::Ref<engine::Image> m_imagePileLight;
    engine::Ref<engine::Image> m_imageAreaBg;
    engine::Ref<engine::Image> m_imageAreaIcon;

    engine::RectTransform* pileBaseUI() override { return m_rtCardsContainer.get(); }
    void ShowArea() override;
    void HideArea() override;
    void AddCard(CardUI* card) override;
    void ReloadTheme();
    // The hint of a draw: the light fades six times over the duration, then hides; finished once at the end.
    void DoBlinkAnimation(float duration, std::function<void()> finished);
    // Hides the light and stops the blink without calling its callback.
    void CancelAnimation();
    bool isBlinking() const { return m_animationSeq != nullptr; }

    void OnDestroy() override;

private:
    engine::SequencePtr m_animationSeq;
};

// The three top cards fan out to the right; the rest lie under the leftmost of them.
class SolitaireWastePile : public PileUI {
public:
    static constexpr float kCardInterval = 54;

    engine::Ref<engine::RectTransform> m_rtCardsContainer;

    engine::RectTransform* pileBaseUI() override { return m_rtCardsContainer.get(); }
    void ShowArea() override {}
    void HideArea() override {}
    void AddCard(CardUI* card) override;
    void Relayout();
};

// The fake cards of a hint.
class SolitaireHintPile : public PileUI {
public:
    engine::Ref<engine::RectTransform> m_rtCardsContainer;

    engine::RectTransform* pileBaseUI() override { return m_rtCardsContainer.get(); }
    void ShowArea() override {}
    void HideArea() override {}
    void AddCard(CardUI* card) override;
};

// The cards of the win show; they keep their place on screen when they come in.
class SolitaireAnimationPile : public PileUI {
public:
    engine::Ref<engine::RectTransform> m_rtCardsContainer;

    engine::RectTransform* pileBaseUI() override { return m_rtCardsContainer.get(); }
    void ShowArea() override {}
    void HideArea() override {}
    void AddCard(CardUI* card) override;
};

}  // namespace CardGame::Solitaire
