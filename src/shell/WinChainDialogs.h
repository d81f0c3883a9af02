#pragma once
// Puts the templates of the dialogs after a win into the GameDefines tables: the record headline,
// the level up, the star progress, the result with its reward chest, the encouragement toast and
// the cross-promotion cell they show, and the statistics the result's Record button opens.
void RegisterWinChainDialogs();
