#pragma once
// A TrueType font family through SDL2_ttf, opened lazily at each pixel size and style it is used
// at. Names resolve to a file: an absolute path, a Debian font ("DejaVuSans" in the DejaVu
// folder), or a file under the streaming-assets "fonts" folder.
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/render/Texture2D.h"

struct _TTF_Font;

namespace engine {

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

class Font {
public:
    static std::shared_ptr<Font> Get(const std::string& nameOrPath);
    static std::shared_ptr<Font> Default();  // DejaVu Sans

    explicit Font(std::string name);
    ~Font();
    const std::string& name() const { return m_name; }
    bool valid() const { return !m_regular.empty(); }

    // Width in pixels of a UTF-8 text.
    int Measure(const std::string& text, int pixelSize, FontStyle style);
    int LineSkip(int pixelSize, FontStyle style);
    int Ascent(int pixelSize, FontStyle style);
    int Descent(int pixelSize, FontStyle style);  // negative
    // White glyphs on transparent: tinted by the vertex colour when drawn.
    std::shared_ptr<Texture2D> Render(const std::string& text, int pixelSize, FontStyle style);

private:
    _TTF_Font* Handle(int pixelSize, FontStyle style);
    std::string m_name;
    std::string m_regular, m_bold, m_italic, m_boldItalic;
    std::map<std::pair<int, int>, _TTF_Font*> m_open;
};

}  // namespace engine
