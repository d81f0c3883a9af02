/*
 * Opens bundles from the streaming-assets folder by two routes that share one map: LoadBundle goes
 * through AesStream, PreloadAssetBundle straight to the engine's loader. Whichever route opens a
 * name first decides the object both return from then on.
 */
#include "foundation/storage/ResMgr.h"

#include <filesystem>

#include "engine/core/Application.h"
#include "foundation/storage/AesStream.h"

std::string ResMgr::BundlePath(const std::string& bundleName) {
    return (std::filesystem::path(engine::Application::streamingAssetsPath()) / bundleName).string();
}

std::shared_ptr<engine::AssetBundle> ResMgr::LoadBundle(const std::string& bundleName) {
    if (auto it = assetBundles.find(bundleName); it != assetBundles.end()) return it->second;
    auto bundle = AesStream::AssetBundleDecryption(BundlePath(bundleName), bundleName,
                                                   {std::string(AesStream::kDataBundleMarker)});
    if (bundle) assetBundles.emplace(bundleName, bundle);
    return bundle;
}

std::shared_ptr<engine::AssetBundle> ResMgr::GetAssetBundle(const std::string& name) {
    if (!assetBundles.contains(name)) PreloadAssetBundle(name);
    // Looked up again because the preload adds nothing when the open fails. Indexing with [] would
    // insert a null entry, which contains() would then report as loaded.
    auto it = assetBundles.find(name);
    return it != assetBundles.end() ? it->second : nullptr;
}

void ResMgr::PreloadAssetBundle(const std::string& name) {
    if (assetBundles.contains(name)) return;
    if (auto bundle = engine::AssetBundle::LoadFromFile(BundlePath(name))) assetBundles.emplace(name, bundle);
}
