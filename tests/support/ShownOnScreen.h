#pragma once
// What of given elements a software-drawn screen shows: the pixels inside each one's rectangle that
// change when the elements are switched off. A title off screen, covered, transparent or empty shows
// none, however many pixels the rest of the dialog draws.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace test_support {

struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // y down, x1 and y1 past the end
};

// The element's rectangle on a screen `height` pixels tall, as an overlay canvas lays it out.
inline PixelBox BoxOf(engine::RectTransform* rt, int height) {
    engine::Vector3 c[4];
    rt->GetWorldCorners(c);
    float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
    for (const auto& p : c) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {static_cast<int>(std::floor(minX)), height - static_cast<int>(std::ceil(maxY)),
            static_cast<int>(std::ceil(maxX)), height - static_cast<int>(std::floor(minY))};
}

// For each graphic, the pixels of it the screen shows; -1 where its rectangle is not wholly on the
// screen (a pixel of slack for rounding), 0 for one inactive. The graphics of one call must not
// overlap one another. The screen is drawn as it stands again afterwards.
inline std::vector<int> ShownPixels(engine::SoftwareRenderer& out, const std::vector<engine::Graphic*>& graphics,
                                    const engine::Color& clear = engine::Color::black()) {
    const int w = out.width(), h = out.height();
    std::vector<int> shown(graphics.size(), 0);
    std::vector<PixelBox> boxes(graphics.size());
    std::vector<engine::Graphic*> live;
    for (size_t i = 0; i < graphics.size(); ++i) {
        engine::Graphic* g = graphics[i];
        if (!g || !g->enabled() || !g->gameObject()->activeInHierarchy()) continue;
        boxes[i] = BoxOf(g->rectTransform(), h);
        const PixelBox& b = boxes[i];
        if (b.x0 < -1 || b.y0 < -1 || b.x1 > w + 1 || b.y1 > h + 1 || b.x1 <= b.x0 || b.y1 <= b.y0) {
            shown[i] = -1;
            continue;
        }
        live.push_back(g);
    }
    engine::UISystem::S().Render(out, clear);
    std::vector<std::vector<engine::Color32>> with(graphics.size());
    const auto each = [&](size_t i, auto&& f) {
        const PixelBox& b = boxes[i];
        for (int y = std::max(b.y0, 0); y < std::min(b.y1, h); ++y)
            for (int x = std::max(b.x0, 0); x < std::min(b.x1, w); ++x) f(x, y);
    };
    for (size_t i = 0; i < graphics.size(); ++i)
        if (shown[i] == 0 && graphics[i] && std::count(live.begin(), live.end(), graphics[i]))
            each(i, [&](int x, int y) { with[i].push_back(out.GetPixel(x, y)); });
    for (engine::Graphic* g : live) g->set_enabled(false);
    engine::UISystem::S().Render(out, clear);
    for (size_t i = 0; i < graphics.size(); ++i) {
        if (with[i].empty()) continue;
        size_t k = 0;
        each(i, [&](int x, int y) { shown[i] += !(out.GetPixel(x, y) == with[i][k++]); });
    }
    for (engine::Graphic* g : live) g->set_enabled(true);
    engine::UISystem::S().Render(out, clear);
    return shown;
}

inline int ShownPixels(engine::SoftwareRenderer& out, engine::Graphic* g,
                       const engine::Color& clear = engine::Color::black()) {
    return ShownPixels(out, std::vector<engine::Graphic*>{g}, clear)[0];
}

}  // namespace test_support
