// A frame is drawn only when something visible changed since the last one drawn, and every kind of
// visible change gets its frame drawn. On the virtual clock, offscreen.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Coroutine.h"
#include "engine/core/FramePacer.h"
#include "engine/core/SceneManager.h"
#include "engine/core/VisibleState.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UiTestSupport.h"

using namespace engine;
using enginetest::UiTest;

namespace {

// Moves its object a little, once, a few frames after it starts.
class Nudger : public Component {
public:
    void Start() override { StartCoroutine(Nudge()); }
    Routine Nudge() {
        co_await WaitForSeconds{0.05f};
        transform()->set_localPosition(transform()->localPosition() + Vector3{10, 0, 0});
    }
};

// Follows the pointer while dragged, as a card does (the canvas is a tenth of its reference size).
class Dragged : public Component, public IBeginDragHandler, public IDragHandler {
public:
    void OnBeginDrag(PointerEventData&) override {}
    void OnDrag(PointerEventData& e) override {
        auto* rt = static_cast<RectTransform*>(transform());
        rt->set_anchoredPosition(rt->anchoredPosition() + e.delta * 10.f);
    }
};

// A renderer that lost its picture once (a window uncovered).
class LosingRenderer : public SoftwareRenderer {
public:
    using SoftwareRenderer::SoftwareRenderer;
    bool TakeLostFrame() override { const bool l = lost; lost = false; return l; }
    bool lost = false;
};

class FrameChangeTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Screen::SetSize(108, 192);
        canvas = enginetest::NewCanvas("Canvas");
        group = canvas->gameObject()->AddComponent<CanvasGroup>();
        box = Box("box", canvas->transform(), {1, 0, 0, 1});
        RectTransform* row = enginetest::NewRect("row", canvas->transform());
        row->set_sizeDelta({600, 200});
        layout = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
        layout->childForceExpandWidth = false;
        cell = Box("cell", row, {0, 1, 0, 1});
        Box("cell2", row, {0, 0, 1, 1});
        RectTransform* textRt = enginetest::NewRect("text", canvas->transform());
        textRt->set_sizeDelta({600, 100});
        textRt->set_anchoredPosition({0, -500});
        text = textRt->gameObject()->AddComponent<Text>();
        text->set_fontSize(60);
        text->set_text("Moves 0");
        other = enginetest::NewRect("other", canvas->transform());
        other->set_anchoredPosition({0, 600});
        Box("inOther", other, {1, 1, 0, 1});
        Settle();
    }
    Image* Box(const char* name, Transform* parent, Color c) {
        RectTransform* rt = enginetest::NewRect(name, parent);
        rt->set_sizeDelta({200, 200});
        auto* img = rt->gameObject()->AddComponent<Image>();
        img->set_color(c);
        return img;
    }
    // One frame of the window loop: update, then draw if anything changed.
    bool Frame() {
        PlayerLoop::Tick(1.0 / 60);
        return UISystem::S().RenderIfChanged(out, Color::black());
    }
    void Settle() {
        for (int i = 0; i < 5; ++i) Frame();
    }
    // What was drawn, in part or whole, is what a whole draw of the frame gives.
    void ExpectAsAWholeDraw() {
        SoftwareRenderer whole(out.width(), out.height());
        UISystem::S().Render(whole, Color::black());
        const size_t bytes = static_cast<size_t>(out.width()) * out.height() * 4;
        EXPECT_EQ(std::memcmp(out.ReadPixels()->data(), whole.ReadPixels()->data(), bytes), 0) << "the picture differs from a whole draw";
    }
    LosingRenderer out{108, 192};
    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;
    Image* box = nullptr;
    Image* cell = nullptr;
    HorizontalLayoutGroup* layout = nullptr;
    Text* text = nullptr;
    RectTransform* other = nullptr;
};

TEST_F(FrameChangeTest, AQuietFrameIsNotDrawn) {
    const uint64_t drawn = UISystem::S().framesDrawn();
    for (int i = 0; i < 30; ++i) EXPECT_FALSE(Frame()) << "frame " << i;
    EXPECT_EQ(UISystem::S().framesDrawn(), drawn);
}

TEST_F(FrameChangeTest, EachKindOfVisibleChangeDrawsTheNextFrame) {
    auto picture = std::make_shared<Texture2D>(4, 4, "picture");
    struct Case {
        const char* what;
        std::function<void()> change;
        int frames = 1;  // frames that may pass before it shows (a routine's wait)
        std::function<void()> after = {};  // quiets what keeps moving
    };
    ParticleSystem* sparks = nullptr;
    // A frame without a graphic of its own, whose children move only through its rectangle: one
    // stretched over it, one small at its centre, drawn above.
    RectTransform* frame = enginetest::NewRect("frame", canvas->transform());
    frame->set_sizeDelta({300, 300});
    frame->set_anchoredPosition({-350, -750});
    Image* inner = Box("inner", frame, {1, 0, 1, 1});
    inner->rectTransform()->SetAnchors({0, 0}, {1, 1});
    inner->rectTransform()->set_sizeDelta({-100, -100});
    Image* centre = Box("centre", frame, {0, 1, 1, 1});
    centre->rectTransform()->set_sizeDelta({50, 50});
    // A masking panel with its own group, and a nested canvas above it that may take another place
    // in the drawing order.
    Image* panel = Box("panel", canvas->transform(), {1, 1, 1, 1});
    panel->rectTransform()->set_anchoredPosition({350, -750});
    Mask* panelMask = panel->gameObject()->AddComponent<Mask>();
    CanvasGroup* panelGroup = panel->gameObject()->AddComponent<CanvasGroup>();
    RectTransform* nestedRt = enginetest::NewRect("nested", canvas->transform());
    nestedRt->set_anchoredPosition({350, -750});
    Canvas* nested = nestedRt->gameObject()->AddComponent<Canvas>();
    Box("onNested", nestedRt, {1, 0, 0, 1})->rectTransform()->set_sizeDelta({100, 100});
    // Two world-space sprites, one over the other, seen through the main camera.
    auto* cameraGo = GameObject::Create("Main Camera");
    cameraGo->set_tag("MainCamera");
    Camera* camera = cameraGo->AddComponent<Camera>();
    auto sprite = [&](Color32 c) {
        auto tex = std::make_shared<Texture2D>(4, 4, "square");
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) tex->SetPixel(x, y, c);
        tex->Apply();
        auto* go = GameObject::Create("sprite");
        go->transform()->set_position({-0.45f, -0.1f, 0});
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->set_sprite(Sprite::Create(tex));
        return sr;
    };
    SpriteRenderer* lowerSprite = sprite({255, 0, 0, 255});
    sprite({0, 0, 255, 255});
    CanvasScaler* scaler = canvas->GetComponent<CanvasScaler>();
    // A button that can be dragged, where nothing lies over it.
    Image* handle = nullptr;
    Vector2 handleAt;
    const Case cases[] = {
        {"tween", [&] { Tweens::AnchorPos(box->rectTransform(), {50, 0}, 0.03f); }},
        {"particles", [&] {
             sparks = enginetest::NewRect("sparks", canvas->transform())->gameObject()->AddComponent<ParticleSystem>();
             sparks->emissionRateOverTime = 120;
         }, 1, [&] { sparks->gameObject()->SetActive(false); }},
        {"coroutine", [&] { box->gameObject()->AddComponent<Nudger>(); }, 10},
        {"deactivated", [&] { other->gameObject()->SetActive(false); }},
        {"activated", [&] { other->gameObject()->SetActive(true); }},
        {"layout", [&] { layout->spacing = 40; }},
        {"destroyed", [&] { Destroy(cell->gameObject()); }},
        {"reparented", [&] { box->transform()->SetParent(other, false); }},
        {"position", [&] { other->set_localPosition(other->localPosition() + Vector3{0, 20, 0}); }},
        {"rotation", [&] { other->set_localRotation(Quaternion::Euler(0, 0, 30)); }},
        {"scale", [&] { other->set_localScale({2, 2, 1}); }},
        {"colour", [&] { box->set_color({0, 1, 1, 1}); }},
        {"tint", [&] { box->set_tint({0.5f, 0.5f, 0.5f, 1}); }},
        {"group alpha", [&] { group->alpha = 0.5f; }},
        {"group ignores its parents", [&] { panelGroup->ignoreParentGroups = true; }},  // the root group is at half
        {"sprite", [&] { box->set_sprite(Sprite::Create(picture)); }},
        {"picture pixels", [&] { picture->SetPixel(0, 0, {0, 0, 255, 255}); picture->Apply(); }},
        {"image type", [&] { box->set_type(Image::Type::Filled); }},
        {"fill", [&] { box->set_fillAmount(0.5f); }},
        {"text", [&] { text->set_text("Moves 1"); }},
        {"text colour", [&] { text->set_color({1, 1, 0, 1}); }},
        {"mask", [&] { other->gameObject()->AddComponent<Mask>()->showMaskGraphic = true; other->set_sizeDelta({20, 20}); }},
        {"rect size", [&] { box->rectTransform()->set_sizeDelta({300, 100}); }},
        {"canvas order", [&] {
             Canvas* top = enginetest::NewCanvas("top");
             top->sortingOrder = -1;
             Box("under", top->transform(), {1, 1, 1, 1});
             Settle();  // started and drawn: only the order changes below
             top->sortingOrder = 5;
         }},
        {"parent's size", [&] { frame->set_sizeDelta({400, 300}); }},
        {"parent's pivot", [&] { frame->set_pivot({0, 0}); }},
        {"parent's anchors", [&] { frame->SetAnchors({0.4f, 0.5f}, {0.4f, 0.5f}); }},
        {"sibling order", [&] { centre->transform()->SetAsFirstSibling(); }},
        {"graphic disabled", [&] { inner->set_enabled(false); }},
        {"nested canvas sorting", [&] { nested->overrideSorting = true; nested->sortingOrder = -1; }},  // under the panel
        {"mask graphic hidden", [&] { panelMask->showMaskGraphic = false; }},
        {"canvas scaler", [&] { scaler->referenceResolution = {1620, 2880}; }},
        {"camera viewport", [&] { camera->rect = {0, 0, 0.5f, 1}; }},
        {"sprite order", [&] { lowerSprite->sortingOrder = 1; }},
        {"camera zoom", [&] { camera->pixelsPerUnit = 150; }},
        {"screen size alone", [&] { Screen::SetSize(108, 200); }},
        {"screen size", [&] { Screen::SetSize(120, 192); out.Resize(120, 192); }},
        {"lost picture", [&] { out.lost = true; }},
        {"press", [&] {
             handle = Box("handle", canvas->transform(), {1, 1, 1, 1});
             handle->rectTransform()->set_anchoredPosition({350, 750});
             handle->gameObject()->AddComponent<Button>();
             handle->gameObject()->AddComponent<Dragged>();
             Settle();
             const Vector3 at = handle->transform()->position();  // an overlay canvas is in screen pixels
             handleAt = {at.x, at.y};
             Input::PointerDown(handleAt);
         }},
        {"drag", [&] { Input::PointerMove(handleAt + Vector2{6, 0}); }, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Settle();
        ASSERT_FALSE(Frame()) << "not quiet before the change";
        c.change();
        const uint64_t unannounced = UISystem::S().unannouncedChanges();
        bool drawn = false;
        for (int i = 0; i < c.frames && !drawn; ++i) drawn = Frame();
        EXPECT_TRUE(drawn);
        EXPECT_EQ(UISystem::S().unannouncedChanges(), unannounced) << "drawn, but only through the full comparison";
        ExpectAsAWholeDraw();
        if (c.after) c.after();
    }
    Input::PointerUp(handleAt + Vector2{6, 0});
}

// A pointer pressed and moved where nothing follows it draws nothing. A drag draws again only where
// the dragged box was and is (with what lies under and over it there), and a change elsewhere in
// the same frame as a rectangle of its own; each frame as a whole draw gives it.
TEST_F(FrameChangeTest, ADragDrawsOnlyWhereTheDraggedBoxWasAndIs) {
    Input::PointerDown({5, 5});
    EXPECT_FALSE(Frame());
    Input::PointerMove({9, 6});
    EXPECT_FALSE(Frame());
    Input::PointerUp({9, 6});
    EXPECT_FALSE(Frame());

    // A card drawn from a picture at another size, over another such picture it is dragged across.
    auto face = std::make_shared<Texture2D>(16, 12, "face");
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 16; ++x)
            face->SetPixel(x, y, {static_cast<uint8_t>(x * 16), static_cast<uint8_t>(y * 20), 200, static_cast<uint8_t>(x == 0 ? 0 : (x + y) % 3 ? 255 : 128)});
    face->Apply();
    Image* under = Box("under", canvas->transform(), {1, 1, 1, 1});
    under->rectTransform()->set_anchoredPosition({-250, 550});
    under->rectTransform()->set_sizeDelta({230, 170});
    under->set_sprite(Sprite::Create(face));
    Image* card = Box("card", canvas->transform(), {1, 1, 1, 1});
    card->rectTransform()->set_anchoredPosition({-350, 450});
    card->set_sprite(Sprite::Create(face));
    card->gameObject()->AddComponent<Dragged>();
    Settle();
    const Vector3 at = card->transform()->position();
    Vector2 p{at.x, at.y};
    Input::PointerDown(p);
    Frame();
    int drawn = 0;
    for (int i = 0; i < 24; ++i) {
        SCOPED_TRACE(i);
        p = p + Vector2{1.5f, 0.75f};  // sub-pixel steps too
        Input::PointerMove(p);
        if (i == 12) text->set_text("Moves 2");
        if (!Frame()) continue;
        ++drawn;
        const std::vector<Rect>& areas = UISystem::S().drawnAreas();
        ASSERT_EQ(areas.size(), i == 12 ? 2u : 1u) ;
        // The 20-pixel box and where it was 1.5 pixels before, a pixel wider each way and rounded out.
        const Vector2 pointer{p.x, out.height() - p.y};  // the areas' origin is the top-left
        const Rect& moved = areas[0].Contains(pointer) ? areas[0] : areas.back();
        EXPECT_TRUE(moved.Contains(pointer));
        EXPECT_LE(moved.width, 26);
        EXPECT_LE(moved.height, 26);
        ExpectAsAWholeDraw();
    }
    EXPECT_GE(drawn, 22);
    Input::PointerUp(p);
}

// A frame in which only things moved re-places what lies under them: the list is the one a walk
// of every canvas gives, for a parent and its children, a child snapped to whole pixels, a canvas
// that sorts apart, a branch out of sight, a mask's content, and moves mixed with other changes.
TEST_F(FrameChangeTest, OnlyMovesGiveTheListAWalkGives) {
    RectTransform* parent = enginetest::NewRect("parent", canvas->transform());
    Image* child = Box("child", parent, {1, 0, 1, 1});
    Image* snapped = Box("snapped", child->transform(), {0, 1, 1, 1});
    snapped->rectTransform()->set_pixelSnap(true);
    RectTransform* apart = enginetest::NewRect("apart", parent);
    apart->gameObject()->AddComponent<Canvas>()->overrideSorting = true;
    Box("onTop", apart, {1, 1, 1, 1});
    Image* hidden = Box("hidden", parent, {0.5f, 0.5f, 0.5f, 1});
    hidden->gameObject()->SetActive(false);
    Image* masked = Box("masked", canvas->transform(), {0.2f, 0.2f, 0.8f, 1});
    masked->gameObject()->AddComponent<Mask>();
    Image* inMask = Box("inMask", masked->transform(), {0.9f, 0.2f, 0.2f, 1});
    Settle();
    auto list = [] {
        DrawList l;
        UISystem::S().Build(l);
        return l;
    };
    const uint64_t unannounced = UISystem::S().unannouncedChanges();
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        const float d = 7.3f * static_cast<float>(i + 1);
        parent->set_anchoredPosition({d, -d / 2});
        if (i % 2) child->rectTransform()->set_anchoredPosition({d / 3, d});
        if (i % 3 == 0) snapped->transform()->set_localPosition({0.4f * d, 0.7f, 0});
        if (i % 4 == 1) apart->set_anchoredPosition({-d, 0});
        if (i % 4 == 2) hidden->rectTransform()->set_anchoredPosition({d, d});
        if (i % 5 == 3) inMask->rectTransform()->set_anchoredPosition({d, 0});
        if (i == 6) masked->rectTransform()->set_anchoredPosition({0, d});
        if (i == 8) box->set_color({0, 0, 0, 1});
        Frame();
        const DrawList moved = list();
        VisibleState::Changed();  // the next build walks every canvas
        const DrawList walked = list();
        ASSERT_EQ(moved.vertices.size(), walked.vertices.size());
        EXPECT_EQ(std::memcmp(moved.vertices.data(), walked.vertices.data(), moved.vertices.size() * sizeof(DrawVertex)), 0);
        ASSERT_EQ(moved.commands.size(), walked.commands.size());
        for (size_t c = 0; c < moved.commands.size(); ++c) {
            EXPECT_EQ(moved.commands[c].texture, walked.commands[c].texture);
            EXPECT_EQ(moved.commands[c].count, walked.commands[c].count);
            EXPECT_EQ(moved.commands[c].clipped, walked.commands[c].clipped);
        }
        ExpectAsAWholeDraw();
    }
    EXPECT_EQ(UISystem::S().unannouncedChanges(), unannounced);
}

TEST_F(FrameChangeTest, AFrameThatIsNotDrawnLeavesThePictureAsLastDrawn) {
    const Color32 before = out.GetPixel(54, 96);
    EXPECT_FALSE(Frame());
    EXPECT_EQ(out.GetPixel(54, 96), before);
    box->set_color({0, 0, 1, 1});
    EXPECT_TRUE(Frame());
    EXPECT_EQ(out.GetPixel(54, 96), (Color32{0, 0, 255, 255}));
}

TEST_F(FrameChangeTest, ATweenDrawsEveryFrameUntilItEnds) {
    Tweens::AnchorPos(box->rectTransform(), {300, 0}, 0.5f);
    int drawn = 0, frames = 0;
    while (frames < 30) {
        drawn += Frame();
        ++frames;
        ExpectAsAWholeDraw();
    }
    EXPECT_EQ(drawn, frames);
    Settle();
    EXPECT_FALSE(Frame());
}

// A change in one place draws only around it; the pixels are those of a whole draw.
TEST_F(FrameChangeTest, AChangeInOnePlaceIsDrawnAgainOnlyThere) {
    text->set_text("Moves 1");
    ASSERT_TRUE(Frame());
    const Rect area = UISystem::S().drawnArea();
    EXPECT_LT(area.width * area.height, 0.25f * out.width() * out.height());
    EXPECT_GT(area.width * area.height, 0);
    ExpectAsAWholeDraw();
    // A picture drawn a texel per pixel but not quite (a 400-texel row over 399.3 pixels) that the
    // area cuts: its texels follow from where the whole row starts, not from the cut.
    Screen::SetSize(400, 60);
    out.Resize(400, 60);
    Canvas* strip = enginetest::NewCanvas("strip", 0, {400, 60});
    auto tex = std::make_shared<Texture2D>(400, 4, "ramp");
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 400; ++x)
            tex->SetPixel(x, y, {static_cast<uint8_t>(x * 7), static_cast<uint8_t>(x / 2), static_cast<uint8_t>(x * 3), 255});
    tex->Apply();
    Image* ramp = Box("ramp", strip->transform(), {1, 1, 1, 1});
    ramp->set_sprite(Sprite::Create(tex));
    ramp->rectTransform()->set_sizeDelta({399.3f, 40});
    ramp->rectTransform()->set_anchoredPosition({-0.4f, 0});  // the row starts at -0.05: a texel drifts by 300
    Image* dot = Box("dot", strip->transform(), {1, 1, 1, 1});
    dot->rectTransform()->set_sizeDelta({10, 10});
    dot->rectTransform()->set_anchoredPosition({100.25f, 0});
    Settle();
    ExpectAsAWholeDraw();
    dot->set_color({1, 0, 0, 1});
    ASSERT_TRUE(Frame());
    EXPECT_LT(UISystem::S().drawnArea().width, 40);
    ExpectAsAWholeDraw();
}

// What appears, goes, grows or moves in the drawing order is drawn again only where it was and
// is, though the list changed its shape; the pixels are those of a whole draw.
TEST_F(FrameChangeTest, AGraphicThatAppearsOrGoesIsDrawnAgainOnlyWhereItWasAndIs) {
    Image* late = nullptr;
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"deactivated", [&] { other->gameObject()->SetActive(false); }},
        {"activated", [&] { other->gameObject()->SetActive(true); }},
        {"longer text", [&] { text->set_text("Moves 10"); }},
        {"shorter text", [&] { text->set_text("Moves"); }},
        {"created", [&] { late = Box("late", canvas->transform(), {1, 0, 1, 1}); late->rectTransform()->set_anchoredPosition({-300, 300}); }},
        {"drawn last", [&] { box->transform()->SetAsLastSibling(); box->set_color({0, 1, 1, 1}); }},
        {"destroyed", [&] { Destroy(late->gameObject()); }},
    };
    for (const auto& [what, change] : cases) {
        SCOPED_TRACE(what);
        Settle();
        change();
        ASSERT_TRUE(Frame());
        const Rect area = UISystem::S().drawnArea();
        EXPECT_LT(area.width * area.height, 0.25f * out.width() * out.height());
        ExpectAsAWholeDraw();
    }
}

// Without vsync nothing but the pacer holds the loop to its rate.
TEST(FramePacerTest, KeepsToTheRateAndStartsAgainAfterALongStall) {
    FramePacer p(50, 0);  // 20 ms
    EXPECT_EQ(p.WaitBefore(0), 0);
    p.FrameStarted(0);
    EXPECT_NEAR(p.WaitBefore(0.005), 0.015, 1e-9);
    EXPECT_NEAR(p.WaitBefore(0.019), 0.001, 1e-9);
    p.FrameStarted(0.021);  // a little late: the schedule holds
    EXPECT_NEAR(p.WaitBefore(0.025), 0.015, 1e-9);
    p.FrameStarted(0.5);  // stalled for many frames: no burst to catch up
    EXPECT_NEAR(p.WaitBefore(0.5), 0.02, 1e-9);
    FramePacer unset(0, 0);  // no rate set: the default sixty
    EXPECT_NEAR(unset.period(), 1.0 / 60, 1e-12);
}

}  // namespace
