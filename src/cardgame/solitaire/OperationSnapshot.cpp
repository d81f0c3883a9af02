/*
 * Going either way loads a whole stored text instead of replaying single moves.
 */
#include "cardgame/solitaire/OperationSnapshot.h"

#include "cardgame/solitaire/Table.h"

namespace CardGame::Solitaire {

void OperationSnapshot::Apply()
{
    m_table->Deserialize(m_newSnapshot);
}

void OperationSnapshot::Revert()
{
    m_table->Deserialize(m_oldSnapshot);
}

} // namespace CardGame::Solitaire
