#pragma once
// A text in the element's rectangle, drawn with SDL2_ttf. Rich-text tags change colour, size and
// weight; the layout is redone only when the text, its settings, its rectangle or the canvas scale
// change.
#include <map>
#include <memory>
#include <string>

#include "engine/render/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextLayout.h"

namespace engine {

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

class Text : public Graphic {
public:
    Text();

    const std::string& text() const { return m_text; }
    virtual void set_text(const std::string& t);
    const std::shared_ptr<Font>& font() const { return m_font; }
    void set_font(std::shared_ptr<Font> f) { m_font = f ? std::move(f) : Font::Default(); Changed(); }
    int fontSize() const { return m_fontSize; }
    void set_fontSize(int s) { if (s != m_fontSize) { m_fontSize = s; Changed(); } }
    FontStyle fontStyle() const { return m_fontStyle; }
    void set_fontStyle(FontStyle s) { m_fontStyle = s; Changed(); }
    TextAnchor alignment() const { return m_alignment; }
    void set_alignment(TextAnchor a) { m_alignment = a; Changed(); }
    float lineSpacing() const { return m_lineSpacing; }
    void set_lineSpacing(float v) { m_lineSpacing = v; Changed(); }
    bool supportRichText() const { return m_richText; }
    void set_supportRichText(bool v) { m_richText = v; Changed(); }
    HorizontalWrapMode horizontalOverflow() const { return m_hWrap; }
    void set_horizontalOverflow(HorizontalWrapMode m) { m_hWrap = m; Changed(); }
    VerticalWrapMode verticalOverflow() const { return m_vWrap; }
    void set_verticalOverflow(VerticalWrapMode m) { m_vWrap = m; Changed(); }
    // Best fit: the largest size from min to max (fontSize is the max) at which the text fits.
    bool resizeTextForBestFit() const { return m_bestFit; }
    void set_resizeTextForBestFit(bool v) { m_bestFit = v; Changed(); }
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;
    // Without best fit a wrapping text still keeps inside its rectangle: on as many lines as the
    // rectangle holds at fontSize (one line never wraps), shrunk when it must, down to kFitFloor of
    // fontSize. A text that overflows horizontally keeps its size.
    static constexpr float kFitFloor = 0.5f;

    // Size of the text on one line (wrapping off), and its height wrapped at the current width.
    float preferredWidth();
    float preferredHeight();
    // The size actually drawn (best fit may lower it).
    int cachedFontSize();
    // Whether lines were left out of the drawing for want of height.
    bool cachedTruncated();

protected:
    void PopulateMesh(Mesh& mesh, const Rect& r, Color32 c) override;
    bool NeedsRebuild() const override;
    // Picture for an "#name#" tag, or null to leave the tag as text (plain texts have none).
    virtual std::shared_ptr<Sprite> PictureFor(const std::string& name) const { return nullptr; }
    virtual bool usesPictures() const { return false; }
    void Changed() { SetVerticesDirty(); }

private:
    TextSettings Settings(const Rect& r, float fontSize, float pixelScale) const;
    float PixelScale() const;
    int BestFitSize(const Rect& r, float pixelScale) const;
    // Lines the rectangle holds at fontSize; at least one.
    int TemplateLines(const Rect& r, float pixelScale) const;
    bool FitsAt(const Rect& r, int size, float pixelScale, int lines) const;
    int FitSize(const Rect& r, float pixelScale, int lines) const;

    std::string m_text;
    std::shared_ptr<Font> m_font;
    int m_fontSize = 14;
    FontStyle m_fontStyle = FontStyle::Normal;
    TextAnchor m_alignment = TextAnchor::UpperLeft;
    float m_lineSpacing = 1;
    bool m_richText = true;
    HorizontalWrapMode m_hWrap = HorizontalWrapMode::Wrap;
    VerticalWrapMode m_vWrap = VerticalWrapMode::Truncate;
    bool m_bestFit = false;
    bool m_drawnWrap = true;
    int m_drawnSize = 14;
    bool m_drawnTruncated = false;
    float m_builtScale = 0;
};

// A text whose "#name#" tags show pictures: registered for the whole game by name, or set on
// one text. A tag with no picture stays as written.
class InlineText : public Text {
public:
    static void RegisterPicture(const std::string& name, std::shared_ptr<Sprite> sprite);
    static void ClearPictures();
    void SetPicture(const std::string& name, std::shared_ptr<Sprite> sprite);

protected:
    std::shared_ptr<Sprite> PictureFor(const std::string& name) const override;
    bool usesPictures() const override { return true; }

private:
    std::map<std::string, std::shared_ptr<Sprite>> m_own;
};

}  // namespace engine
