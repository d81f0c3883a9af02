#pragma once
// Keeps one element clear of the screen's unsafe margins (cut-outs, rounded corners and the native
// bottom inset): it moves, shrinks or grows it once on its first frame and again after every flip or
// size change. What a fix applied is kept in whole units, so an undo takes back exactly that, however
// the canvas changed in between.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Rect.h"
#include "engine/ui/RectTransform.h"

class AdaptMgr;

class FixIphoneX : public engine::Component {
public:
    enum class FixType { Bottom = 0, Top = 1, Full = 2, TopFill = 3, TopFull = 4, Left = 5, Right = 6, LeftFill = 7, RightFill = 8, AllFull = 9 };

    FixType m_fixType = FixType::Bottom;
    engine::Rect lastSafetyArea{0, 0, 0, 0};
    engine::Vector2 m_defAnchoredPosition;
    engine::Vector2 m_defOffsetMax;
    engine::Vector2 m_defOffsetMin;
    engine::Ref<engine::RectTransform> trans;

    // The insets of the moment in canvas units: x the larger side inset, y the top one; its far edges
    // leave the same side inset on the right and the bottom inset (with the native one) below.
    static engine::Rect safeArea();

    void SaveDef();
    void Fix();
    void UnDoFix();
    void UnDoFixRatio();
    void OnOrientationChanged(bool resolutionRatio);

    // What the fixes since the last undo moved: the anchored position and the two corner offsets.
    engine::Vector2 appliedAnchored() const { return m_appliedAnchored; }
    engine::Vector2 appliedOffsetMin() const { return m_appliedOffsetMin; }
    engine::Vector2 appliedOffsetMax() const { return m_appliedOffsetMax; }

    // The delay of the re-fix after a size change, in scaled seconds.
    static constexpr float kRefixDelay = 0.1f;

    FixIphoneX();
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Adds the deltas to the element and to what is kept for the undo.
    void Move(engine::Vector2 anchored, engine::Vector2 offsetMin, engine::Vector2 offsetMax);
    void Relayout();

    engine::Ref<AdaptMgr> m_listening;
    bool m_saved = false;
    engine::Vector2 m_appliedAnchored, m_appliedOffsetMin, m_appliedOffsetMax;
};
