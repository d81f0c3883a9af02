#pragma once
// What the theme store's source files share: the card count of a face, and the list save, whose body
// every file that saves a list must see.
#include <string>

#include "rewards/theme/Theme.h"

namespace ThemeParts {
inline constexpr int kCards = 52;
}

template <class T>
void Theme::SaveUserItems(const ItemList<T>& list) {
    std::string text;
    for (const auto& item : list) {
        if (item->status == ThemeItem::ItemStatus::Locked) break;
        if (!text.empty()) text += ";";
        text += std::to_string(item->cardGameThemeIndex) + "-" + std::to_string(static_cast<int>(item->status));
    }
    SetUserItemsInfo(T::kType, text);
}
