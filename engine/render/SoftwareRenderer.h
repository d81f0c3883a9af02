#pragma once
// Draws into memory: the offscreen backend of tests, reviews and headless runs. Triangles are
// filled with bilinear texture sampling and straight-alpha blending.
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
    std::shared_ptr<Texture2D> ReadPixels() override { return m_target; }

    Color32 GetPixel(int x, int y) const { return m_target->GetPixel(x, y); }
    bool SavePNG(const std::string& path) const { return m_target->SavePNG(path); }

private:
    void Triangle(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c, const Texture2D& tex, const Rect& clip);
    std::shared_ptr<Texture2D> m_target;
};

}  // namespace engine
