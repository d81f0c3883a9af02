#pragma once
// Loads named assets (tables, pictures) out of the bundles in the streaming-assets folder. Every
// bundle that opened is kept for the life of the process; one that did not is tried again next time.
#include <map>
#include <memory>
#include <string>

#include "engine/storage/AssetBundle.h"
#include "foundation/core/TSingleton.h"

class ResMgr : public Tessel::TSingleton<ResMgr> {
public:
    // The asset of that name and type, or null when the bundle or the asset is missing. Data bundles
    // (name holding "datas") are read through AesStream. resourcesPath is not used.
    template <class T>
    std::shared_ptr<T> LoadAsset(const std::string& bundleName, const std::string& assetName,
                                 const std::string& resourcesPath = "") {
        auto bundle = LoadBundle(bundleName);
        return bundle ? bundle->LoadAsset<T>(assetName) : nullptr;
    }

    // A plain bundle such as "loadinglogo", opened on first use.
    std::shared_ptr<engine::AssetBundle> GetAssetBundle(const std::string& name);
    // Opens a bundle without the decryption path and keeps it.
    void PreloadAssetBundle(const std::string& name);
    // Forgets the kept bundles, as a new process starts without them.
    void ResetForTests() { assetBundles.clear(); }

private:
    friend class Tessel::TSingleton<ResMgr>;
    ResMgr() = default;

    std::shared_ptr<engine::AssetBundle> LoadBundle(const std::string& bundleName);
    static std::string BundlePath(const std::string& bundleName);

    std::map<std::string, std::shared_ptr<engine::AssetBundle>> assetBundles;
};
