// The window on a display without a GPU, on an X server of the test's own (Xvfb): it draws with the
// offscreen renderer and shows that picture on the window surface. A large picture drawn smaller
// and turned (a table background, a card in flight) comes out right, and no GL driver is loaded.
// Skipped, saying why, only where Xvfb cannot start.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "engine/render/SdlWindow.h"
#include "engine/ui/Image.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UiTestSupport.h"
#include "support/OwnXServer.h"

using namespace engine;

namespace {

// Sets an environment variable for a scope, then puts back what was there.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : m_name(name) {
        if (const char* old = std::getenv(name)) m_old = old;
        if (value) setenv(name, value, 1); else unsetenv(name);
    }
    ~ScopedEnv() {
        if (m_old) setenv(m_name.c_str(), m_old->c_str(), 1); else unsetenv(m_name.c_str());
    }

private:
    std::string m_name;
    std::optional<std::string> m_old;
};

// Whether a GL driver is mapped into this process.
bool GlDriverLoaded() {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
        if (line.find("libGLX") != std::string::npos || line.find("libEGL") != std::string::npos ||
            line.find("_dri.so") != std::string::npos || line.find("libLLVM") != std::string::npos)
            return true;
    return false;
}

// A picture the size of the reference screen: red on the left half, blue on the right.
std::shared_ptr<Texture2D> HalvesPicture() {
    auto t = std::make_shared<Texture2D>(1080, 1920, "halves");
    for (int y = 0; y < t->height(); ++y)
        for (int x = 0; x < t->width(); ++x)
            t->SetPixel(x, y, x < t->width() / 2 ? Color32{255, 0, 0, 255} : Color32{0, 0, 255, 255});
    t->Apply();
    return t;
}

class SoftwareWindowTest : public enginetest::UiTest {
protected:
    // Opens the window with SDL_RENDER_DRIVER as given (null: not set).
    void Open(const char* renderDriver) {
        if (auto why = server.Start()) GTEST_SKIP() << *why;
        ScopedEnv driver("SDL_RENDER_DRIVER", renderDriver);
        glBefore = GlDriverLoaded();
        ASSERT_TRUE(window.Open("software window test", 540, 960, false)) << "no window on the own X server";
    }
    // A picture covering the canvas, and a smaller copy of it turned a quarter over its middle.
    void BuildScene() {
        Canvas* canvas = enginetest::NewCanvas("Canvas");
        canvas->UpdatePlacement();
        const auto sprite = Sprite::Create(HalvesPicture());
        RectTransform* back = enginetest::NewRect("back", canvas->transform());
        back->set_anchorMin({0, 0});
        back->set_anchorMax({1, 1});
        back->set_sizeDelta({0, 0});
        back->gameObject()->AddComponent<Image>()->set_sprite(sprite);
        RectTransform* turned = enginetest::NewRect("turned", canvas->transform());
        turned->set_sizeDelta({400, 400});
        turned->set_localEulerAngles({0, 0, 90});
        turned->gameObject()->AddComponent<Image>()->set_sprite(sprite);
    }
    test_support::OwnXServer server;  // outlives the window, which closes first
    SdlWindow window;
    bool glBefore = false;
};

TEST_F(SoftwareWindowTest, SdlSoftwareDriverDrawsALargePictureSmallerAndTurned) {
    Open("software");
    BuildScene();
    for (int frame = 0; frame < 3; ++frame) {
        window.PumpEvents();
        UISystem::S().Render(window, Color::black());
        window.Present();
    }
    EXPECT_EQ(window.rendererName(), "surface");
    auto pixels = window.ReadPixels();
    ASSERT_EQ(pixels->width(), 540);
    ASSERT_EQ(pixels->height(), 960);
    // The background at half its size: red left, blue right.
    EXPECT_EQ(pixels->GetPixel(20, 20), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(pixels->GetPixel(520, 940), (Color32{0, 0, 255, 255}));
    // The turned copy, 200 pixels square in the middle: its left half is now its top (or bottom),
    // so the pixels above and below the centre differ while the picture's own halves side by side
    // would not.
    const Color32 above = pixels->GetPixel(270, 480 - 60), below = pixels->GetPixel(270, 480 + 60);
    EXPECT_NE(above, below);
    EXPECT_TRUE(above == (Color32{255, 0, 0, 255}) || above == (Color32{0, 0, 255, 255}));
    EXPECT_TRUE(below == (Color32{255, 0, 0, 255}) || below == (Color32{0, 0, 255, 255}));
}

TEST_F(SoftwareWindowTest, WithoutAGpuNoGlDriverIsLoaded) {
    Open(nullptr);
    if (glBefore) GTEST_SKIP() << "a GL driver was loaded before the window opened";
    BuildScene();
    UISystem::S().Render(window, Color::black());
    window.Present();
    EXPECT_EQ(window.rendererName(), "surface");
    EXPECT_FALSE(GlDriverLoaded());
    EXPECT_EQ(window.ReadPixels()->GetPixel(20, 20), (Color32{255, 0, 0, 255}));
}

}  // namespace
