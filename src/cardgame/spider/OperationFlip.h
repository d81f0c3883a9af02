#pragma once
#include "cardgame/spider/SpiderOperation.h"

namespace CardGame {
class Card;
}

namespace CardGame::Spider {

// Turns a card over. A toggle, built only for a card whose face is known to be the other way.
class OperationFlip : public SpiderOperation {
public:
    OperationFlip() = default;
    explicit OperationFlip(Card* card) : m_card(card) {}

    Card* card() const { return m_card; }

    void Apply() override;
    void Revert() override;
    OperationType type() const override { return OperationType::Flip; }
    void WriteJson(std::string& out) const override;
    void ReadJson(Table& table, JsonReader& in) override;

private:
    Card* m_card = nullptr;
};

} // namespace CardGame::Spider
