#pragma once
// What the play drivers of both tables share: a round played by calls, one action a step, following the
// round's first hint while it is in play and auto-completing once it can finish by itself. Each table's
// driver says how a hint is followed and what comes after each action. Tests and benchmarks use them.
namespace CardGame {

template <class RoundT>
class PlayDriverOf {
public:
    static constexpr int kMaxSteps = 1000;

    explicit PlayDriverOf(RoundT& round, int maxSteps = kMaxSteps) : m_round(round), m_maxSteps(maxSteps) {}
    virtual ~PlayDriverOf() = default;

    // One action; false, doing nothing, once the round is won, lost, stopped, out of steps, or the hint
    // cannot be followed.
    bool Step()
    {
        using Status = typename RoundT::Status;
        if (m_steps >= m_maxSteps || !m_round.table())
            return false;
        switch (m_round.status()) {
        case Status::Autocompletable:
            if (!m_round.AutoComplete())
                return false;
            [[fallthrough]];
        case Status::Autocompleting:
            if (!m_round.DoAutoCompleteStep())
                return false;
            break;
        case Status::Playing:
            if (!FollowHint())
                return false;
            break;
        default:
            return false;  // Win, Failed, Standby
        }
        ++m_steps;
        AfterStep();
        return true;
    }
    // Steps until it stops; returns the status it stopped in.
    typename RoundT::Status Play()
    {
        while (Step()) {
        }
        return m_round.status();
    }

    int steps() const { return m_steps; }

protected:
    // Plays the round's first hint; false when there is none or it cannot be followed.
    virtual bool FollowHint() = 0;
    virtual void AfterStep() {}

    RoundT& m_round;

private:
    int m_maxSteps;
    int m_steps = 0;
};

} // namespace CardGame
