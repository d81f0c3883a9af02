#pragma once
// A bundle of named assets: one zip archive per bundle, read through libzip from a file or from any
// seekable Stream (so a decrypting stream can feed it). Assets are read when first asked for and kept.
//
// An asset is found by its entry name ("Easy.txt") or by that name without its extension ("Easy"),
// ignoring ASCII case, among the entries whose extension the asked type accepts.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/storage/Stream.h"

struct zip;

namespace engine {

// How an asset of type T is made from the bytes of a bundle entry. Specialise it beside the type:
//   template <> struct AssetLoader<Sprite> {
//       static bool Accepts(std::string_view extension);      // lower case, without the dot; "" for none
//       static std::shared_ptr<Sprite> Load(const std::string& name, std::vector<std::uint8_t> bytes);
//   };                                                          // null when the bytes do not make one
template <class T>
struct AssetLoader;

class AssetBundle {
public:
    // An entry larger than this, or larger than its archive declares, is refused (null and an error).
    static constexpr std::uint64_t kMaxEntrySize = 64ull * 1024 * 1024;

    // Null (and an error in the log) when the file is missing or is not a bundle.
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::string& path);
    // The bundle keeps the stream until it is destroyed; the stream must be readable and seekable.
    static std::shared_ptr<AssetBundle> LoadFromStream(std::shared_ptr<Stream> stream);

    ~AssetBundle();
    AssetBundle(const AssetBundle&) = delete;
    AssetBundle& operator=(const AssetBundle&) = delete;

    // The asset of that name and type, the same object on every call; null when there is none.
    template <class T>
    std::shared_ptr<T> LoadAsset(const std::string& name) {
        const auto index = FindEntry(name, &AssetLoader<T>::Accepts);
        if (!index) return nullptr;
        const auto key = std::make_pair(*index, std::type_index(typeid(T)));
        if (auto it = m_loaded.find(key); it != m_loaded.end()) return std::static_pointer_cast<T>(it->second);
        auto bytes = ReadEntry(*index);
        if (!bytes) return nullptr;
        std::shared_ptr<T> asset = AssetLoader<T>::Load(AssetName(*index), std::move(*bytes));
        if (asset) m_loaded[key] = asset;
        return asset;
    }

    bool Contains(const std::string& name) const;
    // Entry names as stored, in archive order.
    std::vector<std::string> GetAllAssetNames() const;

private:
    explicit AssetBundle(zip* archive);
    std::optional<std::uint64_t> FindEntry(const std::string& name, bool (*accepts)(std::string_view)) const;
    std::optional<std::vector<std::uint8_t>> ReadEntry(std::uint64_t index) const;
    // The entry name without its extension: the name the asset reports.
    std::string AssetName(std::uint64_t index) const;

    zip* m_archive;
    std::vector<std::string> m_entries;
    std::map<std::pair<std::uint64_t, std::type_index>, std::shared_ptr<void>> m_loaded;
};

}  // namespace engine
