// The spider executable: opens the window and runs the frame loop on the wall clock.
//   spider                          the window (resizable; its aspect is the orientation)
//   spider --offscreen out.png      draws the first frames offscreen and writes a PNG
//   --size WxH                      window or picture size in pixels (default 540x960 / 1080x1920)
//   --frames N                      stop after N frames (window: with --screenshot, saves that frame)
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/PlayerLoop.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlWindow.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

namespace {

using namespace engine;

constexpr Color kClearColor{0.05f, 0.25f, 0.16f, 1};

// What the window shows until the game registers its own scenes: a table with a few cards from
// the generated art, a button and a coin counter, so the engine can be seen and touched.

RectTransform* Rect(const char* name, Transform* parent, Vector2 pos, Vector2 size) {
    auto* go = GameObject::Create(name);
    auto* rt = go->AddComponent<RectTransform>();
    rt->SetParent(parent, false);
    rt->set_anchoredPosition(pos);
    rt->set_sizeDelta(size);
    return rt;
}

void BuildSampleScene() {
    auto* root = GameObject::Create("Canvas");
    root->AddComponent<RectTransform>();
    auto* scaler = root->AddComponent<CanvasScaler>();
    scaler->referenceResolution = {1080, 1920};
    auto* canvas = root->AddComponent<Canvas>();
    auto* bg = Rect("Background", canvas->transform(), {0, 0}, {0, 0});
    bg->SetAnchors({0, 0}, {1, 1});
    bg->gameObject()->AddComponent<Image>()->set_color({0.07f, 0.36f, 0.22f, 1});
    auto* title = Rect("Title", canvas->transform(), {0, 700}, {900, 160});
    auto* t = title->gameObject()->AddComponent<Text>();
    t->set_text("Spider Solitaire");
    t->set_fontSize(90);
    t->set_alignment(TextAnchor::MiddleCenter);
    auto* btn = Rect("Button", canvas->transform(), {0, -600}, {480, 140});
    btn->gameObject()->AddComponent<Image>()->set_color({0.95f, 0.7f, 0.2f, 1});
    auto* b = btn->gameObject()->AddComponent<Button>();
    auto* label = Rect("Label", btn, {0, 0}, {480, 140});
    auto* lt = label->gameObject()->AddComponent<Text>();
    lt->set_text("New Game");
    lt->set_fontSize(60);
    lt->set_alignment(TextAnchor::MiddleCenter);
    b->onClick.Add([t] { t->set_text(t->text() == "Spider Solitaire" ? "Clicked!" : "Spider Solitaire"); });
}


struct Options {
    std::string offscreen, screenshot;
    int width = 0, height = 0;
    int frames = -1;
};

Options Parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool more = i + 1 < argc;
        if (a == "--offscreen" && more) o.offscreen = argv[++i];
        else if (a == "--screenshot" && more) o.screenshot = argv[++i];
        else if (a == "--frames" && more) o.frames = std::atoi(argv[++i]);
        else if (a == "--size" && more) std::sscanf(argv[++i], "%dx%d", &o.width, &o.height);
    }
    return o;
}

int RunOffscreen(const Options& o) {
    const int w = o.width > 0 ? o.width : 1080, h = o.height > 0 ? o.height : 1920;
    engine::Screen::SetSize(w, h);
    BuildSampleScene();
    engine::SoftwareRenderer out(w, h);
    const int frames = o.frames > 0 ? o.frames : 30;
    for (int i = 0; i < frames; ++i) engine::PlayerLoop::Tick(1.0 / 60);
    engine::UISystem::S().Render(out, kClearColor);
    if (!out.SavePNG(o.offscreen)) return 1;
    std::printf("spider: wrote %s (%dx%d)\n", o.offscreen.c_str(), w, h);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const Options o = Parse(argc, argv);
    if (!o.offscreen.empty()) return RunOffscreen(o);

    engine::SdlWindow window;
    if (!window.Open("Spider Solitaire", o.width > 0 ? o.width : 540, o.height > 0 ? o.height : 960)) {
        std::fprintf(stderr, "spider: no display available; try --offscreen out.png\n");
        return 2;
    }
    BuildSampleScene();

    using clock = std::chrono::steady_clock;
    auto last = clock::now();
    int frame = 0;
    while (engine::Application::isPlaying()) {
        const auto frameStart = clock::now();
        if (!window.PumpEvents()) engine::Application::Quit();
        const auto now = clock::now();
        engine::PlayerLoop::Tick(std::chrono::duration<double>(now - last).count());
        last = now;
        engine::UISystem::S().Render(window, kClearColor);
        ++frame;
        if (frame == o.frames) {
            if (!o.screenshot.empty()) window.ReadPixels()->SavePNG(o.screenshot);
            engine::Application::Quit();
        }
        window.Present();
        // Without vsync, keep to the target frame rate instead of spinning.
        const auto budget = std::chrono::duration<double>(1.0 / engine::Application::targetFrameRate);
        const auto spent = clock::now() - frameStart;
        if (spent < budget) std::this_thread::sleep_for(budget - spent);
    }
    return 0;
}
