#pragma once
// A floating-point RGBA picture with the few drawing operations the art needs: shapes given as
// signed distance functions (negative inside, in pixels) filled with anti-aliased edges, soft
// shadows, gradients, and text through SDL2_ttf.
#include <functional>
#include <string>
#include <vector>

namespace artgen {

struct RGBA {
    float r = 0, g = 0, b = 0, a = 0;
};

RGBA Hex(unsigned rgb, float a = 1);
RGBA Mix(const RGBA& a, const RGBA& b, float t);
RGBA WithAlpha(RGBA c, float a);

struct P {
    float x, y;
};

// Distance from a point (pixels, y down) to a shape: < 0 inside.
using Sdf = std::function<float(P)>;
// Colour of the fill at a point.
using Shader = std::function<RGBA(P)>;

class Raster {
public:
    Raster(int w, int h);
    int w() const { return m_w; }
    int h() const { return m_h; }

    void Clear(RGBA c);
    // Fills the shape, anti-aliased over one pixel; `grow` widens it (outlines use |d| - width/2).
    void Fill(const Sdf& sdf, const Shader& shade, float grow = 0);
    void Fill(const Sdf& sdf, RGBA c, float grow = 0) { Fill(sdf, [c](P) { return c; }, grow); }
    // A blurred copy of the shape: drop shadows and glows.
    void Shadow(const Sdf& sdf, RGBA c, float blur, float dx = 0, float dy = 0);
    void Stroke(const Sdf& sdf, RGBA c, float width);
    // Text centred in the box (x, y, w, h), scaled down to fit, in a TrueType file.
    void Text(const std::string& utf8, const std::string& fontFile, float x, float y, float w, float h, RGBA c);
    // Pixel-perfect blend of another raster, scaled into the box.
    void Draw(const Raster& src, float x, float y, float w, float h, float alpha = 1);
    // Multiplies in a per-pixel shade (vignettes, grain).
    void Modulate(const std::function<float(int x, int y)>& f);

    RGBA At(int x, int y) const { return m_px[static_cast<size_t>(y) * m_w + x]; }
    bool Save(const std::string& path) const;

private:
    void Blend(int x, int y, RGBA c, float coverage);
    RGBA Sample(float x, float y) const;
    int m_w, m_h;
    std::vector<RGBA> m_px;
};

// ---- distance functions (pixels, y down)
float Circle(P p, P c, float r);
float RoundRect(P p, P c, float hw, float hh, float r);
float Segment(P p, P a, P b, float r);  // capsule
float Union(float a, float b);
float Subtract(float a, float b);
float Intersect(float a, float b);
float Star(P p, P c, float r, int points, float inner);  // inner: ratio of the inner radius

}  // namespace artgen
