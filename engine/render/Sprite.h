#pragma once
// A picture cut from a texture: its rectangle in pixels, its pivot and, for nine-slice drawing,
// the borders that keep their size when the picture is stretched.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/render/Texture2D.h"
#include "engine/storage/AssetBundle.h"

namespace engine {

struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool any() const { return left > 0 || bottom > 0 || right > 0 || top > 0; }
    bool operator==(const SpriteBorder&) const = default;
};

class Sprite {
public:
    // rect in texture pixels with (0, 0) at the top-left; empty rect: the whole texture.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect = {},
                                          Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100,
                                          SpriteBorder border = {});
    // A PNG by path, absolute or relative to the streaming-assets folder, read once and kept. Its
    // nine-slice border comes from a "sprites.json" beside it ({"name": {"border": [l, b, r, t]}}).
    // A file that cannot be read gives null, logged once.
    static std::shared_ptr<Sprite> Load(const std::string& path);
    // A whole picture from its encoded bytes (a bundle entry), named `name`, without a border;
    // null, logged, when the bytes are no picture. Not cached: the bundle keeps what it loaded.
    static std::shared_ptr<Sprite> LoadFromMemory(const std::string& name, const std::vector<std::uint8_t>& bytes);
    static void ClearCache();

    const std::string& name() const { return m_name; }
    void set_name(std::string n) { m_name = std::move(n); }
    const std::shared_ptr<Texture2D>& texture() const { return m_texture; }
    const Rect& rect() const { return m_rect; }
    const Vector2& pivot() const { return m_pivot; }
    float pixelsPerUnit() const { return m_pixelsPerUnit; }
    const SpriteBorder& border() const { return m_border; }
    void set_border(SpriteBorder b) { m_border = b; VisibleState::Changed(); }
    // Texture coordinates (0..1, v down) of a point given in sprite pixels from its top-left.
    Vector2 UV(float px, float py) const;

private:
    std::string m_name;
    std::shared_ptr<Texture2D> m_texture;
    Rect m_rect;
    Vector2 m_pivot;
    float m_pixelsPerUnit = 100;
    SpriteBorder m_border;
};

// Pictures in a bundle: `bundle->LoadAsset<Sprite>("titleicon")` finds "titleicon.png".
template <>
struct AssetLoader<Sprite> {
    static bool Accepts(std::string_view extension);
    static std::shared_ptr<Sprite> Load(const std::string& name, std::vector<std::uint8_t> bytes);
};

}  // namespace engine
