#pragma once
#include "cardgame/spider/SpiderOperation.h"

namespace CardGame::Spider {

// Gathers the collected cards into the animation pile for the win show, Aces first, Kings on top.
// Applied once, never undone, never stored.
class OperationShowWinAnimation : public SpiderOperation {
public:
    OperationShowWinAnimation() = default;
    explicit OperationShowWinAnimation(Table* table) : m_table(table) {}

    void Apply() override;
    void Revert() override {}
    OperationType type() const override { return OperationType::ShowWinAnimation; }
    void WriteJson(std::string& out) const override { out += '0'; }
    void ReadJson(Table& table, JsonReader& in) override { in.ReadInt(), m_table = &table; }

private:
    Table* m_table = nullptr;
};

} // namespace CardGame::Spider
