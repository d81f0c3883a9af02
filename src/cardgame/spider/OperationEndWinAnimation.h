#pragma once
#include "cardgame/spider/SpiderOperation.h"

namespace CardGame::Spider {

// Puts every card, in cardID order, into the deal-cards pile once the win show is over.
class OperationEndWinAnimation : public SpiderOperation {
public:
    OperationEndWinAnimation() = default;
    explicit OperationEndWinAnimation(Table* table) : m_table(table) {}

    void Apply() override;
    void Revert() override {}
    OperationType type() const override { return OperationType::EndWinAnimation; }
    void WriteJson(std::string& out) const override { out += '0'; }
    void ReadJson(Table& table, JsonReader& in) override { in.ReadInt(), m_table = &table; }

private:
    Table* m_table = nullptr;
};

} // namespace CardGame::Spider
