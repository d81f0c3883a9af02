/*
 * Chooses a font size for the text, has LayoutText arrange it, and turns the resulting runs and
 * pictures into mesh rectangles. PopulateMesh drives this and records the size, truncation and
 * scale it used. The cached getters read those records after asking for the mesh, and NeedsRebuild
 * compares the scale with the current one.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
std::map<std::string, std::shared_ptr<Sprite>>& Pictures() {
    static std::map<std::string, std::shared_ptr<Sprite>> p;
    return p;
}
}  // namespace

Text::Text() : m_font(Font::Default()) {}

void Text::set_text(const std::string& t) {
    if (t == m_text) return;
    m_text = t;
    Changed();
}

float Text::PixelScale() const {
    // Without a canvas, or with a scale that is not positive, 1 is used, because the layout
    // divides by this number.
    Canvas* c = canvas();
    const float sf = c ? c->scaleFactor() : 1.f;
    return sf > 0 ? sf : 1.f;
}

TextSettings Text::Settings(const Rect& r, float size, float pixelScale) const {
    TextSettings s;
    s.font = m_font.get();
    s.fontSize = size;
    s.style = m_fontStyle;
    s.alignment = m_alignment;
    s.lineSpacing = m_lineSpacing;
    s.richText = m_richText;
    s.wrap = m_hWrap == HorizontalWrapMode::Wrap;
    s.truncate = m_vWrap == VerticalWrapMode::Truncate;
    s.width = r.width;
    s.height = r.height;
    s.pixelScale = pixelScale;
    // The callback holds this text's address, so the settings must not outlive the text. Left
    // unset, it makes the parser treat '#' as an ordinary character.
    if (usesPictures()) s.picture = [this](const std::string& n) { return PictureFor(n); };
    return s;
}

// Tries the largest size first, then searches by halving. If even the minimum does not fit, the
// minimum is returned anyway.
int Text::BestFitSize(const Rect& r, float ps) const {
    int lo = std::max(1, resizeTextMinSize), hi = std::max(lo, m_fontSize);
    if (LayoutText(m_text, Settings(r, static_cast<float>(hi), ps), false).fits) return hi;
    while (lo < hi) {
        // Rounding up keeps the search moving: with lo = 10 and hi = 11, rounding down would give
        // 10 again and never end.
        const int mid = (lo + hi + 1) / 2;
        if (LayoutText(m_text, Settings(r, static_cast<float>(mid), ps), false).fits) lo = mid; else hi = mid - 1;
    }
    return lo;
}

// The first line needs its full glyph height and each further one only a line skip. With h = 52, a
// glyph height of 16 and a skip of 18, that is 1 + floor(36.5 / 18) = 3 lines.
int Text::TemplateLines(const Rect& r, float ps) const {
    Font* font = m_font ? m_font.get() : Font::Default().get();
    const int px = std::max(1, static_cast<int>(std::lround(m_fontSize * ps)));
    const float line = static_cast<float>(font->Ascent(px, m_fontStyle) - font->Descent(px, m_fontStyle));
    const float skip = font->LineSkip(px, m_fontStyle) * m_lineSpacing;
    const float h = r.height * ps;
    if (h < line || skip <= 0) return 1;
    return 1 + static_cast<int>(std::floor((h - line + 0.5f) / skip));
}

// Truncation is off so that the height of the whole text is measured, not just of the lines that
// would be shown. The tolerance of half a pixel is divided by ps because the results are in canvas
// units.
bool Text::FitsAt(const Rect& r, int size, float ps, int lines) const {
    TextSettings s = Settings(r, static_cast<float>(size), ps);
    s.wrap = s.wrap && lines > 1;
    s.truncate = false;
    const TextLayoutResult lay = LayoutText(m_text, s, false);
    // A one-line rectangle lower than the font still takes its line; more lines (or a bigger
    // <size> inside them) must fit its height.
    const bool tallEnough = (lines == 1 && lay.lines == 1) || lay.height <= r.height + 0.5f / ps;
    return lay.width <= r.width + 0.5f / ps && tallEnough;
}

// Same search as BestFitSize, but bounded below by kFitFloor: a font size of 14 is tried first,
// then 7 to 13. The lower bound is returned even if the text does not fit there.
int Text::FitSize(const Rect& r, float ps, int lines) const {
    if (FitsAt(r, m_fontSize, ps, lines)) return m_fontSize;
    int lo = std::max(1, static_cast<int>(std::ceil(m_fontSize * kFitFloor))), hi = m_fontSize - 1;
    // Happens at a font size of 1, where there is nothing smaller to try.
    if (lo > hi) return m_fontSize;
    while (lo < hi) {
        const int mid = (lo + hi + 1) / 2;
        if (FitsAt(r, mid, ps, lines)) lo = mid; else hi = mid - 1;
    }
    return lo;
}

namespace {
bool WiderThan(const TextLayoutResult& lay, float width) {
    for (const auto& run : lay.runs)
        if (run.rect.xMin() < -0.01f || run.rect.xMax() > width) return true;
    return false;
}
}  // namespace

// Catches a canvas scale that changed since PopulateMesh last ran, as the glyph textures were
// rendered for the old pixel size.
bool Text::NeedsRebuild() const { return std::fabs(PixelScale() - m_builtScale) > 1e-4f; }

void Text::PopulateMesh(Mesh& mesh, const Rect& r, Color32 c) {
    const float ps = PixelScale();
    m_builtScale = ps;
    m_drawnWrap = m_hWrap == HorizontalWrapMode::Wrap;
    if (m_bestFit) {
        m_drawnSize = BestFitSize(r, ps);
    } else if (m_drawnWrap && !m_text.empty()) {
        const int lines = TemplateLines(r, ps);
        m_drawnWrap = lines > 1;
        m_drawnSize = FitSize(r, ps, lines);
    } else {
        m_drawnSize = m_fontSize;
    }
    // Cleared before the early return, so a text that becomes empty does not keep reporting the
    // truncation of its previous content.
    m_drawnTruncated = false;
    if (m_text.empty()) return;
    TextSettings settings = Settings(r, static_cast<float>(m_drawnSize), ps);
    // Settings takes wrapping from the text's own mode, but a rectangle with room for one line
    // must be drawn unwrapped, as FitSize measured it.
    settings.wrap = m_drawnWrap;
    TextLayoutResult lay = LayoutText(m_text, settings, true);
    // A line drawn in one piece can come out a little wider than its words measured apart: the
    // fit steps down until the drawn runs are inside too.
    const int floor = std::max(1, static_cast<int>(std::ceil(m_fontSize * kFitFloor)));
    // Each step renders the text again one size smaller, and stops at the floor even if a run
    // still sticks out.
    while (!m_bestFit && m_hWrap == HorizontalWrapMode::Wrap && m_drawnSize > floor && WiderThan(lay, r.width + 0.5f / ps)) {
        settings.fontSize = static_cast<float>(--m_drawnSize);
        lay = LayoutText(m_text, settings, true);
    }
    m_drawnTruncated = lay.truncated;
    // Layout rectangles run from the top-left, y down; the mesh is in local space, y up.
    const float left = r.xMin(), top = r.yMax();
    for (auto& run : lay.runs) {
        Color32 rc = c;
        if (run.ownColor) {
            rc = Color32::From(run.color);
            // A tag's colour replaces the graphic's, but the graphic's alpha still multiplies it,
            // so coloured words fade with the rest.
            rc.a = static_cast<uint8_t>(rc.a * c.a / 255);
        }
        mesh.Use(run.texture);
        // Flipping y swaps the edges: with top = 50, a run from 10 to 26 covers 24 to 40 in the
        // mesh.
        mesh.AddRect(left + run.rect.xMin(), top - run.rect.yMax(), left + run.rect.xMax(), top - run.rect.yMin(), {0, 1}, {1, 0}, rc);
    }
    for (auto& pic : lay.pictures) {
        const Sprite& sp = *pic.sprite;
        mesh.Use(sp.texture());
        // White leaves the picture its own colours; only the graphic's alpha is taken over.
        const Color32 pc{255, 255, 255, c.a};
        mesh.AddRect(left + pic.rect.xMin(), top - pic.rect.yMax(), left + pic.rect.xMax(), top - pic.rect.yMin(),
                     sp.UV(0, sp.rect().height), sp.UV(sp.rect().width, 0), pc);
    }
}

float Text::preferredWidth() {
    // The huge rectangle and the scale of 1 make the result independent of the current rectangle
    // and canvas.
    Rect r{0, 0, 1e6f, 1e6f};
    TextSettings s = Settings(r, static_cast<float>(m_fontSize), 1);
    s.wrap = false;
    s.truncate = false;
    return LayoutText(m_text, s, false).width;
}

float Text::preferredHeight() {
    auto* rt = rectTransform();
    Rect r = rt ? rt->rect() : Rect{};
    r.height = 1e6f;
    TextSettings s = Settings(r, static_cast<float>(m_fontSize), 1);
    s.truncate = false;
    return LayoutText(m_text, s, false).height;
}

int Text::cachedFontSize() {
    // Brings the mesh up to date first, since the recorded size belongs to the last time it was
    // built.
    GetMesh();
    return m_drawnSize;
}

bool Text::cachedTruncated() {
    GetMesh();
    return m_drawnTruncated;
}

void InlineText::RegisterPicture(const std::string& name, std::shared_ptr<Sprite> sprite) { Pictures()[name] = std::move(sprite); }
void InlineText::ClearPictures() { Pictures().clear(); }

void InlineText::SetPicture(const std::string& name, std::shared_ptr<Sprite> sprite) {
    m_own[name] = std::move(sprite);
    Changed();
}

std::shared_ptr<Sprite> InlineText::PictureFor(const std::string& name) const {
    // A picture set on this text wins over a registered one of the same name. A null entry counts
    // too: it hides the registered picture and leaves the tag as text.
    if (auto it = m_own.find(name); it != m_own.end()) return it->second;
    auto& all = Pictures();
    auto it = all.find(name);
    return it == all.end() ? nullptr : it->second;
}

}  // namespace engine
