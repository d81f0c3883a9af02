/*
 * Turns image files or encoded bytes into sprites: a texture plus the rectangle, pivot, scale and
 * border to draw it with. Loading by path goes through a shared cache and picks up the border from
 * a JSON manifest beside the image. Loading from memory, which the asset loader uses, skips both,
 * so each call builds a new sprite with the default border.
 */
#include "engine/render/Sprite.h"

#include <filesystem>
#include <fstream>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
std::map<std::string, std::shared_ptr<Sprite>>& Cache() {
    static std::map<std::string, std::shared_ptr<Sprite>> c;
    return c;
}

SpriteBorder BorderFromManifest(const fs::path& png) {
    const fs::path manifest = png.parent_path() / "sprites.json";
    std::ifstream in(manifest);
    if (!in) return {};
    // With exceptions off, malformed JSON gives a discarded value, which fails the object test and
    // ends as no border.
    const auto doc = nlohmann::json::parse(in, nullptr, false);
    if (!doc.is_object()) return {};
    // Keys are file names without extension: "ui/card.png" looks up "card" in "ui/sprites.json".
    auto it = doc.find(png.stem().string());
    if (it == doc.end() || !it->contains("border")) return {};
    const auto& b = (*it)["border"];
    if (!b.is_array() || b.size() != 4) return {};
    return {b[0].get<float>(), b[1].get<float>(), b[2].get<float>(), b[3].get<float>()};
}
}  // namespace

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit, SpriteBorder border) {
    if (!texture) return nullptr;
    auto s = std::make_shared<Sprite>();
    // An empty rectangle, as Load passes, means the whole texture.
    if (rect.width <= 0 || rect.height <= 0) rect = {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    // Must be read before the move below empties the pointer.
    s->m_name = texture->name();
    s->m_texture = std::move(texture);
    s->m_rect = rect;
    s->m_pivot = pivot;
    s->m_pixelsPerUnit = pixelsPerUnit;
    s->m_border = border;
    return s;
}

std::shared_ptr<Sprite> Sprite::Load(const std::string& path) {
    auto& cache = Cache();
    // The key is the path as given, so relative and absolute spellings of one file are cached
    // separately.
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    fs::path p(path);
    if (p.is_relative()) p = fs::path(Application::streamingAssetsPath()) / p;
    auto tex = Texture2D::Load(p.string());
    if (!tex) return cache[path] = nullptr;  // reported once, not on every use
    auto s = Create(tex, {}, {0.5f, 0.5f}, 100, BorderFromManifest(p));
    s->m_name = p.stem().string();
    cache[path] = s;
    return s;
}

std::shared_ptr<Sprite> Sprite::LoadFromMemory(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    auto s = Create(Texture2D::LoadFromMemory(bytes.data(), bytes.size(), name));
    if (s) s->m_name = name;
    return s;
}

// Sprites still held elsewhere survive; the next Load of their path makes a new one.
void Sprite::ClearCache() { Cache().clear(); }

bool AssetLoader<Sprite>::Accepts(std::string_view extension) {
    return extension == "png" || extension == "jpg" || extension == "jpeg";
}

std::shared_ptr<Sprite> AssetLoader<Sprite>::Load(const std::string& name, std::vector<std::uint8_t> bytes) {
    return Sprite::LoadFromMemory(name, bytes);
}

// Takes texels from the rectangle's corner: with x 64, px 16 and a 256-wide texture, u is 80 / 256
// = 0.3125.
Vector2 Sprite::UV(float px, float py) const {
    const float w = static_cast<float>(m_texture->width()), h = static_cast<float>(m_texture->height());
    return {(m_rect.x + px) / w, (m_rect.y + py) / h};
}

}  // namespace engine
