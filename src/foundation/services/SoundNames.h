#pragma once
// The name of every sound member, indexed by its value. The build's sound generator writes one clip
// per name and BuiltinSounds loads them by the same names, so both read this one list.
#include <array>
#include <string_view>

#include "foundation/services/BasicSound.h"
#include "foundation/services/EffectSound.h"
#include "foundation/services/GameSound.h"

namespace SoundNames {

// Folder under the streaming-assets folder that holds the generated clips, "<name>.wav" each.
inline constexpr std::string_view kFolder = "sfx";

inline constexpr std::array<std::string_view, 3> kBasic = {"Tap", "OpenDialog", "CloseDialog"};

inline constexpr std::array<std::string_view, 17> kGame = {
    "DealCards",        "Move",             "Error",            "Hint",
    "CollectionComb1",  "CollectionComb2",  "CollectionComb3",  "CollectionComb4",
    "CollectionComb5",  "CollectionComb6",  "CollectionComb7",  "CollectionComb8",
    "CollectionComb9",  "CollectionComb10", "WinAnimation",     "DealCards2",
    "Collection",
};

// Entry 0 is None, which has no clip.
inline constexpr std::array<std::string_view, 22> kEffect = {
    "None",          "AddCoin",         "AddExp",              "AddDailyGoalExp",
    "DealADCards",   "FlipADCard",      "KnockSeal",           "LevelUp",
    "OpenStarChest", "GameResult",      "OpenResultChest",     "OpenDailyGoalsChest",
    "ShowDailySigned", "SpinLoop",      "SpinStop",            "GetMedal",
    "ReduceCoin",    "GameOver",        "MagicWand",           "FillRCB",
    "Nice",          "Bravo",
};

static_assert(static_cast<int>(BasicSound::CloseDialog) + 1 == kBasic.size());
static_assert(static_cast<int>(GameSound::Collection) + 1 == kGame.size());
static_assert(static_cast<int>(EffectSound::Bravo) + 1 == kEffect.size());

// Spot checks that the rows follow the values.
static_assert(kGame[static_cast<int>(GameSound::CollectionComb10)] == "CollectionComb10");
static_assert(kEffect[static_cast<int>(EffectSound::OpenDailyGoalsChest)] == "OpenDailyGoalsChest");
static_assert(kEffect[static_cast<int>(EffectSound::Bravo)] == "Bravo");

}  // namespace SoundNames
