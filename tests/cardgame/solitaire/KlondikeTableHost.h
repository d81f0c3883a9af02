#pragma once
// A Klondike table canvas on a headless 1080 x 1920 screen, driven frame by frame on the virtual clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cardgame/solitaire/Round.h"
#include "cardgame/solitaire/SolitaireTableCanvas.h"
#include "cardgame/solitaire/SolitaireTestUtil.h"

namespace SolitaireTest {

class KlondikeTableFixture : public ::testing::Test {
protected:
    static constexpr double kDt = 1.0 / 60.0;

    void SetUp() override;
    void TearDown() override;

    // A seeded deal in play.
    static std::unique_ptr<Round> Deal(int seed = 7, GameMode mode = GameMode::Draw1Card);
    // Binds the round, shows the game and runs until nothing moves.
    void Open(std::unique_ptr<Round> r);
    // Frames of kDt; `now` follows them.
    void Run(double seconds);
    void Frame();
    bool RunUntilIdle(double limit = 10);
    bool Idle() const;
    // Empty when every view stands where a fresh reload puts it, in the view of its model pile, showing
    // its model face; else the first mismatch.
    std::string MismatchWithModel();
    // The time the animation with the tag last finished, or -1.
    double FinishedAt(const std::string& tag) const;
    int Finished(const std::string& tag) const;

    CardUI* View(const Card* card) const { return table->GetCardUI(card->cardID); }
    PileUI* PileView(const Pile* pile) const;

    // Pointer input through the engine, a frame per event: a press and release on the view's top strip
    // (the part a covered card still shows), or on the middle of a pile view's base.
    void Click(CardUI* view);
    void ClickPile(PileUI* pile);
    // Grabs the view by its top strip and lets it go with its centre at `world`, over ten moves.
    void DragTo(CardUI* view, engine::Vector3 world);
    // Where a card dropped on the pile's view lands on it: over its top card view, else over its base.
    engine::Vector3 DropPoint(const Pile* pile) const;

    SolitaireTableCanvas* table = nullptr;
    engine::GameObject* sceneCanvas = nullptr;
    std::unique_ptr<Round> round;
    struct Done {
        std::string tag;
        double at;
    };
    std::vector<Done> finished;
    double now = 0;
    int moves = 0;
};

} // namespace SolitaireTest
