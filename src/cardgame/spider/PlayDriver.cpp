#include "cardgame/spider/PlayDriver.h"

namespace CardGame::Spider {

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
        if (!FollowAdvice())
            return false;
        break;
    default:
        return false;  // Win, Failed, Standby
    }
    ++m_steps;
    m_round.CheckCollect();
    return true;
}

Round::Status PlayDriver::Play()
{
    while (Step()) {
    }
    return m_round.status();
}

bool PlayDriver::FollowAdvice()
{
    const auto hints = m_round.HintMoves();
    if (hints.empty())
        return false;
    const auto& advice = hints.front();
    switch (advice->solutionType) {
    case UserSolutionType::MoveCards:
        return m_round.OnDragEnd(advice) != nullptr;
    case UserSolutionType::Draw:
        return m_round.OnPileClick() != nullptr;
    case UserSolutionType::EmptyPile:
        if (Card* card = EmptyPileTapTarget())
            return m_round.OnCardClick(card) != nullptr;
        return false;
    default:
        return false;
    }
}

Card* PlayDriver::EmptyPileTapTarget() const
{
    for (auto& column : m_round.table()->tableau.piles) {
        bool frozen = false;
        for (const Card* c : column->cards)
            frozen = frozen || !c->CanTouch();
        if (!frozen)
            continue;
        for (Card* c : column->cards) {
            if (c->CanTouch())
                return c;
        }
        return nullptr;
    }
    return nullptr;
}

} // namespace CardGame::Spider
