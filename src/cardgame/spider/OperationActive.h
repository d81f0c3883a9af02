/*
 * Declares an undoable step that refers to one card and toggles its touch flag.
 */
#pragma once
#include "cardgame/spider/SpiderOperation.h"

namespace CardGame {
class Card;
}

namespace CardGame::Spider {

// Toggles whether a card belongs to its column's movable run.
class OperationActive : public SpiderOperation {
public:
    OperationActive() = default;
    explicit OperationActive(Card* card) : m_card(card) {}

    Card* card() const { return m_card; }

    void Apply() override;
    void Revert() override;
    OperationType type() const override { return OperationType::Active; }
    void WriteJson(std::string& out) const override;
    void ReadJson(Table& table, JsonReader& in) override;

private:
    // Set by the constructor or by ReadJson; it must be set before Apply, Revert or WriteJson,
    // which dereference it.
    Card* m_card = nullptr;
};

} // namespace CardGame::Spider
