#pragma once
#include "cardgame/spider/SpiderOperation.h"

namespace CardGame {
class Card;
}

namespace CardGame::Spider {

// Marks a tap that moved nothing (the card the view shakes); changes nothing.
class OperationError : public SpiderOperation {
public:
    OperationError() = default;
    explicit OperationError(Card* card) : m_card(card) {}

    Card* card() const { return m_card; }

    void Apply() override {}
    void Revert() override {}
    OperationType type() const override { return OperationType::Error; }
    void WriteJson(std::string& out) const override;
    void ReadJson(Table& table, JsonReader& in) override;

private:
    Card* m_card = nullptr;
};

} // namespace CardGame::Spider
