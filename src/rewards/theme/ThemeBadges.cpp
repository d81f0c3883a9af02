// The "has new" badges of the theme store's pages and of the theme button.
#include "rewards/theme/Theme.h"

#include <algorithm>

#include "foundation/data/Player.h"

namespace {
// Only NewAvailable counts, so the badge goes out once each such item has been chosen.
template <class T>
bool AnyNew(const Theme::ItemList<T>& list) {
    return std::any_of(list.begin(), list.end(),
                       [](const auto& i) { return i->status == ThemeItem::ItemStatus::NewAvailable; });
}
}  // namespace

bool Theme::GetBackgroundsHasNew() { return AnyNew(GetAllBackgrounds()); }
bool Theme::GetEffectHasNew() { return AnyNew(GetAllEffects()); }
bool Theme::GetCardBackHasNew() { return AnyNew(GetAllCardBacks()); }

bool Theme::GetWinAnimationsHasNew() {
    const int coins = DataMgr::S().player().coins();
    const auto& list = GetAllWinAnimations();
    return std::any_of(list.begin(), list.end(), [&](const auto& i) {
        // An exact match counts: a price of 200 lights the badge at 200 coins.
        return i->status == ThemeItem::ItemStatus::Locked && i->price <= coins;
    });
}

bool Theme::GetCardFaceHasNew() {
    const int coins = DataMgr::S().player().coins();
    const auto& list = GetAllCardFaces();
    // Only the face being unlocked can have a price above 0, so the first test drops the finished
    // and waiting faces.
    return std::any_of(list.begin(), list.end(), [&](const auto& i) { return i->price > 0 && i->price <= coins; });
}

// The two badges that depend on coins are left out, so earning coins alone does not light the
// theme button.
bool Theme::GetThemeHasNewV() { return GetBackgroundsHasNew() || GetEffectHasNew() || GetCardBackHasNew(); }
