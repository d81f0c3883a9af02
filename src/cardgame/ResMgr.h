#pragma once
// The card table's own bundle cache: seed lists and table backgrounds. Opens bundles the way the
// foundation's ResMgr does (data bundles through AesStream) and keeps each one that opened.
#include <map>
#include <memory>
#include <string>

#include "engine/storage/AssetBundle.h"
#include "foundation/core/TSingleton.h"

namespace CardGame {

class ResMgr : public Tessel::TSingleton<ResMgr> {
public:
    // The asset of that name and type, or null when the bundle or the asset is missing; a bundle that
    // did not open is tried again on the next call. resourcesPath is not used.
    template <class T>
    std::shared_ptr<T> LoadAsset(const std::string& bundleName, const std::string& assetName,
                                 const std::string& resourcesPath = "") {
        auto bundle = LoadBundle(bundleName);
        return bundle ? bundle->LoadAsset<T>(assetName) : nullptr;
    }

private:
    friend class Tessel::TSingleton<ResMgr>;
    ResMgr() = default;

    std::shared_ptr<engine::AssetBundle> LoadBundle(const std::string& bundleName);

    std::map<std::string, std::shared_ptr<engine::AssetBundle>> assetBundles;
};

}  // namespace CardGame
