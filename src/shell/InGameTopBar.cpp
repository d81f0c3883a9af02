/*
 * Copies the player's coin total once, when the component starts.
 */
#include "shell/InGameTopBar.h"

#include "foundation/data/DataMgr.h"
#include "foundation/data/Player.h"

void InGameTopBar::Start() { displayedCoins = DataMgr::S().player().coins(); }
