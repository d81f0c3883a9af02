/*
 * Holds an asset twice, as raw bytes and as text, and tells the resource loader which extensions
 * may become one.
 */
#include "engine/storage/TextAsset.h"

#include <algorithm>
#include <array>

namespace engine {

TextAsset::TextAsset(std::string name, std::vector<std::uint8_t> bytes)
    : m_name(std::move(name)), m_bytes(std::move(bytes)) {
    std::size_t skip = 0;
    // The size test guards the three reads; a file holding just the mark gives an empty text,
    // while m_bytes keeps the mark.
    if (m_bytes.size() >= 3 && m_bytes[0] == 0xEF && m_bytes[1] == 0xBB && m_bytes[2] == 0xBF) skip = 3;
    m_text.assign(m_bytes.begin() + static_cast<std::ptrdiff_t>(skip), m_bytes.end());
}

bool AssetLoader<TextAsset>::Accepts(std::string_view extension) {
    static constexpr std::array<std::string_view, 10> kinds = {"",     "txt", "bytes", "json", "csv",
                                                               "xml",  "html", "htm", "yaml", "fnt"};
    // Matching is exact, so callers pass the extension in lower case and without its dot.
    return std::find(kinds.begin(), kinds.end(), extension) != kinds.end();
}

std::shared_ptr<TextAsset> AssetLoader<TextAsset>::Load(const std::string& name, std::vector<std::uint8_t> bytes) {
    return std::make_shared<TextAsset>(name, std::move(bytes));
}

}  // namespace engine
