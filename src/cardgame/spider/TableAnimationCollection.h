#pragma once
#include <array>
#include <memory>
#include <vector>

#include "cardgame/CardUI.h"
#include "cardgame/spider/TableAnimation.h"
#include "engine/core/Math.h"

namespace CardGame::Spider {

// A completed run flies into its collection pile, straight or gathered first and then along a curve.
class TableAnimationCollection : public TableAnimation {
public:
    using Views = std::shared_ptr<std::vector<engine::Ref<CardUI>>>;
    static constexpr float kPathDuration = 0.6f;
    static constexpr float kMoveDuration = 0.3f;
    static constexpr float kDelayStep = 0.03f;

    // The list is shared with the wand's gathering, which reverses it; the wand's collection reverses back.
    TableAnimationCollection(std::string aTag, Views views, bool isMagic);

    void DoAnimation(SpiderTableCanvas* tableUI, Finished finished) override;
    void Cancel() override;

    // The 20 points of the curve from start to end (the start itself excluded, the end last).
    static std::array<engine::Vector3, 20> GetVectors(const engine::Vector3& start, const engine::Vector3& end);
    // The midpoint of a-b pushed by `offset` perpendicular to a-b, toward `other`.
    static engine::Vector3 CalcControlPos(const engine::Vector3& a, const engine::Vector3& b,
                                          const engine::Vector3& other, float offset);

private:
    void OnLanded(SpiderTableCanvas* tableUI, CardUI* view);
    // Where the view's own collection pile will put it.
    static engine::Vector3 LandingPlace(SpiderTableCanvas* tableUI, CardUI* view);
    // Pulls the points of a flight back inside the table, so the whole card stays on screen.
    static void KeepOnTable(std::vector<engine::Vector3>& path, SpiderTableCanvas* tableUI, CardUI* view);

    Views m_cardUIs;
    bool m_isMagic;
    size_t m_landedCount = 0;
    size_t m_expected = 0;
    Finished m_finishedAction;
};

} // namespace CardGame::Spider
