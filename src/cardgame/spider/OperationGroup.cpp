/*
 * Runs a list of operations as one step, passing apply, undo and storage on to its members.
 */
#include "cardgame/spider/OperationGroup.h"

namespace CardGame::Spider {

OperationGroup::OperationGroup(std::vector<std::shared_ptr<Operation>> operations)
    : m_operations(std::move(operations))
{
}

void OperationGroup::Apply()
{
    for (auto& op : m_operations)
        op->Apply();
}

// Backwards, because a step's recorded positions fit the table only as that step left it.
void OperationGroup::Revert()
{
    for (auto it = m_operations.rbegin(); it != m_operations.rend(); ++it)
        (*it)->Revert();
}

void OperationGroup::RevertChecked()
{
    for (auto it = m_operations.rbegin(); it != m_operations.rend(); ++it) {
        // Members that are not SpiderOperations have no RevertChecked to call, so they get the
        // plain Revert.
        if (auto* so = dynamic_cast<SpiderOperation*>(it->get()))
            so->RevertChecked();
        else
            (*it)->Revert();
    }
}

void OperationGroup::WriteJson(std::string& out) const
{
    WriteList(out, m_operations);
}

void OperationGroup::ReadJson(Table& table, JsonReader& in)
{
    m_operations = ReadList(table, in, true);
}

} // namespace CardGame::Spider
