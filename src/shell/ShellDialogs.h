#pragma once
// Puts the game shell's dialog templates into the GameDefines tables (once per process).
void RegisterShellDialogs();
// The guides' dialogs and finger, the update bonus and the developer panel, which the game itself
// opens (once per process; RegisterShellDialogs includes them).
void RegisterGuideDialogs();
