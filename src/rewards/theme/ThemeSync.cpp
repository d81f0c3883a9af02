// The push of the selection into the card table's store.
#include "rewards/theme/Theme.h"

#include "cardgame/DataMgr.h"
#include "rewards/theme/ThemeParts.h"

namespace {
using ThemeParts::kCards;
}

// With no background selected, nothing is pushed and the table keeps its current one. The effect
// and card back pushes behave the same way.
void Theme::SyncBackgroundData() {
    if (const ThemeItemBackground* item = GetSelectedBackground())
        CardGame::DataMgr::S().SetUsingTableThemeIndex(item->cardGameThemeIndex);
}

void Theme::SyncEffectData() {
    if (const ThemeItemEffect* item = GetSelectedEffect())
        CardGame::DataMgr::S().SetUsingEffectThemeIndex(item->cardGameThemeIndex);
}

void Theme::SyncCardBackData() {
    if (const ThemeItemCardBack* item = GetSelectedCardBack())
        CardGame::DataMgr::S().SetUsingCardBackThemeIndex(item->cardGameThemeIndex);
}

// Sets the look card by card, so a partly unlocked face can be used: with 2 cards unlocked, those
// 2 show the selected face and the other 50 show the first face in the list. This must run again
// after each unlock, because the table receives plain indexes and not the flags.
void Theme::SyncCardFaceData() {
    const auto& list = GetAllCardFaces();
    const ThemeItemCardFace* selected = GetSelectedCardFace();
    if (!selected || list.empty()) return;
    const Details details = selected->unlockedDetails();
    const int fallback = list.front()->cardGameThemeIndex;
    for (int card = 0; card < kCards; ++card)
        CardGame::DataMgr::S().SetUsingCardFaceThemeIndex(
            card, details[static_cast<size_t>(card)] ? selected->cardGameThemeIndex : fallback);
}

// Passes -1 when no animation is specified, which replaces any index pushed earlier.
void Theme::SyncWinAnimationData() {
    const ThemeItemWinAnimation* forced = GetSpecifiedWinAnimation();
    CardGame::DataMgr::S().SetSpecifiedAnimationIndex(forced ? forced->cardGameThemeIndex : -1);
    std::vector<int> indexes;
    for (const ThemeItemWinAnimation* item : GetSelectedWinAnimations()) indexes.push_back(item->cardGameThemeIndex);
    // An empty selection is passed as no value, not as an empty list.
    if (indexes.empty())
        CardGame::DataMgr::S().SetUsingAnimationThemeIndexes(std::nullopt);
    else
        CardGame::DataMgr::S().SetUsingAnimationThemeIndexes(std::move(indexes));
}

void Theme::SyncAllData() {
    SyncBackgroundData();
    SyncEffectData();
    SyncCardBackData();
    SyncCardFaceData();
    SyncWinAnimationData();
}
