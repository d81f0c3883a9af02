#pragma once
// Assets built into the application, by path below the folder "Resources" of the streaming assets
// and without extension: Resources::Load<TextAsset>("tables/names") reads
// <streaming assets>/Resources/tables/names.txt (or .json, ..., or no extension: whatever the asked
// type accepts). Null when there is no such asset; a path that leaves the folder finds nothing.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/AssetBundle.h"

namespace engine {

class Resources {
public:
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path) {
        std::string name;
        auto bytes = ReadAsset(path, &AssetLoader<T>::Accepts, name);
        if (!bytes) return nullptr;
        return AssetLoader<T>::Load(name, std::move(*bytes));
    }

    static std::string folder();

private:
    using Accepts = bool (*)(std::string_view extension);
    // The bytes of the first file (by name) of the path's folder whose name without extension is the
    // path's last part and whose lower-case extension is accepted; `name` gets that last part.
    static std::optional<std::vector<std::uint8_t>> ReadAsset(const std::string& path, Accepts accepts,
                                                              std::string& name);
};

}  // namespace engine
