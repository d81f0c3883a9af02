/*
 * Replays operations forwards and undoes them backwards, because each Revert expects the state its
 * own Apply left.
 */
#include "cardgame/Step.h"

namespace CardGame {

void Step::Apply()
{
    for (auto& op : operations)
        op->Apply();
}

void Step::Revert()
{
    for (auto it = operations.rbegin(); it != operations.rend(); ++it)
        (*it)->Revert();
}

} // namespace CardGame
