#pragma once
// The authored tables of bundle "datas/game" (levels, difficulties), packed by the game's packer into
// the run's own assets folder, for the targets whose records read them. Call once after Setup, before
// anything opens a bundle.
namespace fuzz {

void PackGameTables();

} // namespace fuzz
