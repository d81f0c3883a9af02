/*
 * Bundles several operations into one that is applied and reverted like a single operation, and
 * that may itself sit inside another group.
 */
#pragma once
#include <initializer_list>
#include <memory>
#include <vector>

#include "cardgame/solitaire/SolitaireOperation.h"

namespace CardGame::Solitaire {

// Operations applied in order and reverted last first.
class OperationGroup : public SolitaireOperation {
public:
    explicit OperationGroup(std::vector<std::shared_ptr<Operation>> operations) : m_operations(std::move(operations)) {}
    // The elements of an initializer list are const, so the shared pointers are copied here, not
    // moved.
    OperationGroup(std::initializer_list<std::shared_ptr<Operation>> operations) : m_operations(operations) {}

    const std::vector<std::shared_ptr<Operation>>& operations() const { return m_operations; }

    void Apply() override
    {
        for (auto& op : m_operations)
            op->Apply();
    }
    void Revert() override
    {
        // A later operation may build on an earlier one: after a flip and then a transfer, the
        // transfer goes back first and the flip second.
        for (auto it = m_operations.rbegin(); it != m_operations.rend(); ++it)
            (*it)->Revert();
    }

private:
    std::vector<std::shared_ptr<Operation>> m_operations;
};

} // namespace CardGame::Solitaire
