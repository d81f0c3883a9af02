/*
 * Turns a tagged string into positioned textures and pictures in three stages. Parser splits the
 * string into styled pieces, LayoutText measures them and packs them into lines, and then, if
 * asked to render, it places each line and makes one texture per run of equal style. Measuring and
 * placing are done in whole-font pixel sizes, and results are divided by pixelScale at the end.
 * The piece flags set by the parser alone decide where a line may break.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <cctype>
#include <cstdlib>
#include <map>

namespace engine {

namespace {

// The effect of the tags open at one point in the text. Bold and italic add to the text's base
// font style and cannot take it away.
struct Style {
    float size = 14;
    bool colorSet = false;
    Color color;
    bool bold = false, italic = false;
    FontStyle fontStyle(FontStyle base) const {
        const bool b = bold || base == FontStyle::Bold || base == FontStyle::BoldAndItalic;
        const bool i = italic || base == FontStyle::Italic || base == FontStyle::BoldAndItalic;
        return b && i ? FontStyle::BoldAndItalic : b ? FontStyle::Bold : i ? FontStyle::Italic : FontStyle::Normal;
    }
    // Decides which neighbouring pieces share a texture. The colour is compared only when set,
    // because otherwise its value has no effect on the drawing.
    bool operator==(const Style& o) const {
        return size == o.size && colorSet == o.colorSet && (!colorSet || color == o.color) && bold == o.bold && italic == o.italic;
    }
};

// The smallest unit of layout: part of a word, one space, one picture or one line break. A piece
// without breakBefore sticks to the one before it, unless that is a space or a line break.
struct Piece {
    std::string text;  // empty for a picture or a line break
    Style style;
    std::shared_ptr<Sprite> picture;
    bool lineBreak = false;
    bool space = false;
    bool breakBefore = false;
    float width = 0;  // pixels
};

// Accepts '#' with six or eight hex digits; six mean full alpha. "#FF8000" gives 1, 0.502, 0 and
// 1. The output is written only on success.
bool ParseHexColor(const std::string& v, Color& out) {
    if (v.size() != 7 && v.size() != 9) return false;
    if (v[0] != '#') return false;
    for (size_t i = 1; i < v.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(v[i]))) return false;
    auto byte = [&](size_t i) { return std::strtol(v.substr(i, 2).c_str(), nullptr, 16) / 255.f; };
    out = {byte(1), byte(3), byte(5), v.size() == 9 ? byte(7) : 1.f};
    return true;
}

bool ParseColor(const std::string& v, Color& out) {
    static const std::map<std::string, Color> named{
        {"red", {1, 0, 0}},        {"green", {0, 0.5f, 0}}, {"blue", {0, 0, 1}},       {"white", {1, 1, 1}},
        {"black", {0, 0, 0}},      {"yellow", {1, 0.92f, 0.016f}}, {"orange", {1, 0.65f, 0}}, {"grey", {0.5f, 0.5f, 0.5f}},
        {"gray", {0.5f, 0.5f, 0.5f}}, {"lime", {0, 1, 0}},  {"cyan", {0, 1, 1}},       {"magenta", {1, 0, 1}},
        {"purple", {0.5f, 0, 0.5f}}, {"brown", {0.65f, 0.16f, 0.16f}}};
    std::string s = v;
    // Quoted values lose their first and last characters, so 'red' is looked up as red.
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'')) s = s.substr(1, s.size() - 2);
    if (ParseHexColor(s, out)) return true;
    auto it = named.find(s);
    if (it == named.end()) return false;
    out = it->second;
    return true;
}

// Length in bytes of the UTF-8 sequence starting with c.
size_t Utf8Len(unsigned char c) { return c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1; }

// The caller must keep i + len within the string. Each continuation byte adds six bits: E3 81 82
// gives 0x3000 + 0x40 + 0x02 = 0x3042.
uint32_t Utf8Decode(const std::string& s, size_t i, size_t len) {
    const auto b = [&](size_t k) { return static_cast<unsigned char>(s[i + k]); };
    if (len == 1) return b(0);
    if (len == 2) return ((b(0) & 0x1f) << 6) | (b(1) & 0x3f);
    if (len == 3) return ((b(0) & 0x0f) << 12) | ((b(1) & 0x3f) << 6) | (b(2) & 0x3f);
    return ((b(0) & 0x07) << 18) | ((b(1) & 0x3f) << 12) | ((b(2) & 0x3f) << 6) | (b(3) & 0x3f);
}

// Scripts written without spaces may break between any two characters.
bool IsCjk(uint32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0x20000 && cp <= 0x2FFFF);
}

// Marks a line may not start with: closing brackets and the stops and small kana of CJK text.
bool IsNoBreakBefore(uint32_t cp) {
    // Looked up only for characters that IsCjk accepts, since other text has no break between its
    // letters anyway.
    static constexpr uint32_t kMarks[] = {0x3001, 0x3002, 0xFF0C, 0xFF0E, 0xFF01, 0xFF1F, 0xFF1A, 0xFF1B, 0xFF09, 0x300D,
                                          0x300F, 0x3011, 0x3009, 0x300B, 0x30FC, 0x3063, 0x30C3, 0x3083, 0x3085, 0x3087,
                                          0x30E3, 0x30E5, 0x30E7, 0x3041, 0x3043, 0x3045, 0x3047, 0x3049, 0x30A1, 0x30A3,
                                          0x30A5, 0x30A7, 0x30A9, 0x30FB, 0xFF5E};
    for (uint32_t m : kMarks)
        if (cp == m) return true;
    return false;
}

// Walks the string once, collecting letters in m_word until a space, tag, picture, line break or
// CJK character ends the piece. The top of m_stack is the current style, and m_breakNext says
// whether the next piece may start a line. Parse moves its result out, so one parser serves one
// string.
class Parser {
public:
    Parser(const TextSettings& s) : m_s(s) { Style st;
        st.size = s.fontSize;
        // The base style stays at the bottom of the stack, so back() can be called at every point
        // of the parse.
        m_stack.push_back(st); }

    std::vector<Piece> Parse(const std::string& t) {
        size_t i = 0;
        while (i < t.size()) {
            const char c = t[i];
            if (c == '\n') { Flush(); Piece p; p.lineBreak = true; m_out.push_back(p); ++i; continue; }
            // A length of 0 means the tag was not recognised; the '<' then falls through and is
            // kept as ordinary text.
            if (c == '<' && m_s.richText) {
                const size_t len = Tag(t, i);
                if (len) { i += len; continue; }
            }
            if (c == '#' && m_s.picture) {
                const size_t len = PictureTag(t, i);
                if (len) { i += len; continue; }
            }
            const size_t len = Utf8Len(static_cast<unsigned char>(c));
            // A sequence cut off by the end of the string is shortened, so that decoding does not
            // read past it.
            const size_t n = std::min(len, t.size() - i);
            const uint32_t cp = Utf8Decode(t, i, n);
            // A tab is laid out as one space. Each space is a piece of its own, so that those at
            // the end of a line can be trimmed.
            if (c == ' ' || c == '\t') {
                Flush();
                Piece p;
                p.text = " ";
                p.space = true;
                p.style = m_stack.back();
                m_out.push_back(p);
                m_breakNext = true;
            } else if (IsCjk(cp)) {
                // Ends any pending word first, so that the CJK character becomes a piece by itself
                // and a break is possible on either side of it.
                Flush();
                // Closing marks stay on the line of the character they close.
                m_breakNext = !IsNoBreakBefore(cp);
                m_word = t.substr(i, n);
                Flush();
                m_breakNext = true;
            } else {
                m_word += t.substr(i, n);
            }
            i += n;
        }
        Flush();
        return std::move(m_out);
    }

private:
    // Must run before the style stack changes, because the collected word takes the style on top
    // now. In "foo<b>bar</b>" the second piece gets no breakBefore, so both halves wrap as one
    // word.
    void Flush() {
        if (m_word.empty()) return;
        Piece p;
        p.text = std::move(m_word);
        p.style = m_stack.back();
        p.breakBefore = m_breakNext || m_out.empty() || m_out.back().lineBreak;
        m_breakNext = false;
        m_out.push_back(std::move(p));
        m_word.clear();
    }

    // Returns the number of bytes the tag takes, or 0 to leave it as text. Opening tags push a
    // changed copy of the current style, so nested tags add up.
    size_t Tag(const std::string& t, size_t i) {
        const size_t close = t.find('>', i);
        // The distance limit keeps a lone '<' from pairing with a '>' much further on.
        if (close == std::string::npos || close - i > 40) return 0;
        const std::string body = t.substr(i + 1, close - i - 1);
        const size_t len = close - i + 1;
        Style st = m_stack.back();
        if (body == "b") { Flush(); st.bold = true; m_stack.push_back(st); return len; }
        if (body == "i") { Flush(); st.italic = true; m_stack.push_back(st); return len; }
        if (body.rfind("color=", 0) == 0) {
            Color col;
            if (!ParseColor(body.substr(6), col)) return 0;
            Flush(); st.colorSet = true; st.color = col; m_stack.push_back(st); return len;
        }
        if (body.rfind("size=", 0) == 0) {
            char* end = nullptr;
            const float v = std::strtof(body.c_str() + 5, &end);
            // The number must fill the rest of the tag: "size=20" is taken, while "size=20px" and
            // "size=0" stay as text.
            if (!end || *end || v <= 0) return 0;
            Flush(); st.size = v; m_stack.push_back(st); return len;
        }
        if (body == "/b" || body == "/i" || body == "/color" || body == "/size") {
            Flush();
            // A closing tag removes the newest style whatever its name, so tags must be closed in
            // reverse order of opening. Surplus closing tags leave the base style in place.
            if (m_stack.size() > 1) m_stack.pop_back();
            return len;
        }
        return 0;
    }

    // Names are 1 to 32 letters, digits or underscores. "#coin#" returns 6; a name without a
    // picture returns 0, and its '#' is then read as text.
    size_t PictureTag(const std::string& t, size_t i) {
        size_t j = i + 1;
        while (j < t.size() && j - i <= 32 && (std::isalnum(static_cast<unsigned char>(t[j])) || t[j] == '_')) ++j;
        if (j >= t.size() || t[j] != '#' || j == i + 1) return 0;
        auto sprite = m_s.picture(t.substr(i + 1, j - i - 1));
        if (!sprite) return 0;
        Piece p;
        p.picture = std::move(sprite);
        p.style = m_stack.back();
        // The word before the picture has to be emitted first to keep the order of the text.
        Flush();
        p.breakBefore = true;
        m_out.push_back(std::move(p));
        m_breakNext = true;
        return j - i + 1;
    }

    const TextSettings& m_s;
    std::vector<Style> m_stack;
    std::vector<Piece> m_out;
    std::string m_word;
    bool m_breakNext = false;
};

// A size of 14 at a scale of 1.5 is 21 pixels. The lower bound of 1 keeps tiny scales from asking
// the font for size 0.
int PixelSize(const Style& st, const TextSettings& s) { return std::max(1, static_cast<int>(std::lround(st.size * s.pixelScale))); }

float PictureHeight(const Piece& p, const TextSettings& s) { return static_cast<float>(PixelSize(p.style, s)); }

// Pictures are as tall as the font size and keep their proportions: a 64 by 32 sprite at 20 pixels
// becomes 40 wide.
float PictureWidth(const Piece& p, const TextSettings& s) {
    const Rect& r = p.picture->rect();
    return r.height > 0 ? PictureHeight(p, s) * r.width / r.height : 0;
}

struct Line {
    std::vector<Piece> pieces;
    float width = 0;
};

// Spaces at a line's end would otherwise count in its width and shift centred or right-aligned
// text.
void TrimTrailingSpaces(Line& l) {
    while (!l.pieces.empty() && l.pieces.back().space) {
        l.width -= l.pieces.back().width;
        l.pieces.pop_back();
    }
}

}  // namespace

// With render false only the size, line count and fit are worked out, which the size searches rely
// on to try many sizes without creating textures.
TextLayoutResult LayoutText(const std::string& text, const TextSettings& s, bool render) {
    TextLayoutResult out;
    Font* font = s.font ? s.font : Font::Default().get();
    auto pieces = Parser(s).Parse(text);
    for (auto& p : pieces) {
        if (p.picture) p.width = PictureWidth(p, s);
        else if (!p.text.empty()) p.width = static_cast<float>(font->Measure(p.text, PixelSize(p.style, s), p.style.fontStyle(s.style)));
    }

    // Break into lines at word boundaries; a word is a piece that may break before it plus the
    // pieces glued to it.
    const float maxW = s.width * s.pixelScale;
    std::vector<Line> lines(1);
    for (size_t i = 0; i < pieces.size();) {
        Piece& p = pieces[i];
        if (p.lineBreak) { TrimTrailingSpaces(lines.back()); lines.emplace_back(); ++i; continue; }
        size_t j = i + 1;
        // Adds up the pieces glued to this one, so that a word with several styles is moved to the
        // next line whole.
        float w = p.width;
        while (j < pieces.size() && !pieces[j].breakBefore && !pieces[j].space && !pieces[j].lineBreak) w += pieces[j++].width;
        Line& line = lines.back();
        if (p.space && line.pieces.empty() && lines.size() > 1 && !pieces[i - 1].lineBreak) { ++i; continue; }
        // With 100 pixels, a line of 70 and a word of 40 make 110, so the word wraps. Spaces never
        // cause a wrap, and a word wider than the rectangle stays on an empty line and sticks out.
        if (s.wrap && !p.space && !line.pieces.empty() && line.width + w > maxW + 0.5f) {
            TrimTrailingSpaces(line);
            lines.emplace_back();
        }
        for (size_t k = i; k < j; ++k) {
            // lines.back() is fetched again because emplace_back may have moved the lines and left
            // the reference above dangling.
            lines.back().width += pieces[k].width;
            lines.back().pieces.push_back(std::move(pieces[k]));
        }
        i = j;
    }
    TrimTrailingSpaces(lines.back());

    // Vertical metrics per line.
    struct Metrics { float ascent, descent, skip; };
    std::vector<Metrics> metrics;
    Style base;
    base.size = s.fontSize;
    for (auto& l : lines) {
        Metrics m{0, 0, 0};
        bool any = false;
        for (auto& p : l.pieces) {
            const int px = PixelSize(p.style, s);
            const FontStyle fs = p.style.fontStyle(s.style);
            const float a = static_cast<float>(font->Ascent(px, fs)), d = static_cast<float>(font->Descent(px, fs));
            // The largest piece sets the line's height. Descents are negative below the baseline,
            // hence the minimum.
            m.ascent = std::max(m.ascent, a);
            m.descent = std::min(m.descent, d);
            m.skip = std::max(m.skip, static_cast<float>(font->LineSkip(px, fs)));
            any = true;
        }
        // A blank line has no pieces to measure and takes the height of the base font.
        if (!any) {
            const int px = PixelSize(base, s);
            m = {static_cast<float>(font->Ascent(px, s.style)), static_cast<float>(font->Descent(px, s.style)),
                 static_cast<float>(font->LineSkip(px, s.style))};
        }
        metrics.push_back(m);
    }

    const float maxH = s.height * s.pixelScale;
    float total = 0, widest = 0;
    size_t shown = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        // The last line counts its glyph height, the others their skip: three lines with skip 18
        // and glyph height 16 make 18 + 18 + 16 = 52, the same reckoning as in
        // Text::TemplateLines.
        const float h = i + 1 == lines.size() ? metrics[i].ascent - metrics[i].descent : metrics[i].skip * s.lineSpacing;
        // The first line is kept however low the rectangle is. Later ones are tested by glyph
        // height, so spacing below the last line does not push it out.
        if (s.truncate && i > 0 && total + (metrics[i].ascent - metrics[i].descent) > maxH + 0.5f) {
            out.fits = false;
            out.truncated = true;
            break;
        }
        total += h;
        widest = std::max(widest, lines[i].width);
        ++shown;
    }
    // Excess width matters only when wrapping; without it, the text is allowed to run past the
    // sides.
    if (s.wrap && widest > maxW + 0.5f) out.fits = false;
    if (total > maxH + 0.5f) out.fits = false;
    out.width = widest / s.pixelScale;
    out.height = total / s.pixelScale;
    out.lines = static_cast<int>(shown);
    if (!render) return out;

    const float ax = AnchorX(s.alignment), ay = AnchorY(s.alignment);
    // For a height of 100 and a total of 52, middle alignment starts at 24 and lower at 48. Text
    // taller than its rectangle gives a negative start and rises above the top.
    float top = (maxH - total) * ay;
    for (size_t i = 0; i < shown; ++i) {
        const Line& l = lines[i];
        // Pieces of different sizes share this baseline, so small and large words stand on the
        // same line.
        const float baseline = top + metrics[i].ascent;
        float x = (maxW - l.width) * ax;
        for (size_t k = 0; k < l.pieces.size();) {
            const Piece& p = l.pieces[k];
            if (p.picture) {
                const float h = PictureHeight(p, s), w = p.width;
                const int px = PixelSize(p.style, s);
                const FontStyle fs = p.style.fontStyle(s.style);
                // Centres the picture on the glyphs: with the baseline at 30, an ascent of 12 and
                // a descent of -4, the middle is 26.
                const float mid = baseline - (font->Ascent(px, fs) + font->Descent(px, fs)) / 2.f;
                out.pictures.push_back({p.picture, Rect(x, mid - h / 2, w, h)});
                x += w;
                ++k;
                continue;
            }
            // One texture for the glued run of pieces in the same style.
            std::string run;
            float w = 0;
            size_t j = k;
            // Spaces are joined too, so several words of one style become a single texture.
            while (j < l.pieces.size() && !l.pieces[j].picture && l.pieces[j].style == p.style) {
                run += l.pieces[j].text;
                w += l.pieces[j].width;
                ++j;
            }
            const int px = PixelSize(p.style, s);
            const FontStyle fs = p.style.fontStyle(s.style);
            TextLayoutResult::Run r;
            r.texture = font->Render(run, px, fs);
            // The rectangle takes the texture's own size so that glyphs are not stretched, while x
            // advances by the measured widths that line breaking used.
            const float tw = r.texture ? static_cast<float>(r.texture->width()) : w;
            const float th = r.texture ? static_cast<float>(r.texture->height()) : px;
            r.rect = Rect(x, baseline - font->Ascent(px, fs), tw, th);
            r.ownColor = p.style.colorSet;
            r.color = p.style.color;
            // A run without a texture is not drawn but still takes up its measured width.
            if (r.texture) out.runs.push_back(std::move(r));
            x += w;
            k = j;
        }
        top += metrics[i].skip * s.lineSpacing;
    }
    // Back to canvas units.
    const float inv = 1.f / s.pixelScale;
    for (auto& r : out.runs) r.rect = Rect(r.rect.x * inv, r.rect.y * inv, r.rect.width * inv, r.rect.height * inv);
    for (auto& p : out.pictures) p.rect = Rect(p.rect.x * inv, p.rect.y * inv, p.rect.width * inv, p.rect.height * inv);
    return out;
}

}  // namespace engine
