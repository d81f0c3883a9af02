#pragma once
// A Spider table canvas on a headless 1080 x 1920 screen, driven on the virtual clock, with a round in play.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cardgame/spider/SpiderTableCanvas.h"
#include "cardgame/spider/SpiderTestUtil.h"
#include "engine/core/GameObject.h"

namespace SpiderTest {

class TableFixture : public RoundFixture {
protected:
    static constexpr double kDt = 1.0 / 60.0;

    void SetUp() override;
    void TearDown() override;

    // Binds the round and opens the game; waits until nothing runs.
    void Open(std::shared_ptr<Round> round, bool animated);
    void Run(double seconds);
    // Steps frames until the canvas runs no animation and no card view tweens; false after `limit` seconds.
    bool RunUntilIdle(double limit = 10);
    bool Idle() const;

    CardUI* View(const Card* card) const { return table->GetCardUI(card->cardID); }
    // Empty when every view stands where a fresh reload puts it, in the pile view of its model pile,
    // showing its model face; else the first mismatch.
    std::string MismatchWithModel() const;
    // A drag of the view (held by its top strip) that brings its centre to a world point, through the engine's input.
    void DragTo(CardUI* view, engine::Vector3 world);
    // A click on the view's top strip.
    void Click(CardUI* view);

    SpiderTableCanvas* table = nullptr;
    std::shared_ptr<Round> round;
    std::vector<std::string> finishedTags;
    std::vector<std::string> startedTags;
    int moves = 0, invalids = 0, hintStops = 0;
};

} // namespace SpiderTest
