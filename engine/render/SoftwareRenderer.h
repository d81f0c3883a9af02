#pragma once
// Draws into memory: the offscreen backend of tests, reviews and headless runs. Triangles are
// filled with bilinear texture sampling and straight-alpha blending.
#include <array>
#include <cstdint>
#include <map>
#include <unordered_map>
#include <utility>
#include <memory>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class SoftwareRenderer : public Renderer {
public:
    SoftwareRenderer(int width, int height);

    int width() const override { return m_target->width(); }
    int height() const override { return m_target->height(); }
    void Resize(int width, int height);
    void Clear(const Color& c) override;
    void Draw(const DrawList& list) override;
    bool KeepsPicture() const override { return true; }
    void DrawArea(const DrawList& list, const Color& clear, const Rect& area) override;
    std::shared_ptr<Texture2D> ReadPixels() override { Flush(); return m_target; }

    Color32 GetPixel(int x, int y) const { Flush(); return m_target->GetPixel(x, y); }
    // Bytes of picture pixels this renderer draws from (its copies, and pictures it reads in place).
    size_t pictureBytes() const;
    bool SavePNG(const std::string& path) const { Flush(); return m_target->SavePNG(path); }

private:
    // Texels in from the left and right (x) and from the top and bottom (y) past which all is
    // opaque; x < 0: no such middle.
    struct Middle {
        int x = -1, y = -1;
    };
    // Textures with their colours premultiplied by alpha, kept while their source lives, one per
    // level a quad draws from: level L is the picture halved L times, the smallest no smaller than
    // the quad shows it, so a picture drawn at half size holds a quarter of its pixels. An opaque
    // picture at level 0 is its own premultiplied form: `px` points at its pixels and no copy is kept.
    struct Premultiplied {
        std::weak_ptr<Texture2D> source;
        uint64_t id = 0;
        uint32_t version = 0;
        int level = 0;
        int w = 0, h = 0;
        bool opaque = true;
        bool direct = false;  // `px` is the texture's own pixels
        const uint8_t* px = nullptr;
        std::vector<uint8_t> copy;
        uint64_t frame = 0;  // the last whole frame that drew from it
        uint64_t made = 0;   // the frame it was made for
        // Up to two opaque middles, found when first asked for (rounded corners: one wide, one tall).
        mutable bool middlesKnown = false;
        mutable std::array<Middle, 2> middles{};
    };
    // Pixels [x0, x1) x [y0, y1) that the upright quad starting at vertex `quad` paints opaque: what
    // quads before it would put there is never seen.
    struct Cover {
        uint32_t quad;
        int x0, y0, x1, y1;
    };
    // A texture sampled at the size one quad is drawn at (premultiplied, times the quad's colour),
    // named by the texel coordinates its columns and rows sample; dropped after a frame unused.
    struct Scaled {
        uint64_t texture = 0;
        uint32_t version = 0;
        int level = 0;
        std::array<uint32_t, 4> k{};
        std::vector<int> cols, rows;  // 24.8 texel coordinates of each column and row
        int w = 0;
        std::vector<uint8_t> px;
        std::vector<std::pair<int, int>> opaque;  // per row, its longest run of opaque pixels
        uint64_t frame = 0;
        uint64_t area = 0;  // the last area draw that drew from a copy no whole frame has
    };
    void Fill(const Color32& k, int x0, int y0, int x1, int y1);
    // Clears now what Clear left to the next draw (the picture is read first).
    void Flush() const;
    // Whether the list's first triangles fill the area with opaque pixels, so clearing it first
    // would change nothing.
    bool CoversOpaque(const DrawList& list, int x0, int y0, int x1, int y1);
    const Premultiplied& Prepare(const std::shared_ptr<Texture2D>& t, int level);
    static const std::array<Middle, 2>& Middles(const Premultiplied& p);
    // The covers of the list's quads inside `clip`, in drawing order.
    void FindCovers(const DrawList& list, const Rect& clip);
    // The level a triangle of `t` draws from: the most halvings that keep as many texels as it
    // covers pixels, both ways. A property of the triangle alone, so every frame picks the same.
    static int LevelFor(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c, const Texture2D& t);
    const Scaled* ScaledCopy(const Premultiplied& tex, float u0, float ux, float v0, float vy, int x0, int x1, int y0, int y1,
                             const uint32_t* k);
    // `full` is the clip a whole frame would draw the triangle with (DrawArea cuts `clip` smaller):
    // pictures copied texel by texel take their texels from where that frame's rows start.
    // `rect`, when given, is the upright rectangle in 1/16 pixels (left, top, right, bottom) that the
    // triangle and its twin fill together in one colour: its rows are drawn whole in one pass.
    void Triangle(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c, const Premultiplied& tex, const Rect& clip,
                  const Rect& full, const std::array<int64_t, 4>* rect = nullptr);
    // Draws the triangles of vertices [first, first + count) of one command.
    void DrawTriangles(const DrawList& list, uint32_t first, uint32_t count, const std::shared_ptr<Texture2D>& t, const Rect& clip,
                       const Rect& full);
    std::shared_ptr<Texture2D> m_target;
    std::map<std::pair<uint64_t, int>, Premultiplied> m_textures;
    std::unordered_multimap<uint64_t, Scaled> m_scaled;
    std::vector<Cover> m_covers;
    uint32_t m_quad = 0;  // the first vertex of the quad the triangle drawn belongs to
    uint64_t m_frame = 0;
    Color32 m_clear;
    mutable bool m_clearPending = false;
    // Drawing an area: a quad draws from the copy a whole frame would use, cut to the area. Found
    // ones keep their frame, and one made there is for that draw only, so the copies kept stay
    // those of whole frames.
    bool m_partial = false;
    static constexpr uint64_t kTemporary = ~0ull;
    // Area draws so far. A copy made by one is kept for the next few: a card that stopped under a
    // moving one is drawn again there frame after frame, and sampling it anew each time costs most
    // of such a frame.
    uint64_t m_areas = 0;
    static constexpr uint64_t kAreaKeep = 16;
};

}  // namespace engine
