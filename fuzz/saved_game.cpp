// The saved game, as GameMgr resumes it: a refused save leaves the round in play as it was; an accepted
// one puts every card in one pile, saves to a text that resumes as the same game, and stays playable and
// savable through a few actions of every kind.
#include <memory>
#include <stdexcept>

#include "FuzzSupport.h"
#include "cardgame/DataFormatError.h"
#include "cardgame/DataMgr.h"
#include "cardgame/spider/PlayDriver.h"
#include "cardgame/spider/Round.h"

using namespace CardGame;
using namespace CardGame::Spider;

namespace {

// What the game saved must resume, as the same game.
void RequireResumesAsSaved(Round& round, const char* when)
{
    fuzz::RequireCardsInPlace(*round.table());
    if (!round.table()->animationArea.pile->cards.empty())
        return;  // no save while cards fly
    const std::string saved = round.jsonString();
    Round resumed;
    try {
        resumed.InitDataBySavedObj(*Round::FromJson(saved));
    } catch (const DataFormatError& e) {
        fuzz::Fail(std::string("the game's own save is refused ") + when + ": " + e.what());
    }
    fuzz::Require(resumed.jsonString() == saved, std::string("the save does not resume as the same game ") + when);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::Setup();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::vector<uint8_t> deal = DataMgr::DealFromSeed(2);
    Round round;
    round.InitByDatas(deal, GameMode::TwoSuit);
    const std::string before = round.jsonString();

    std::unique_ptr<Round> saved;
    try {
        saved = Round::FromJson(std::string(fuzz::Text(data, size)));
        round.InitDataBySavedObj(*saved);
    } catch (const DataFormatError&) {
        fuzz::Require(round.jsonString() == before, "a refused save changed the round in play");
        fuzz::RequireCardsInPlace(*round.table());
        return 0;
    }
    RequireResumesAsSaved(round, "on resume");

    // A few actions of every kind, each followed by the save the game would make.
    round.HintMoves();
    PlayDriver(round, 3).Play();
    RequireResumesAsSaved(round, "after moves");
    round.Undo();
    RequireResumesAsSaved(round, "after an undo");
    if (round.CanMagic()) {
        // In flight the wand's cards still name the piles they came from, for the view to fly them.
        round.UseMagicTest();
        RequireResumesAsSaved(round, "after the wand");
    }
    round.OnPileClick();
    round.CheckCollect();
    RequireResumesAsSaved(round, "after a stock deal");
    round.Undo();
    round.Undo();
    RequireResumesAsSaved(round, "after undoing the deal");
    return 0;
}
