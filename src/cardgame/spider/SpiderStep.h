#pragma once
#include "cardgame/Step.h"
#include "cardgame/spider/ISerializable.h"

namespace CardGame::Spider {

// A Spider undo step: {"o": operations, "s": scoreHints} plus what a subclass adds.
class SpiderStep : public Step, public ISerializable {
public:
    enum class StepType { ComStep = 0, UserStep = 1, MagicStep = 2, ShuffleStep = 3, WinAnimationStep = 4 };

    virtual StepType type() const = 0;
    void WriteJson(std::string& out) const override;
    void ReadJson(Table& table, JsonReader& in) override;

    // Scoring flags (ScoreRule::OperationType) whose points the step earned; combined with bitwise or.
    int scoreHints = 0;

protected:
    // Members a subclass adds after "o" and "s".
    virtual void WriteMembers(std::string& out) const {}
    // A member other than "o" and "s"; false when the subclass does not know it (it is skipped).
    virtual bool ReadMember(std::string_view key, JsonReader& in) { return false; }
};

// Steps that only the log reader creates; no flow of the game makes one.
class MagicStep : public SpiderStep {
public:
    StepType type() const override { return StepType::MagicStep; }
};

class ShuffleStep : public SpiderStep {
public:
    StepType type() const override { return StepType::ShuffleStep; }
};

// The win show's step: applied at once, never pushed or stored.
class WinAnimationStep : public SpiderStep {
public:
    StepType type() const override { return StepType::WinAnimationStep; }
};

} // namespace CardGame::Spider
