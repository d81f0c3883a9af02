/*
 * Finds a bundle by name in the cache, or opens it from the streaming assets folder through
 * AesStream and shares the result with later callers.
 */
#include "cardgame/ResMgr.h"

#include <filesystem>

#include "engine/core/Application.h"
#include "foundation/storage/AesStream.h"

namespace CardGame {

std::shared_ptr<engine::AssetBundle> ResMgr::LoadBundle(const std::string& bundleName) {
    if (auto it = assetBundles.find(bundleName); it != assetBundles.end()) return it->second;
    const auto path = std::filesystem::path(engine::Application::streamingAssetsPath()) / bundleName;
    auto bundle = AesStream::AssetBundleDecryption(path.string(), bundleName,
                                                   {std::string(AesStream::kDataBundleMarker)});
    // A stored null would be found by the lookup above and would block later attempts.
    if (bundle) assetBundles.emplace(bundleName, bundle);
    return bundle;
}

}  // namespace CardGame
