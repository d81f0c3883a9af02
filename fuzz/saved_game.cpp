// The saved game, as GameMgr resumes it: a refused save leaves the round in play as it was; an accepted
// one puts every card in one pile, saves to a text that resumes as the same game, and stays playable and
// savable through a few actions of every kind, each save taken where the game itself saves.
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

Card* TopCardOfAColumn(Round& round)
{
    for (auto& column : round.table()->tableau.piles) {
        if (!column->cards.empty())
            return column->cards.back();
    }
    return nullptr;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::Setup();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The round in play before the resume; dealt again only after a resume changed it (dealing costs more
    // than refusing most inputs).
    static std::unique_ptr<Round> s_round;
    static std::string before;
    if (!s_round) {
        s_round = std::make_unique<Round>();
        s_round->InitByDatas(DataMgr::DealFromSeed(2), GameMode::TwoSuit);
        before = s_round->jsonString();
    }
    Round& round = *s_round;

    std::unique_ptr<Round> saved;
    try {
        saved = Round::FromJson(std::string(fuzz::Text(data, size)));
        round.InitDataBySavedObj(*saved);
    } catch (const DataFormatError&) {
        fuzz::Require(round.jsonString() == before, "a refused save changed the round in play");
        fuzz::RequireCardsInPlace(*round.table());
        return 0;
    }
    std::unique_ptr<Round> played = std::move(s_round);
    RequireResumesAsSaved(round, "on resume");

    // A few actions of every kind; then the save the game would make must resume.
    round.HintMoves();
    PlayDriver(round, 3).Play();
    round.Undo();
    fuzz::RequireCardsInPlace(*round.table());
    if (round.CanMagic()) {
        // In flight the wand's cards still name the piles they came from, for the view to fly them.
        round.UseMagicTest();
        RequireResumesAsSaved(round, "after the wand");
    }
    round.OnPileClick();
    round.CheckCollect();
    round.Undo();
    round.Undo();
    fuzz::RequireCardsInPlace(*round.table());
    // The game never saves right after an undo (an undo leaves a stuck position in play, where a resume
    // would judge it lost); its next save is at the next action, which judges the position as a resume
    // does. A tap on a column's top card is one.
    if (Card* top = TopCardOfAColumn(round); top && round.OnCardClick(top))
        RequireResumesAsSaved(round, "after moves, undo, a stock deal and a tap");
    return 0;
}
