/*
 * Finds the files of a font family and measures or draws text with them. The constructor settles
 * the regular, bold and italic files once; Handle then opens a file at a pixel size and style on
 * first use and keeps it in m_open. Measure, Render and the line metrics go through Handle and
 * fall back to plain values or null when it gives none. Get shares one Font per name for the life
 * of the program, so opened sizes are kept too.
 */
#include "engine/render/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
const char* kDebianFonts = "/usr/share/fonts/truetype/dejavu";

// The attempt is made once: a failure is logged a single time and remembered.
bool EnsureTtf() {
    static bool ok = [] {
        if (TTF_WasInit() || TTF_Init() == 0) return true;
        Debug::LogError(std::string("Font: SDL_ttf cannot start: ") + TTF_GetError());
        return false;
    }();
    return ok;
}

std::string Resolve(const std::string& nameOrPath) {
    fs::path p(nameOrPath);
    if (p.is_absolute()) return fs::exists(p) ? p.string() : std::string();
    std::string file = nameOrPath;
    if (p.extension().empty()) file += ".ttf";
    // The system folder is searched first, so a file of the same name in "fonts" is used only when
    // it is absent there.
    for (const fs::path& dir : {fs::path(kDebianFonts), fs::path(Application::streamingAssetsPath()) / "fonts"})
        if (fs::exists(dir / file)) return (dir / file).string();
    return {};
}

// Puts the suffix before the extension: DejaVuSans.ttf with "-Bold" gives DejaVuSans-Bold.ttf in
// the same folder, or empty when there is no such file.
std::string Variant(const std::string& regular, const char* suffix) {
    if (regular.empty()) return {};
    fs::path p(regular);
    fs::path v = p.parent_path() / (p.stem().string() + suffix + p.extension().string());
    return fs::exists(v) ? v.string() : std::string();
}
}  // namespace

std::shared_ptr<Font> Font::Get(const std::string& nameOrPath) {
    static std::map<std::string, std::shared_ptr<Font>> fonts;
    auto& f = fonts[nameOrPath];
    if (!f) f = std::make_shared<Font>(nameOrPath);
    return f;
}

std::shared_ptr<Font> Font::Default() { return Get("DejaVuSans"); }

Font::Font(std::string name) : m_name(std::move(name)) {
    m_regular = Resolve(m_name);
    if (m_regular.empty()) {
        Debug::LogError("Font: no file for " + m_name + ", using DejaVu Sans");
        // If this fails too, m_regular stays empty and Handle returns null.
        m_regular = Resolve("DejaVuSans");
    }
    m_bold = Variant(m_regular, "-Bold");
    m_italic = Variant(m_regular, "-Oblique");
    if (m_italic.empty()) m_italic = Variant(m_regular, "-Italic");
    m_boldItalic = Variant(m_regular, "-BoldOblique");
    if (m_boldItalic.empty()) m_boldItalic = Variant(m_regular, "-BoldItalic");
}

Font::~Font() {
    // Once SDL_ttf has been shut down its fonts must not be closed any more.
    if (!TTF_WasInit()) return;
    for (auto& [key, f] : m_open) TTF_CloseFont(f);
}

_TTF_Font* Font::Handle(int px, FontStyle style) {
    if (!EnsureTtf() || m_regular.empty()) return nullptr;
    px = std::clamp(px, 1, 512);
    const auto key = std::make_pair(px, static_cast<int>(style));
    if (auto it = m_open.find(key); it != m_open.end()) return it->second;
    const std::string* file = &m_regular;
    int synth = TTF_STYLE_NORMAL;
    // A style file of the family is used as it is; without one the regular file is opened and
    // SDL_ttf makes the style up.
    auto pick = [&](const std::string& f, int fallback) {
        if (!f.empty()) file = &f; else synth = fallback;
    };
    if (style == FontStyle::Bold) pick(m_bold, TTF_STYLE_BOLD);
    if (style == FontStyle::Italic) pick(m_italic, TTF_STYLE_ITALIC);
    if (style == FontStyle::BoldAndItalic) pick(m_boldItalic, TTF_STYLE_BOLD | TTF_STYLE_ITALIC);
    TTF_Font* f = TTF_OpenFont(file->c_str(), px);
    if (!f) {
        Debug::LogError("Font: cannot open " + *file + ": " + TTF_GetError());
        // The null is kept as well, so a bad file is tried and logged once per size and style.
        return m_open[key] = nullptr;
    }
    TTF_SetFontStyle(f, synth);
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    return m_open[key] = f;
}

int Font::Measure(const std::string& text, int px, FontStyle style) {
    TTF_Font* f = Handle(px, style);
    if (!f || text.empty()) return 0;
    int w = 0, h = 0;
    TTF_SizeUTF8(f, text.c_str(), &w, &h);
    return w;
}

int Font::LineSkip(int px, FontStyle style) {
    TTF_Font* f = Handle(px, style);
    return f ? TTF_FontLineSkip(f) : px;
}

int Font::Ascent(int px, FontStyle style) {
    TTF_Font* f = Handle(px, style);
    return f ? TTF_FontAscent(f) : px;
}

int Font::Descent(int px, FontStyle style) {
    TTF_Font* f = Handle(px, style);
    return f ? TTF_FontDescent(f) : 0;
}

std::shared_ptr<Texture2D> Font::Render(const std::string& text, int px, FontStyle style) {
    TTF_Font* f = Handle(px, style);
    if (!f || text.empty()) return nullptr;
    SDL_Surface* s = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!rgba) return nullptr;
    auto tex = std::make_shared<Texture2D>(rgba->w, rgba->h, "text");
    // Copied row by row, because a surface row may be padded: pitch can exceed w * 4, while the
    // texture's rows are packed.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(tex->data() + static_cast<size_t>(y) * rgba->w * 4,
                    static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch, rgba->w * 4);
    SDL_FreeSurface(rgba);
    return tex;
}

}  // namespace engine
