#pragma once
// Puts the game shell's dialog templates into the GameDefines tables (once per process) and lets
// the language task open the picker.
void RegisterShellDialogs();
