#pragma once
#include "cardgame/PileUI.h"
#include "engine/anim/Sequence.h"
#include "engine/ui/Image.h"

class AdaptMgr;

namespace CardGame::Spider {

// A tableau column: spaces its cards top-down and compresses the spacings when the column is too
// short, with a squeeze switch the player toggles by tapping a covered card.
class SpiderTableauPile : public PileUI {
public:
    // The spacings a layout gives: below a face-down card, a takeable face-up card, another face-up card.
    struct Spacings {
        float sb = 0, st = 0, su = 0;
    };
    // The compression of a column of D face-down, T takeable and U other face-up cards with card
    // height H, face spacing F and container height C. Never NaN, never negative.
    Spacings ComputeSpacings(float H, float F, float C, int D, int T, int U) const;

    engine::Ref<engine::RectTransform> m_rtCardsContainer;
    engine::Ref<engine::RectTransform> m_rtPileBg;
    engine::Ref<engine::Image> m_imageAreaBg;
    engine::Ref<engine::Image> m_imagePileLight;
    float kCardBackDefaultInterval = 20;
    float kCardFaceDefaultInterval = 58;
    float kCardFaceLargeInterval = 80;
    float kCardBackMinInterval = 10;
    float kCardFaceMinInterval = 20;

    engine::RectTransform* pileBaseUI() override { return m_rtPileBg.get(); }
    void ShowArea() override;
    void HideArea() override;
    void AddCard(CardUI* card) override;

    void Relayout();
    bool forceRelayout() const { return m_forceRelayout; }
    void set_forceRelayout(bool v) { m_forceRelayout = v; }
    float faceInterval() const { return m_faceInterval; }
    void ReloadTheme();
    void DoBlinkAnimation(float duration, std::function<void()> finished);
    void CancelAnimation();
    engine::Vector3 GetBottomCenterWorldPosition();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnOrientationChanged(bool isPortrait) {}

    engine::Ref<engine::RectTransform> m_rectTransform;
    engine::SequencePtr m_animationSeq;
    engine::Vector2 m_oldSize;
    float m_faceInterval = 0;
    bool m_forceRelayout = false;
    engine::Ref<AdaptMgr> m_adaptMgr;
};

}  // namespace CardGame::Spider
