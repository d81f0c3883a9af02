#pragma once
#include "cardgame/spider/SpiderOperation.h"

namespace CardGame {
class Pile;
}

namespace CardGame::Spider {

// Moves a run of cards between piles at recorded positions (0 = bottom). The game records real positions;
// a to position equal to the destination's count means "on top".
class OperationPileTrans : public SpiderOperation {
public:
    OperationPileTrans() = default;
    OperationPileTrans(Pile* from, Pile* to, int length, int fromPosition, int toPosition);

    Pile* from() const { return m_pileFrom; }
    Pile* to() const { return m_pileTo; }
    int moveLength() const { return m_moveLength; }
    int fromPosition() const { return m_fromPosition; }
    int toPosition() const { return m_toPosition; }

    void Apply() override;
    void Revert() override;
    void RevertChecked() override;
    OperationType type() const override { return OperationType::PileTrans; }
    void WriteJson(std::string& out) const override;
    void ReadJson(Table& table, JsonReader& in) override;

protected:
    Pile* m_pileFrom = nullptr;
    Pile* m_pileTo = nullptr;
    int m_moveLength = 0;
    int m_fromPosition = 0;
    int m_toPosition = 0;
};

} // namespace CardGame::Spider
