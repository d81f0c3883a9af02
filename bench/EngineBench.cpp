// The visual engine under a table's load at 1080 x 1920: 104 card views, 30 texts and 20 images.
//   BM_EngineUpdate        one frame of the loop: tweens, layout, input (a drag in progress)
//   BM_EngineOffscreenDraw building the draw list and filling it in memory
//   BM_EngineWindowFrame   the same frame drawn and shown in an SDL window (needs a display: Xvfb)
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlWindow.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

using namespace engine;

namespace {

// The parent is set before position and size, so both are written on a node already in its place
// in the tree. The caller gets the RectTransform and reaches the object through gameObject().
RectTransform* Node(const std::string& name, Transform* parent, Vector2 pos, Vector2 size) {
    auto* rt = GameObject::Create(name)->AddComponent<RectTransform>();
    rt->SetParent(parent, false);
    rt->set_anchoredPosition(pos);
    rt->set_sizeDelta(size);
    return rt;
}

// Art that fails to load doesn't stop the run: the image stays in the tree without a sprite, so
// the timings then describe a different picture.
Image* Picture(const std::string& name, Transform* parent, const char* art, Vector2 pos, Vector2 size) {
    auto* img = Node(name, parent, pos, size)->gameObject()->AddComponent<Image>();
    if (auto s = Sprite::Load(std::string("art/") + art)) img->set_sprite(s);
    return img;
}

// Ten columns of cards as the table deals them, a tool bar of texts and images, 20 cards moving.
void BuildTable() {
    // Google Benchmark calls each function several times, so what an earlier call built has to go
    // before a second "Canvas" is made.
    PlayerLoop::ResetForTests();
    Screen::SetSize(1080, 1920);
    auto* root = GameObject::Create("Canvas");
    root->AddComponent<RectTransform>();
    root->AddComponent<CanvasScaler>();
    Transform* canvas = root->AddComponent<Canvas>()->transform();
    // The zero size is an offset from the anchors. With these at the parent's corners, the picture
    // fills the canvas.
    auto* bg = Picture("Table", canvas, "tables/table_green/Portrait.png", {0, 0}, {0, 0})->rectTransform();
    bg->SetAnchors({0, 0}, {1, 1});
    for (int i = 0; i < 104; ++i) {
        // Card 57 gets column 7, row 5 and so position (270, 400). Row 10 holds just the last four
        // cards, 100 to 103. Rows are 60 apart and cards 140 high, so neighbours in a column
        // overlap.
        const int col = i % 10, row = i / 10;
        RectTransform* card = Node("C_" + std::to_string(i), canvas, {-486.f + col * 108, 700.f - row * 60}, {100, 140});
        card->gameObject()->AddComponent<Button>();
        // Cards 0 to 49 show their back, one image each; the other 54 show the front with its
        // three child pictures, which are hidden along with it.
        const bool up = row >= 5;
        Picture("Back", card, "cardbacks/back_blue.png", {0, 0}, {100, 140})->gameObject()->SetActive(!up);
        auto* front = Picture("Front", card, "cardfaces/classic/bg.png", {0, 0}, {100, 140});
        front->gameObject()->SetActive(up);
        Picture("Num", front->transform(), "cardfaces/classic/num_7.png", {-30, 45}, {26, 30});
        Picture("Sub", front->transform(), "cardfaces/classic/suit_sub_spade.png", {-30, 20}, {18, 18});
        Picture("Main", front->transform(), "cardfaces/classic/suit_main_spade.png", {8, -20}, {60, 60});
        // A 1000 s leg that loops without end keeps all 20 tweens running however many frames are
        // measured; at 1/60 s a frame, one leg takes 60000 frames.
        if (i < 20) Tweens::AnchorPos(card, {0, -700}, 1000.f)->SetLoops(-1, LoopType::Yoyo);
    }
    for (int i = 0; i < 30; ++i) {
        auto* t = Node("Text" + std::to_string(i), canvas, {-400.f + (i % 6) * 160, -700.f - (i / 6) * 50}, {150, 44})
                      ->gameObject()->AddComponent<Text>();
        t->set_fontSize(30);
        t->set_text("Moves " + std::to_string(i * 7));
    }
    for (int i = 0; i < 20; ++i)
        Picture("Icon" + std::to_string(i), canvas, "ui/icon_coin.png", {-480.f + (i % 10) * 106, -880.f + (i / 10) * 60}, {48, 48});
    // Run here, these one-time costs stay out of the timed loops.
    PlayerLoop::Run(2);  // first frames: Awake, Start, first layouts and text renders
}

void BM_EngineUpdate(benchmark::State& state) {
    BuildTable();
    // Pressed once before the loop, so every move below belongs to a held pointer.
    Input::PointerDown({300, 1100});
    float x = 300;
    for (auto _ : state) {
        // The pointer goes from 300 to 801 in steps of 3, then jumps back to 300, so no two
        // successive frames have it in the same place.
        x = x > 800 ? 300 : x + 3;
        Input::PointerMove({x, 1100});
        PlayerLoop::Tick(1.0 / 60);
    }
    Input::PointerUp({x, 1100});
    PlayerLoop::ResetForTests();
}
BENCHMARK(BM_EngineUpdate)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_EngineOffscreenDraw(benchmark::State& state) {
    BuildTable();
    SoftwareRenderer out(1080, 1920);
    // No tick runs between draws, so the tweens stand still and each iteration draws the same
    // picture.
    for (auto _ : state) UISystem::S().Render(out, Color::black());
    state.counters["graphics"] = static_cast<double>(UISystem::S().lastGraphicCount());
    PlayerLoop::ResetForTests();
}
BENCHMARK(BM_EngineOffscreenDraw)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_EngineWindowFrame(benchmark::State& state) {
    // Without a display the benchmark is reported as skipped, and the others still run.
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no display (run under Xvfb: Xvfb :99 -screen 0 1080x1920x24, DISPLAY=:99)");
        return;
    }
    SdlWindow window;
    if (!window.Open("bench", 1080, 1920, false)) {
        state.SkipWithError("cannot open a window");
        return;
    }
    BuildTable();
    // Has to follow BuildTable, which sets 1080 x 1920; the window may have opened at another
    // size.
    Screen::SetSize(window.width(), window.height());
    for (auto _ : state) {
        // Events are pumped before the tick so that the frame about to be drawn can react to them.
        // Any wait inside Present counts as frame time.
        window.PumpEvents();
        PlayerLoop::Tick(1.0 / 60);
        UISystem::S().Render(window, Color::black());
        window.Present();
    }
    // The result depends on the renderer and the real window size, so both are shown beside it.
    state.SetLabel(window.rendererName() + " " + std::to_string(window.width()) + "x" + std::to_string(window.height()));
    PlayerLoop::ResetForTests();
}
BENCHMARK(BM_EngineWindowFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
