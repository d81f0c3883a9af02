/*
 * Resolves theme items to their looks in the card model. Each lookup takes cardGameThemeIndex into
 * the array of the item's kind, and an index outside that array gives null instead of a failure.
 */
#include "rewards/theme/ThemeItem.h"

#include "cardgame/DataMgr.h"

namespace {

// Returns a pointer into the list, not a copy, so it must not be kept across a change to that
// list. For a list of 4, indexes 0 to 3 give an entry; -1 and 4 give null.
template <class T>
const T* At(const std::vector<T>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? &list[static_cast<size_t>(index)] : nullptr;
}

const CardGame::CardGameDefines& Defines() { return CardGame::DataMgr::S().cardGameDefines(); }

}  // namespace

CardGame::SpritePtr ThemeItemBackground::itemThumbnailSprite() const {
    const auto* t = At(Defines().tableThemes, cardGameThemeIndex);
    return t ? t->thumbnail : nullptr;
}

CardGame::SpritePtr ThemeItemEffect::itemThumbnailSprite() const {
    const auto* t = At(Defines().effectThemes, cardGameThemeIndex);
    return t ? t->thumbnail : nullptr;
}

CardGame::SpritePtr ThemeItemWinAnimation::itemThumbnailSprite() const {
    const auto* t = At(Defines().winAnimationThemes, cardGameThemeIndex);
    return t ? t->thumbnail : nullptr;
}

CardGame::SpritePtr ThemeItemCardFace::itemThumbnailSprite() const {
    const auto* t = cardGameTheme();
    return t ? t->thumbnail : nullptr;
}

const CardGame::CardFaceTheme* ThemeItemCardFace::cardGameTheme() const {
    return At(Defines().cardFaces, cardGameThemeIndex);
}

// Returns a copy, so a caller sees the flags as they are now and must ask again after an unlock.
ThemeItemCardFace::Details ThemeItemCardFace::unlockedDetails() const {
    if (innerUnlockedDetails) return *innerUnlockedDetails;
    Details all;
    all.fill(true);
    return all;
}

// Card backs show their full resource as the thumbnail.
CardGame::SpritePtr ThemeItemCardBack::itemThumbnailSprite() const {
    const auto* t = At(Defines().cardBacks, cardGameThemeIndex);
    return t ? t->resource : nullptr;
}
