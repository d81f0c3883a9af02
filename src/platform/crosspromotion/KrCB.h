#pragma once
// Front of the house cross-promotion SDK: the house interstitial, the cached house banner and the
// more-games list, whose items it reports back with attribution links. Calls go through
// KrCB_Android; a native failure reaches the caller.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/crosspromotion/KrCBItemMoreGame.h"

class KrCB {
public:
    using ReadyCallback = std::function<void(uint64_t size, uint64_t caches)>;
    // Told of a refreshed list; nothing sets it.
    static inline ReadyCallback eventReadyMore;

    static bool HasInterstitial();
    // Puts a native screen over the game, so the coming pause is the game's.
    static void ShowInterstitial(const std::string& token);
    static void CacheBanner();
    static bool HasMoreGames(bool cached);
    static void CacheMoreGames();
    static void OnItemDidClick(const KrCBItemMoreGame& item);
    // The list in its order; empty when none is ready or its text is not a JSON array. Entries a
    // tile cannot show (no object with a name) are left out, told in one warning a list.
    static std::vector<KrCBItemMoreGame> GetMoreGames();

    static void OnMoreReadyMessage(const std::string& message);
    // Attribution links of an item with a tracker; a click then goes to the native side.
    static void OnMoreGameItemDidPresent(const KrCBItemMoreGame& item);
    static void OnMoreGameItemDidClick(const KrCBItemMoreGame& item);

    // The link templates, placeholders unfilled (the native side fills them).
    static std::string ImpressionLinkTemplate();
    static std::string ClickLinkTemplate();
};
