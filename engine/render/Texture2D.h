#pragma once
// Pixels in memory (RGBA, 8 bits each, straight alpha, row 0 at the top). Both render backends
// draw from these; the window backend uploads a copy to the GPU when `version` changes.
// A picture read from a file or from encoded bytes is decoded when its pixels are first asked for
// (a PNG file's size comes from its header), and may give its pixels back once a backend holds its
// own copy (DropPixels); asked again, it decodes them again. Pixels written through the mutable
// data() or SetPixel stay for good.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/VisibleState.h"

namespace engine {

struct Color32 {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr bool operator==(const Color32&) const = default;
    static Color32 From(const Color& c);
    Color ToColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
};

class Texture2D {
public:
    Texture2D(int width, int height, std::string name = {});

    // Reads a PNG (or any format SDL_image knows); null with a logged error when it cannot.
    static std::shared_ptr<Texture2D> Load(const std::string& path);
    // The same from an encoded picture in memory (a bundle entry); `name` names it in the log.
    static std::shared_ptr<Texture2D> LoadFromMemory(const std::uint8_t* bytes, std::size_t size, std::string name);
    // One opaque white pixel: what an image without a sprite draws with.
    static const std::shared_ptr<Texture2D>& white();

    bool SavePNG(const std::string& path) const;

    int width() const { return m_width; }
    int height() const { return m_height; }
    const std::string& name() const { return m_name; }
    uint64_t id() const { return m_id; }
    uint32_t version() const { return m_version; }

    Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 c);
    uint8_t* data() { EnsurePixels(); m_source.reset(); return m_pixels.data(); }
    const uint8_t* data() const { EnsurePixels(); return m_pixels.data(); }
    // Marks the pixels changed, so copies held by a backend are refreshed.
    void Apply() {
        ++m_version;
        VisibleState::Changed();
    }
    // The same for a renderer's own target: drawing a frame is no change to the scene.
    void ApplyDrawn() { ++m_version; }
    // Frees the decoded pixels of a picture that can decode them again; false (nothing freed) for
    // pixels made or changed in memory.
    bool DropPixels();
    bool pixelsDecoded() const { return !m_pixels.empty(); }
    // Hands each row, top to bottom, to `row` (RGBA, width() pixels, valid during the call). Pixels
    // not held are decoded a row at a time where the file allows it (an 8-bit RGB or RGBA PNG), so a
    // copy made smaller never needs the whole picture in memory; other files are decoded whole first.
    // A file found broken partway is decoded whole after all: its rows start again from 0.
    void ForEachRow(const std::function<void(int y, const uint8_t* rgba)>& row) const;
    // Bytes of whole pictures decoded so far in this process.
    static uint64_t decodedBytes();

private:
    // Where the pixels can be decoded from: a file path, or the encoded bytes themselves.
    struct Source {
        std::string path;
        std::vector<uint8_t> encoded;
    };
    void EnsurePixels() const;
    // A picture of that size whose pixels come from `source`, not yet decoded.
    Texture2D(int width, int height, std::string name, std::shared_ptr<const Source> source);
    int m_width, m_height;
    std::string m_name;
    uint64_t m_id;
    uint32_t m_version = 1;
    mutable std::vector<uint8_t> m_pixels;
    std::shared_ptr<const Source> m_source;
};

}  // namespace engine
