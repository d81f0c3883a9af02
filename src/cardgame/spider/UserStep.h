#pragma once
#include "cardgame/spider/SpiderStep.h"

namespace CardGame::Spider {

// What a player step (or a hint) does.
enum class UserSolutionType { MoveCards = 0, Draw = 1, Collect = 2, EmptyPile = 3, NoSolution = 4, Magic = 5 };

// Every player action and every hint is one of these; its JSON adds "t", the solution type.
class UserStep : public SpiderStep {
public:
    UserStep() = default;
    explicit UserStep(UserSolutionType type) : solutionType(type) {}

    StepType type() const override { return StepType::UserStep; }
    void ReadJson(Table& table, JsonReader& in) override;

    UserSolutionType solutionType = UserSolutionType::MoveCards;

protected:
    void WriteMembers(std::string& out) const override;
    bool ReadMember(std::string_view key, JsonReader& in) override;

private:
    int m_readType = -1;
};

} // namespace CardGame::Spider
