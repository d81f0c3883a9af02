/*
 * Keeps a picture's pixels in memory and decodes them from a file or from encoded bytes when they
 * are needed. The source and the pixel buffer work as a pair: an empty buffer with a source means
 * not decoded yet, and a buffer without a source is the sole copy. Readers go through the const
 * data(), which fills the buffer first, while writers go through the mutable one, which also lets
 * go of the source. ForEachRow can bypass the buffer and stream rows straight from libpng, falling
 * back to a whole decode by SDL_image.
 */
#include "engine/render/Texture2D.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <atomic>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <limits>

#include "engine/core/Debug.h"

namespace engine {

namespace {
std::atomic<uint64_t> g_nextTextureId{1};
std::atomic<uint64_t> g_decodedBytes{0};
// Adding a half before the cut to an integer rounds to nearest: 0.5 gives 127.5 + 0.5 = 128. The
// clamp comes first, so 1.2 gives 255 instead of overflowing a byte.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); }

// Decodes into `out` (RGBA32, w x h). Takes ownership of `loaded` (null: the reading failed).
bool Decode(SDL_Surface* loaded, const std::string& name, std::vector<uint8_t>& out, int& w, int& h) {
    if (!loaded) {
        Debug::LogError("Texture2D: cannot read " + name + " (" + IMG_GetError() + ")");
        return false;
    }
    // RGBA32 means the bytes lie in the order R, G, B, A on little and big endian machines alike.
    // The conversion makes a new surface, so the loaded one is freed whether or not it worked.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return false;
    w = rgba->w;
    h = rgba->h;
    out.resize(static_cast<size_t>(w) * h * 4);
    // Rows are copied one by one because the surface's pitch may include padding beyond w * 4
    // bytes, while `out` is packed tight.
    for (int y = 0; y < h; ++y)
        std::memcpy(out.data() + static_cast<size_t>(y) * w * 4,
                    static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch, static_cast<size_t>(w) * 4);
    SDL_FreeSurface(rgba);
    return true;
}

SDL_Surface* Read(const std::string& path, const std::vector<uint8_t>& encoded) {
    if (encoded.empty()) return IMG_Load(path.c_str());
    // The stream only borrows the bytes, so `encoded` must live until the decode is over. Its size
    // fits an int because LoadFromMemory turns away anything larger. The 1 below makes SDL_image
    // close the stream, on failure too.
    SDL_RWops* rw = SDL_RWFromConstMem(encoded.data(), static_cast<int>(encoded.size()));
    return rw ? IMG_Load_RW(rw, 1) : nullptr;
}

// The size a PNG file declares in its header, without decoding it; false for anything else.
bool PngSize(const std::string& path, int& w, int& h) {
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) return false;
    // Signature (8 bytes), chunk length (4), the type "IHDR" (4), then width at offset 16 and
    // height at 20, 4 bytes each: 24 in all.
    uint8_t head[24];
    const bool read = SDL_RWread(rw, head, 1, sizeof head) == sizeof head;
    SDL_RWclose(rw);
    static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!read || std::memcmp(head, kSignature, 8) != 0 || std::memcmp(head + 12, "IHDR", 4) != 0) return false;
    // PNG stores numbers with the high byte first: 00 00 02 80 is 2 * 256 + 128 = 640.
    auto be = [&](int at) { return (head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3]; };
    w = be(16);
    h = be(20);
    return w > 0 && h > 0 && w <= 16384 && h <= 16384;
}

// Encoded bytes read by libpng from memory.
struct PngBytes {
    const uint8_t* data;
    size_t size, at;
};

void ReadPngBytes(png_structp png, png_bytep out, png_size_t n) {
    auto* b = static_cast<PngBytes*>(png_get_io_ptr(png));
    // `at` never passes `size`, so the subtraction cannot wrap. png_error does not return: it
    // jumps back to the setjmp in StreamPng.
    if (n > b->size - b->at) png_error(png, "truncated");
    std::memcpy(out, b->data + b->at, n);
    b->at += n;
}

// Given to libpng in place of its default handler, which prints warnings to stderr.
void PngWarning(png_structp, png_const_charp) {}

// NotStreamable promises that no row was handed on; after Failed, some may have been.
enum class Rows { Done, NotStreamable, Failed };

// Decodes a non-interlaced 8-bit RGB or RGBA PNG of w x h into `line`, one row at a time, handing
// each to `row`. Those come out byte for byte as SDL_image decodes them (no gamma, no colour
// key); anything else is left to it, before any row is handed on. No object with a destructor
// lives in here: libpng leaves through longjmp.
Rows StreamPng(std::FILE* file, PngBytes* bytes, int w, int h, png_bytep line,
               const std::function<void(int, const uint8_t*)>& row) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, &PngWarning);
    if (!png) return Rows::Failed;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return Rows::Failed;
    }
    // Changed between setjmp and a possible longjmp: without volatile its value after the jump
    // would be indeterminate.
    volatile int started = 0;
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return started ? Rows::Failed : Rows::NotStreamable;
    }
    if (file) png_init_io(png, file);
    else png_set_read_fn(png, bytes, &ReadPngBytes);
    png_read_info(png, info);
    const int type = png_get_color_type(png, info);
    if (png_get_bit_depth(png, info) != 8 || (type != PNG_COLOR_TYPE_RGB && type != PNG_COLOR_TYPE_RGB_ALPHA) ||
        png_get_interlace_type(png, info) != PNG_INTERLACE_NONE || png_get_valid(png, info, PNG_INFO_tRNS) ||
        static_cast<int>(png_get_image_width(png, info)) != w || static_cast<int>(png_get_image_height(png, info)) != h) {
        png_destroy_read_struct(&png, &info, nullptr);
        return Rows::NotStreamable;
    }
    // Adds an opaque alpha byte after each RGB triple, so both accepted types fill w * 4 bytes of
    // `line`. It has to be set before png_read_update_info, which puts the transformation into
    // effect.
    if (type == PNG_COLOR_TYPE_RGB) png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    // From here an error counts as Failed, since the caller may already have seen rows.
    started = 1;
    for (int y = 0; y < h; ++y) {
        png_read_row(png, line, nullptr);
        row(y, line);
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return Rows::Done;
}

}  // namespace

// Leaves a full-size buffer whatever happens, so data() can be indexed without a check: decoded
// pixels if possible, otherwise zeros, which are transparent. After a failed decode the zeros
// count as held pixels, so the source is not tried again until DropPixels empties the buffer.
void Texture2D::EnsurePixels() const {
    if (!m_pixels.empty()) return;
    if (!m_source) {
        m_pixels.assign(static_cast<size_t>(m_width) * m_height * 4, 0);
        return;
    }
    int w = 0, h = 0;
    std::vector<uint8_t> px;
    // Width and height were fixed when the texture was made, so a file since replaced by one of
    // another size is refused.
    if (Decode(Read(m_source->path, m_source->encoded), m_name, px, w, h) && w == m_width && h == m_height) {
        m_pixels = std::move(px);
        g_decodedBytes += m_pixels.size();
        return;
    }
    // w is still 0 when no picture came out of the decode, so this message is kept for a picture
    // of the wrong size.
    if (w != 0) Debug::LogError("Texture2D: " + m_name + " changed size since it was first read");
    m_pixels.assign(static_cast<size_t>(m_width) * m_height * 4, 0);  // drawn as nothing
}

// Streamed rows are not stored: the buffer stays empty, and decodedBytes() does not count them.
void Texture2D::ForEachRow(const std::function<void(int, const uint8_t*)>& row) const {
    if (m_pixels.empty() && m_source) {
        std::vector<uint8_t> line(static_cast<size_t>(m_width) * 4);
        Rows done = Rows::NotStreamable;
        if (m_source->encoded.empty()) {
            if (std::FILE* f = std::fopen(m_source->path.c_str(), "rb")) {
                done = StreamPng(f, nullptr, m_width, m_height, line.data(), row);
                std::fclose(f);
            }
        } else {
            PngBytes bytes{m_source->encoded.data(), m_source->encoded.size(), 0};
            done = StreamPng(nullptr, &bytes, m_width, m_height, line.data(), row);
        }
        if (done == Rows::Done) return;
        // Cut short: the whole decode below says why, and the rows come again from the start.
        if (done == Rows::Failed) Debug::LogError("Texture2D: cannot read " + m_name + " row by row");
    }
    // Reached with pixels already held, or when streaming did not finish. The const data() decodes
    // the whole picture and keeps it.
    const uint8_t* px = data();
    for (int y = 0; y < m_height; ++y) row(y, px + static_cast<size_t>(y) * m_width * 4);
}

uint64_t Texture2D::decodedBytes() { return g_decodedBytes; }

bool Texture2D::DropPixels() {
    if (!m_source) return false;
    // Swapping with an empty vector releases the memory; clear() would keep the capacity.
    std::vector<uint8_t>().swap(m_pixels);
    return true;
}

Color32 Color32::From(const Color& c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

Texture2D::Texture2D(int width, int height, std::string name)
    : m_width(std::max(1, width)), m_height(std::max(1, height)), m_name(std::move(name)), m_id(g_nextTextureId++),
      m_pixels(static_cast<size_t>(m_width) * m_height * 4, 0) {}

// The buffer is left empty on purpose: that is what marks the pixels as not yet decoded.
Texture2D::Texture2D(int width, int height, std::string name, std::shared_ptr<const Source> source)
    : m_width(std::max(1, width)), m_height(std::max(1, height)), m_name(std::move(name)), m_id(g_nextTextureId++),
      m_source(std::move(source)) {}

// A valid PNG header is enough to return a texture. Damage further in shows at the first decode,
// as a logged error and transparent pixels. Files PngSize does not accept are decoded here, since
// their size is not known otherwise.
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
    g_decodedBytes += tex->m_pixels.size();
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
    // The empty path is not used: the size check above guarantees bytes, and Read then takes them
    // from memory.
    if (!Decode(Read({}, source->encoded), name, px, w, h)) return nullptr;
    std::shared_ptr<Texture2D> tex(new Texture2D(w, h, std::move(name), std::move(source)));
    tex->m_pixels = std::move(px);
    g_decodedBytes += tex->m_pixels.size();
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
    // The surface borrows the pixel buffer without copying it, and freeing the surface leaves the
    // buffer alone. Saving only reads it, which is why the const_cast is acceptable.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(data()), m_width, m_height, 32,
                                                        m_width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    if (!ok) Debug::LogError("Texture2D: cannot write " + path);
    return ok;
}

// A point outside reads the nearest edge pixel, so x = -3 gives column 0. SetPixel ignores such
// points instead.
Color32 Texture2D::GetPixel(int x, int y) const {
    x = std::clamp(x, 0, m_width - 1);
    y = std::clamp(y, 0, m_height - 1);
    const uint8_t* p = &data()[(static_cast<size_t>(y) * m_width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

// Writing goes through the mutable data(), so from then on DropPixels refuses this texture. The
// version stays as it is: call Apply() after a batch of writes so that backends refresh their
// copies.
void Texture2D::SetPixel(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
    uint8_t* p = &data()[(static_cast<size_t>(y) * m_width + x) * 4];
    p[0] = c.r; p[1] = c.g; p[2] = c.b; p[3] = c.a;
}

}  // namespace engine
