#include "engine/render/Texture2D.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <limits>

#include "engine/core/Debug.h"

namespace engine {

namespace {
std::atomic<uint64_t> g_nextTextureId{1};
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); }

// Takes ownership of `loaded` (null: the reading failed).
std::shared_ptr<Texture2D> FromSurface(SDL_Surface* loaded, std::string name) {
    if (!loaded) {
        Debug::LogError("Texture2D: cannot read " + name + " (" + IMG_GetError() + ")");
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return nullptr;
    auto tex = std::make_shared<Texture2D>(rgba->w, rgba->h, std::move(name));
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(tex->data() + static_cast<size_t>(y) * rgba->w * 4,
                    static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch, rgba->w * 4);
    SDL_FreeSurface(rgba);
    return tex;
}

}  // namespace

Color32 Color32::From(const Color& c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

Texture2D::Texture2D(int width, int height, std::string name)
    : m_width(std::max(1, width)), m_height(std::max(1, height)), m_name(std::move(name)), m_id(g_nextTextureId++),
      m_pixels(static_cast<size_t>(m_width) * m_height * 4, 0) {}

std::shared_ptr<Texture2D> Texture2D::Load(const std::string& path) { return FromSurface(IMG_Load(path.c_str()), path); }

std::shared_ptr<Texture2D> Texture2D::LoadFromMemory(const std::uint8_t* bytes, std::size_t size, std::string name) {
    // SDL takes an int size; anything larger is no picture we ship.
    if (!bytes || size == 0 || size > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        Debug::LogError("Texture2D: cannot read " + name + " (no picture data)");
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes, static_cast<int>(size));
    return FromSurface(rw ? IMG_Load_RW(rw, 1) : nullptr, std::move(name));
}

const std::shared_ptr<Texture2D>& Texture2D::white() {
    static std::shared_ptr<Texture2D> w = [] {
        auto t = std::make_shared<Texture2D>(1, 1, "white");
        t->SetPixel(0, 0, {255, 255, 255, 255});
        return t;
    }();
    return w;
}

bool Texture2D::SavePNG(const std::string& path) const {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(m_pixels.data()), m_width, m_height, 32,
                                                        m_width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    if (!ok) Debug::LogError("Texture2D: cannot write " + path);
    return ok;
}

Color32 Texture2D::GetPixel(int x, int y) const {
    x = std::clamp(x, 0, m_width - 1);
    y = std::clamp(y, 0, m_height - 1);
    const uint8_t* p = &m_pixels[(static_cast<size_t>(y) * m_width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void Texture2D::SetPixel(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
    uint8_t* p = &m_pixels[(static_cast<size_t>(y) * m_width + x) * 4];
    p[0] = c.r; p[1] = c.g; p[2] = c.b; p[3] = c.a;
}

}  // namespace engine
