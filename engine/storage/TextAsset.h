#pragma once
// A text or binary asset of a bundle: tables, seed lists, translations. bytes() is the entry as stored;
// text() is the same read as UTF-8, without a leading byte-order mark.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/AssetBundle.h"

namespace engine {

class TextAsset {
public:
    TextAsset(std::string name, std::vector<std::uint8_t> bytes);

    const std::string& name() const { return m_name; }
    const std::vector<std::uint8_t>& bytes() const { return m_bytes; }
    const std::string& text() const { return m_text; }

private:
    std::string m_name;
    std::vector<std::uint8_t> m_bytes;
    std::string m_text;
};

template <>
struct AssetLoader<TextAsset> {
    // The file kinds the engine imports as text assets; no extension counts as one too.
    static bool Accepts(std::string_view extension);
    static std::shared_ptr<TextAsset> Load(const std::string& name, std::vector<std::uint8_t> bytes);
};

}  // namespace engine
