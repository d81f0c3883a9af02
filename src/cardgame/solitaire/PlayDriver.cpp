#include "cardgame/solitaire/PlayDriver.h"

namespace CardGame::Solitaire {

PlayDriver::PlayDriver(Round& round, int maxSteps) : m_round(round), m_maxSteps(maxSteps) {}

bool PlayDriver::Step()
{
    if (m_steps >= m_maxSteps || !m_round.table())
        return false;
    switch (m_round.status()) {
    case Round::Status::Autocompletable:
        if (!m_round.AutoComplete())
            return false;
        [[fallthrough]];
    case Round::Status::Autocompleting:
        if (!m_round.DoAutoCompleteStep())
            return false;
        break;
    case Round::Status::Playing:
        if (!FollowHint())
            return false;
        break;
    default:
        return false;  // Win, Failed, Standby
    }
    ++m_steps;
    return true;
}

Round::Status PlayDriver::Play()
{
    while (Step()) {
    }
    return m_round.status();
}

bool PlayDriver::FollowHint()
{
    const ComSolution::Steps* hints = m_round.nextHintSteps();
    if (!hints || hints->empty())
        return false;
    const auto& hint = hints->front();
    Pile& stock = *m_round.table()->hand.pile;
    switch (hint->solutionType) {
    case ComSolutionType::Draw: {
        if (stock.cards.empty())
            return false;
        auto step = m_round.CardClicked(stock.cards.back());
        return step && step->solutionType == UserSolutionType::Draw;
    }
    case ComSolutionType::WasteToHand:
        return m_round.PileClicked(&stock);
    default:
        return m_round.ApplyStep(hint);
    }
}

} // namespace CardGame::Solitaire
