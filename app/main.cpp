// The spider executable: opens the window and runs the frame loop on the wall clock.
//   spider                          the window (resizable; its aspect is the orientation)
//   spider --offscreen out.png      draws the first frames offscreen and writes a PNG
//   --size WxH                      window or picture size in pixels (default 540x960 / 1080x1920)
//   --frames N                      stop after N frames (window: with --screenshot, saves that frame)
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/PlayerLoop.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlWindow.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

namespace {

using namespace engine;

constexpr Color kClearColor{0.05f, 0.25f, 0.16f, 1};

// What the window shows until the game registers its own scenes: a table of cards from the
// generated art that can be dragged, tapped to turn over and dealt again, a coin counter and a
// button, so the engine can be seen and touched. Keys: P, L, A force portrait, landscape or
// automatic orientation; Escape (the back key) quits.

std::shared_ptr<Sprite> Art(const std::string& path) { return Sprite::Load("art/" + path); }

RectTransform* Node(const std::string& name, Transform* parent, Vector2 pos, Vector2 size) {
    auto* rt = GameObject::Create(name)->AddComponent<RectTransform>();
    rt->SetParent(parent, false);
    rt->set_anchoredPosition(pos);
    rt->set_sizeDelta(size);
    return rt;
}

Image* Picture(const std::string& name, Transform* parent, const std::string& art, Vector2 pos, Vector2 size) {
    auto* img = Node(name, parent, pos, size)->gameObject()->AddComponent<Image>();
    img->set_sprite(Art(art));
    return img;
}

// A card that follows the pointer while dragged, springs back when let go and turns when tapped.
class SampleCard : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler,
                   public IPointerClickHandler {
public:
    GameObject* front = nullptr;
    GameObject* back = nullptr;
    Vector2 home;
    bool dragged = false;

    void OnBeginDrag(PointerEventData&) override {
        dragged = true;
        Tweens::KillTarget(transform());
        transform()->SetAsLastSibling();
    }
    void OnDrag(PointerEventData& e) override {
        auto* rt = static_cast<RectTransform*>(transform());
        const float unitsPerPixel = 1.f / rt->canvas()->scaleFactor();
        rt->set_anchoredPosition(rt->anchoredPosition() + e.delta * unitsPerPixel);
    }
    void OnEndDrag(PointerEventData&) override {
        Tweens::AnchorPos(static_cast<RectTransform*>(transform()), home, 0.25f)->SetEase(Ease::OutBack);
    }
    void OnPointerClick(PointerEventData&) override {
        // The click of a release that ends a drag comes first: it is not a tap.
        if (dragged) { dragged = false; return; }
        Turn(0);
    }
    void Turn(float delay) {
        auto seq = Tweens::NewSequence();
        seq->Insert(delay, Tweens::LocalRotate(transform(), {0, 85, 0}, 0.15f));
        seq->InsertCallback(delay + 0.15f, [this] {
            const bool up = !front->activeSelf();
            front->SetActive(up);
            back->SetActive(!up);
        });
        seq->Insert(delay + 0.15f, Tweens::LocalRotate(transform(), {0, 0, 0}, 0.15f));
    }
};

// Keeps the canvas and the table laid out for the window's current shape.
class SampleTable : public Component {
public:
    Image* background = nullptr;
    std::vector<SampleCard*> cards;
    RectTransform* bar = nullptr;
    RectTransform* button = nullptr;
    RectTransform* help = nullptr;
    int width = 0, height = 0;

    void Update() override {
        if (Input::GetKeyDown(KeyCode::Escape)) Application::Quit();
        if (Input::GetKeyDown(KeyCode::P)) Screen::set_orientation(ScreenOrientation::Portrait);
        if (Input::GetKeyDown(KeyCode::L)) Screen::set_orientation(ScreenOrientation::LandscapeLeft);
        if (Input::GetKeyDown(KeyCode::A)) Screen::set_orientation(ScreenOrientation::AutoRotation);
        if (Screen::width() != width || Screen::height() != height) Layout();
    }

    void Deal() {
        for (size_t i = 0; i < cards.size(); ++i) {
            auto* rt = static_cast<RectTransform*>(cards[i]->transform());
            Tweens::KillTarget(rt);
            rt->set_anchoredPosition({0, -2000});
            Tweens::AnchorPos(rt, cards[i]->home, 0.35f)->SetDelay(0.03f * i)->SetEase(Ease::OutCubic);
        }
    }

private:
    void Layout() {
        width = Screen::width();
        height = Screen::height();
        const bool portrait = height >= width;
        auto* scaler = GetComponent<CanvasScaler>();
        scaler->referenceResolution = portrait ? Vector2{1080, 1920} : Vector2{1920, 1080};
        scaler->matchWidthOrHeight = float(width) / height > scaler->referenceResolution.x / scaler->referenceResolution.y ? 1.f : 0.f;
        GetComponent<Canvas>()->UpdatePlacement();
        background->set_sprite(Art(portrait ? "tables/table_green/Portrait.png" : "tables/table_green/Lanscape.png"));
        const engine::Rect area = static_cast<RectTransform*>(transform())->rect();
        const float cardW = std::min(area.width / 10.8f, 150.f), cardH = cardW * 1.4f, gap = cardW * 0.08f;
        for (size_t i = 0; i < cards.size(); ++i) {
            const int col = static_cast<int>(i % 10), row = static_cast<int>(i / 10);
            auto* rt = static_cast<RectTransform*>(cards[i]->transform());
            rt->set_sizeDelta({cardW, cardH});
            for (auto& child : rt->children()) static_cast<RectTransform*>(child->transform())->set_sizeDelta({cardW, cardH});
            cards[i]->home = {(col - 4.5f) * (cardW + gap), area.height / 2 - 260 - cardH / 2 - row * cardH * 0.28f};
            rt->set_anchoredPosition(cards[i]->home);
        }
        bar->set_anchoredPosition({0, area.height / 2 - 100});
        button->set_anchoredPosition({0, -area.height / 2 + 260});
        help->set_anchoredPosition({0, -area.height / 2 + 90});
    }
};

void BuildSampleScene() {
    auto* root = GameObject::Create("Canvas");
    root->AddComponent<RectTransform>();
    root->AddComponent<CanvasScaler>();
    auto* canvas = root->AddComponent<Canvas>();
    auto* table = root->AddComponent<SampleTable>();
    Transform* c = canvas->transform();
    table->background = Picture("Background", c, "tables/table_green/Portrait.png", {0, 0}, {0, 0});
    table->background->rectTransform()->SetAnchors({0, 0}, {1, 1});

    const char* values[13] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    const char* suits[4] = {"spade", "heart", "club", "diamond"};
    for (int i = 0; i < 30; ++i) {
        RectTransform* card = Node("C_" + std::to_string(i), c, {0, 0}, {100, 140});
        card->gameObject()->AddComponent<Image>()->set_color(Color::clear());  // catches the pointer
        auto* sc = card->gameObject()->AddComponent<SampleCard>();
        const int value = (i * 7) % 13, suit = (i / 10) % 2 == 0 ? (i % 2 ? 1 : 0) : (i % 2 ? 3 : 2);
        const bool red = suit == 1 || suit == 3;
        const std::string theme = i % 20 < 10 ? "classic" : "bold";
        sc->back = Picture("Back", card, "cardbacks/back_blue.png", {0, 0}, {100, 140})->gameObject();
        Image* front = Picture("Front", card, "cardfaces/" + theme + "/bg.png", {0, 0}, {100, 140});
        sc->front = front->gameObject();
        auto piece = [&](const char* name, const std::string& art, Vector2 anchor, Vector2 pos, Vector2 size) {
            Image* img = Picture(name, front->transform(), "cardfaces/" + theme + "/" + art + ".png", pos, size);
            img->rectTransform()->SetAnchors(anchor, anchor);
            img->set_preserveAspect(true);
            img->raycastTarget = false;
        };
        piece("Num", std::string(red ? "num_red_" : "num_black_") + values[value], {0.2f, 0.84f}, {0, 0}, {26, 30});
        piece("SubSuit", std::string("suit_sub_") + suits[suit], {0.2f, 0.64f}, {0, 0}, {18, 18});
        if (value >= 10)
            piece("Main", std::string(red ? "head_red_" : "head_black_") + values[value], {0.55f, 0.4f}, {0, 0}, {70, 90});
        else
            piece("Main", std::string("suit_main_") + suits[suit], {0.55f, 0.4f}, {0, 0}, {56, 56});
        const bool up = i >= 20;
        sc->front->SetActive(up);
        sc->back->SetActive(!up);
        table->cards.push_back(sc);
    }

    table->bar = Node("TopBar", c, {0, 860}, {520, 96});
    auto* coins = Node("Coins", table->bar, {0, 0}, {520, 96})->gameObject()->AddComponent<InlineText>();
    coins->SetPicture("coin", Art("ui/icon_coin.png"));
    coins->set_fontSize(60);
    coins->set_fontStyle(FontStyle::Bold);
    coins->set_alignment(TextAnchor::MiddleCenter);
    coins->set_text("#coin# 1,250");
    coins->raycastTarget = false;

    Image* btn = Picture("Deal", c, "ui/button_orange.png", {0, -700}, {440, 150});
    btn->set_type(Image::Type::Sliced);
    table->button = btn->rectTransform();
    auto* button = btn->gameObject()->AddComponent<Button>();
    auto* label = Node("Label", table->button, {0, 6}, {440, 150})->gameObject()->AddComponent<Text>();
    label->set_text("Deal again");
    label->set_fontSize(56);
    label->set_fontStyle(FontStyle::Bold);
    label->set_alignment(TextAnchor::MiddleCenter);
    label->raycastTarget = false;
    button->onClick.Add([table] { table->Deal(); });
    SkeletonAnimation::FingerSprites fs{Art("ui/finger_hand.png"), Art("ui/finger_index.png"), Art("ui/finger_ring.png")};
    SkeletonAnimation* finger = SkeletonAnimation::CreatePointingFinger(table->button, fs);
    static_cast<RectTransform*>(finger->transform())->set_anchoredPosition({190, -40});
    finger->SetAnimation(0, "finger_an", true);

    table->help = Node("Help", c, {0, -850}, {1000, 60});
    auto* help = table->help->gameObject()->AddComponent<Text>();
    help->set_text("Drag or tap a card  \u00b7  P portrait  \u00b7  L landscape  \u00b7  A auto  \u00b7  Esc quit");
    help->set_fontSize(30);
    help->set_color({1, 1, 1, 0.75f});
    help->set_alignment(TextAnchor::MiddleCenter);
    help->raycastTarget = false;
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
