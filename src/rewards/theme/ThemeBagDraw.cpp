// The free bag items: one background, effect or card back at a time.
#include "rewards/theme/Theme.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "rewards/theme/ThemeParts.h"

ThemeItem* Theme::GeneratorNewBagItem() {
    std::vector<int> kinds;
    if (!GetAllLockedBackgrounds().empty()) kinds.push_back(0);
    if (!GetAllLockedEffects().empty()) kinds.push_back(1);
    if (!GetAllLockedCardBacks().empty()) kinds.push_back(2);
    // Leaves before the run counter moves, so a call with nothing to give uses up no step of the
    // fixed sequence.
    if (kinds.empty()) return nullptr;

    const int n = randomBagItemIndex();
    auto randomKind = [&] { return kinds[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(kinds.size())))]; };
    // Run 4 reads bagItemIndex[4] = 1, an effect; from run 11 on the kind is random.
    int kind = n >= 0 && n < static_cast<int>(bagItemIndex.size()) ? bagItemIndex[static_cast<size_t>(n)] : randomKind();
    // A planned kind with nothing locked is replaced by one that has, which is why front() below
    // always finds an item.
    if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) kind = randomKind();
    // Counts the run even when the kind was replaced, so the sequence moves on.
    set_randomBagItemIndex(n + 1);

    ThemeItem* item = nullptr;
    switch (kind) {
        case 0:
            item = GetAllLockedBackgrounds().front();
            item->status = ThemeItem::ItemStatus::NewAvailable;
            SaveUserItems(GetAllBackgrounds());
            break;
        case 1:
            item = GetAllLockedEffects().front();
            item->status = ThemeItem::ItemStatus::NewAvailable;
            SaveUserItems(GetAllEffects());
            break;
        default:
            item = GetAllLockedCardBacks().front();
            item->status = ThemeItem::ItemStatus::NewAvailable;
            SaveUserItems(GetAllCardBacks());
            break;
    }
    SendRefresh(-1);
    return item;
}
