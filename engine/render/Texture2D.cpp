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

// Decodes into `out` (RGBA32, w x h). Takes ownership of `loaded` (null: the reading failed).
bool Decode(SDL_Surface* loaded, const std::string& name, std::vector<uint8_t>& out, int& w, int& h) {
    if (!loaded) {
        Debug::LogError("Texture2D: cannot read " + name + " (" + IMG_GetError() + ")");
        return false;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return false;
    w = rgba->w;
    h = rgba->h;
    out.resize(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        std::memcpy(out.data() + static_cast<size_t>(y) * w * 4,
                    static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch, static_cast<size_t>(w) * 4);
    SDL_FreeSurface(rgba);
    return true;
}

SDL_Surface* Read(const std::string& path, const std::vector<uint8_t>& encoded) {
    if (encoded.empty()) return IMG_Load(path.c_str());
    SDL_RWops* rw = SDL_RWFromConstMem(encoded.data(), static_cast<int>(encoded.size()));
    return rw ? IMG_Load_RW(rw, 1) : nullptr;
}

// The size a PNG file declares in its header, without decoding it; false for anything else.
bool PngSize(const std::string& path, int& w, int& h) {
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) return false;
    uint8_t head[24];
    const bool read = SDL_RWread(rw, head, 1, sizeof head) == sizeof head;
    SDL_RWclose(rw);
    static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!read || std::memcmp(head, kSignature, 8) != 0 || std::memcmp(head + 12, "IHDR", 4) != 0) return false;
    auto be = [&](int at) { return (head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3]; };
    w = be(16);
    h = be(20);
    return w > 0 && h > 0 && w <= 16384 && h <= 16384;
}

}  // namespace

void Texture2D::EnsurePixels() const {
    if (!m_pixels.empty()) return;
    if (!m_source) {
        m_pixels.assign(static_cast<size_t>(m_width) * m_height * 4, 0);
        return;
    }
    int w = 0, h = 0;
    std::vector<uint8_t> px;
    if (Decode(Read(m_source->path, m_source->encoded), m_name, px, w, h) && w == m_width && h == m_height) {
        m_pixels = std::move(px);
        return;
    }
    if (w != 0) Debug::LogError("Texture2D: " + m_name + " changed size since it was first read");
    m_pixels.assign(static_cast<size_t>(m_width) * m_height * 4, 0);  // drawn as nothing
}

bool Texture2D::DropPixels() {
    if (!m_source) return false;
    std::vector<uint8_t>().swap(m_pixels);
    return true;
}

Color32 Color32::From(const Color& c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

Texture2D::Texture2D(int width, int height, std::string name)
    : m_width(std::max(1, width)), m_height(std::max(1, height)), m_name(std::move(name)), m_id(g_nextTextureId++),
      m_pixels(static_cast<size_t>(m_width) * m_height * 4, 0) {}

Texture2D::Texture2D(int width, int height, std::string name, std::shared_ptr<const Source> source)
    : m_width(std::max(1, width)), m_height(std::max(1, height)), m_name(std::move(name)), m_id(g_nextTextureId++),
      m_source(std::move(source)) {}

std::shared_ptr<Texture2D> Texture2D::Load(const std::string& path) {
    auto source = std::make_shared<Source>();
    source->path = path;
    int w = 0, h = 0;
    if (PngSize(path, w, h)) {
        return std::shared_ptr<Texture2D>(new Texture2D(w, h, path, std::move(source)));  // decoded when first asked for
    }
    std::vector<uint8_t> px;
    if (!Decode(IMG_Load(path.c_str()), path, px, w, h)) return nullptr;
    std::shared_ptr<Texture2D> tex(new Texture2D(w, h, path, std::move(source)));
    tex->m_pixels = std::move(px);
    return tex;
}

std::shared_ptr<Texture2D> Texture2D::LoadFromMemory(const std::uint8_t* bytes, std::size_t size, std::string name) {
    // SDL takes an int size; anything larger is no picture we ship.
    if (!bytes || size == 0 || size > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        Debug::LogError("Texture2D: cannot read " + name + " (no picture data)");
        return nullptr;
    }
    // Decoded at once, so bytes that are no picture give null here; the bytes are kept (far smaller
    // than the pixels) so the pixels can be dropped once a backend holds its own copy.
    auto source = std::make_shared<Source>();
    source->encoded.assign(bytes, bytes + size);
    std::vector<uint8_t> px;
    int w = 0, h = 0;
    if (!Decode(Read({}, source->encoded), name, px, w, h)) return nullptr;
    std::shared_ptr<Texture2D> tex(new Texture2D(w, h, std::move(name), std::move(source)));
    tex->m_pixels = std::move(px);
    return tex;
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
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(data()), m_width, m_height, 32,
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
    const uint8_t* p = &data()[(static_cast<size_t>(y) * m_width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void Texture2D::SetPixel(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
    uint8_t* p = &data()[(static_cast<size_t>(y) * m_width + x) * 4];
    p[0] = c.r; p[1] = c.g; p[2] = c.b; p[3] = c.a;
}

}  // namespace engine
