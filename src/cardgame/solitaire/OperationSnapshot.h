/*
 * Keeps a before and an after text of one table, so a whole rearrangement is applied and undone as
 * one operation.
 */
#pragma once
#include <string>

#include "cardgame/solitaire/SolitaireOperation.h"

namespace CardGame::Solitaire {

class Table;

// Replaces the table's arrangement by a snapshot text and back.
class OperationSnapshot : public SolitaireOperation {
public:
    OperationSnapshot(Table* table, std::string oldSnapshot, std::string newSnapshot)
        : m_table(table), m_oldSnapshot(std::move(oldSnapshot)), m_newSnapshot(std::move(newSnapshot))
    {
    }

    // Round compares this pointer with its own table to refuse a step built on another one.
    Table* table() const { return m_table; }
    const std::string& oldSnapshot() const { return m_oldSnapshot; }
    const std::string& newSnapshot() const { return m_newSnapshot; }

    void Apply() override;
    void Revert() override;

private:
    // Not owned: the table has to outlive the operation.
    Table* m_table;
    std::string m_oldSnapshot;
    std::string m_newSnapshot;
};

} // namespace CardGame::Solitaire
