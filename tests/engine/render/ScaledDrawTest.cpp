// Offscreen drawing keeps copies of pictures sampled at the size they are drawn at. A frame drawn
// from those copies must match, pixel for pixel, the same frame drawn by a renderer that has none,
// whatever moved, grew or changed colour since the copies were made.
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UiTestSupport.h"

using namespace engine;
using enginetest::UiTest;

namespace {

// A picture with hard and soft edges: a gradient, a transparent border, half-transparent texels.
std::shared_ptr<Texture2D> Picture() {
    auto t = std::make_shared<Texture2D>(16, 12, "picture");
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 16; ++x) {
            const bool border = x == 0 || y == 0 || x == 15 || y == 11;
            const uint8_t a = border ? 0 : (x + y) % 3 == 0 ? 128 : 255;
            t->SetPixel(x, y, {static_cast<uint8_t>(x * 16), static_cast<uint8_t>(y * 20), 200, a});
        }
    t->Apply();
    return t;
}

class ScaledDrawTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Screen::SetSize(216, 384);
        Canvas* c = enginetest::NewCanvas("Canvas");
        auto sprite = Sprite::Create(Picture());
        for (int i = 0; i < 3; ++i) {
            RectTransform* rt = enginetest::NewRect("pic", c->transform());
            rt->set_sizeDelta({300.f + 70 * i, 230.f + 40 * i});
            rt->set_anchoredPosition({-300.f + 310 * i, 100.f * i});
            images[i] = rt->gameObject()->AddComponent<Image>();
            images[i]->set_sprite(sprite);
        }
        images[2]->set_color({1, 0.5f, 0.25f, 0.8f});
    }
    // The warm renderer's frame against a cold one's.
    void ExpectSameAsFresh(const char* what) {
        UISystem::S().Render(warm, Color::black());
        SoftwareRenderer cold(216, 384);
        UISystem::S().Render(cold, Color::black());
        int differ = 0;
        for (int y = 0; y < 384; ++y)
            for (int x = 0; x < 216; ++x) differ += !(warm.GetPixel(x, y) == cold.GetPixel(x, y));
        EXPECT_EQ(differ, 0) << what;
    }
    SoftwareRenderer warm{216, 384};
    Image* images[3] = {};
};

TEST_F(ScaledDrawTest, KeptCopiesDrawWhatAFreshRendererDraws) {
    ExpectSameAsFresh("first frame");
    ExpectSameAsFresh("the same frame again");
    images[0]->rectTransform()->set_anchoredPosition({-287.3f, 13.7f});
    ExpectSameAsFresh("moved by a fraction of a pixel");
    images[1]->rectTransform()->set_sizeDelta({512, 377});
    ExpectSameAsFresh("grown");
    images[2]->set_color({0.2f, 1, 1, 0.5f});
    ExpectSameAsFresh("another colour");
    images[1]->sprite()->texture()->SetPixel(5, 5, {255, 0, 0, 255});
    images[1]->sprite()->texture()->Apply();
    ExpectSameAsFresh("the picture's pixels changed");
}

}  // namespace
