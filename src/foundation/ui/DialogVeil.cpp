/*
 * Restores full alpha, then removes this component only; the dialog object stays.
 */
#include "foundation/ui/DialogVeil.h"

#include "engine/core/SceneManager.h"

void DialogVeil::Start()
{
    alpha = 1;
    engine::Destroy(this);
}
