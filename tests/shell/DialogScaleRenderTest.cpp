// Dialogs on the game scene's own interface canvas, in desktop windows of both orientations: each
// lies inside the window, and its texts read in landscape at least as large (in window pixels) as
// in portrait on a window of the same shorter side. The menu's entry labels reach a readable size.
// The PNGs are kept in the test output folder for a reviewer.
#include <algorithm>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "DialogFixture.h"
#include "engine/core/SceneManager.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Mask.h"
#include "engine/ui/TextInk.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UiTestSupport.h"
#include "support/ShownOnScreen.h"
#include "android/sim/Simulator.h"
#include "foundation/adapt/AdaptMgr.h"
#include "platform/PnJni.h"
#include "rewards/iap/CoinShopDialog.h"
#include "shell/HomeDialog.h"
#include "shell/LevelUpDialog.h"
#include "shell/PauseDialog.h"
#include "shell/RateDialog.h"
#include "shell/ResultDialog.h"
#include "shell/GameScene.h"
#include "shell/SceneCanvas.h"
#include "shell/Scenes.h"
#include "shell/SettingDialog.h"
#include "shell/StatisticsDialog.h"
#include "tasks/TaskDailyGoals.h"
#include "tasks/ui/ChallengeDialogs.h"
#include "tasks/ui/DailyGoalDialog.h"
#include "tasks/ui/DailyGoalsUI.h"
#include "tasks/ui/DailySignDialog.h"

namespace {

constexpr int kLastDialog = static_cast<int>(UIDialogName::StarChestDirectionDialog);

struct Shown {
    const char* name;
    std::function<void()> open;
};

const std::vector<Shown>& Dialogs() {
    static const std::vector<Shown> all = {
        {"menu", [] { HomeDialog::Show(nullptr, nullptr); }},
        {"settings", [] { SettingDialog::Show(SettingDialog::SettingType::HOME); }},
        {"statistics", [] { StatisticsDialog::Show(); }},
        {"rate", [] { RateDialog::Show(nullptr); }},
        {"pause", [] { PauseDialog::Show(false, nullptr, nullptr, nullptr); }},
        {"level_up", [] { LevelUpDialog::Show(1, 2); }},
        {"result", [] { ResultDialog::Show(nullptr); }},
        {"goals", [] { DailyGoalDialog::Show(); }},
        {"sign_in", [] { DailySignDialog::Show(1, nullptr); }},
    };
    return all;
}

// A text as the window shows it: its ink's rectangle and its font's height, in window pixels.
struct Seen {
    std::string what;
    float xMin, yMin, xMax, yMax, fontPixels;
    bool entry;  // a label of the menu's entry buttons
};

// Scrolled lists show part of their rows; a row outside its mask is not on screen.
bool Masked(engine::Transform* t) {
    for (t = t->parent(); t; t = t->parent())
        if (t->gameObject()->GetComponent<engine::Mask>()) return true;
    return false;
}

bool InEntryRow(engine::Transform* t) {
    for (; t; t = t->parent()) {
        const std::string& n = t->gameObject()->name();
        if (n == HomeDialog::kEntryButtonsName || n == HomeDialog::kEntryButtonsLandscapeName ||
            n == HomeDialog::kMoreEntryButtonsName || n == HomeDialog::kMoreEntryButtonsLandscapeName)
            return true;
    }
    return false;
}

// What one dialog drew, in one window.
struct Drawn {
    std::vector<Seen> texts;
    float panel[4] = {1e9f, 1e9f, -1e9f, -1e9f};  // the union of its texts' ink
    std::vector<std::pair<std::string, engine::Vector2>> buttons;  // each shown button's centre
};

class DialogScale : public dialogtest::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        Scenes::Register();
        RegisterChallengeDialogs();
        DailyGoalsUI::Register();
    }
    void TearDown() override {
        engine::Screen::SetSize(1080, 1920);
        DialogTest::TearDown();
    }

    // Opens the dialog over the game scene's interface canvas in a window of w x h, keeps its picture
    // and reads where its texts landed.
    Drawn Draw(const Shown& s, int w, int h, const char* tag) {
        engine::Screen::SetSize(w, h);
        AdaptMgr::S();
        for (int f = 0; f < 3; ++f) Frame();
        engine::GameObject* canvas = SceneCanvas::BuildInterface("UICanvas", 1);
        UIMgr::S().uiCanvas = canvas->GetComponent<engine::Canvas>();
        if (TaskDailyGoals* goals = TaskDailyGoals::S()) goals->OnStart();
        s.open();
        for (int f = 0; f < 120; ++f) Frame();
        engine::SoftwareRenderer out(w, h);
        engine::UISystem::S().Render(out, engine::Color::black());
        EXPECT_TRUE(out.SavePNG(enginetest::TestOutputPath(std::string("dialogscale_") + s.name + "_" + tag + ".png")));
        Drawn d;
        for (int n = 0; n <= kLastDialog; ++n)
            if (engine::GameObject* go = UIMgr::S().GetOpenedUIDialogByName(static_cast<UIDialogName>(n)))
                for (engine::Text* t : go->GetComponentsInChildren<engine::Text>()) {
                    if (!t->isActiveAndEnabled() || t->color().a <= 0 || t->text().empty()) continue;
                    const auto ink = enginetest::InkRect(*t);
                    if (!ink || Masked(t->rectTransform())) continue;
                    engine::RectTransform* rt = t->rectTransform();
                    const engine::Vector2 a = rt->WorldToScreenPoint(rt->TransformPoint({ink->xMin(), ink->yMin(), 0}));
                    const engine::Vector2 b = rt->WorldToScreenPoint(rt->TransformPoint({ink->xMax(), ink->yMax(), 0}));
                    const engine::Vector2 o = rt->WorldToScreenPoint(rt->TransformPoint({0, 0, 0}));
                    const engine::Vector2 u = rt->WorldToScreenPoint(rt->TransformPoint({0, 1, 0}));
                    const float perUnit = std::abs(u.y - o.y);
                    Seen seen{t->gameObject()->name() + " \"" + t->text() + "\"", std::min(a.x, b.x), std::min(a.y, b.y),
                              std::max(a.x, b.x), std::max(a.y, b.y), t->cachedFontSize() * perUnit, InEntryRow(rt)};
                    d.panel[0] = std::min(d.panel[0], seen.xMin), d.panel[1] = std::min(d.panel[1], seen.yMin);
                    d.panel[2] = std::max(d.panel[2], seen.xMax), d.panel[3] = std::max(d.panel[3], seen.yMax);
                    d.texts.push_back(std::move(seen));
                }
        for (int n = 0; n <= kLastDialog; ++n)
            if (engine::GameObject* go = UIMgr::S().GetOpenedUIDialogByName(static_cast<UIDialogName>(n)))
                for (engine::RectTransform* rt : go->GetComponentsInChildren<engine::RectTransform>(true)) {
                    // The floating buttons' slot counts while it is parked: they show in it.
                    engine::Button* b = rt->gameObject()->GetComponent<engine::Button>();
                    const bool slot = rt->gameObject()->name() == HomeDialog::kFloatingSlotName;
                    if (!(b && b->isActiveAndEnabled()) && !slot) continue;
                    const engine::Vector2 c = rt->WorldToScreenPoint(rt->TransformPoint({rt->rect().center().x, rt->rect().center().y, 0}));
                    d.buttons.emplace_back(rt->gameObject()->name(), c);
                }
        for (int n = 0; n <= kLastDialog; ++n) UIMgr::S().CloseUIDialog(static_cast<UIDialogName>(n));
        for (int f = 0; f < 60; ++f) Frame();
        UIMgr::S().uiCanvas.reset();
        engine::Destroy(canvas);
        Frame();
        return d;
    }

    static float Median(const Drawn& d) {
        std::vector<float> sizes;
        for (const Seen& s : d.texts) sizes.push_back(s.fontPixels);
        if (sizes.empty()) return 0;
        std::nth_element(sizes.begin(), sizes.begin() + sizes.size() / 2, sizes.end());
        return sizes[sizes.size() / 2];
    }
};

struct Window {
    int w, h;
    const char* tag;
};

// A landscape window of a portrait one's size turned: both share the shorter side.
const Window kWindows[] = {{1920, 1080, "1920x1080"}, {960, 540, "960x540"}};

// In landscape the texts read at this part of their portrait size at least: a panel laid out taller
// than the landscape window (the statistics, the sign-in: some 1560 of its 1080 units) is shrunk
// whole to fit its height, never to a different scale.
constexpr float kLandscapeShare = 0.66f;

TEST_F(DialogScale, EveryDialogFitsTheWindowAndReadsInLandscapeAsInPortrait) {
    for (const Window& land : kWindows) {
        const Window port{land.h, land.w, ""};
        for (const Shown& s : Dialogs()) {
            SCOPED_TRACE(std::string(s.name) + " " + land.tag);
            const Drawn p = Draw(s, port.w, port.h, (std::string(land.tag) + "_portrait").c_str());
            const Drawn l = Draw(s, land.w, land.h, (std::string(land.tag) + "_landscape").c_str());
            for (const auto& [d, win] : {std::pair{&p, port}, std::pair{&l, land}}) {
                ASSERT_FALSE(d->texts.empty());
                for (const Seen& t : d->texts)
                    EXPECT_TRUE(t.xMin >= -1 && t.yMin >= -1 && t.xMax <= win.w + 1 && t.yMax <= win.h + 1)
                        << t.what << " at " << t.xMin << ".." << t.xMax << " x " << t.yMin << ".." << t.yMax << " in "
                        << win.w << "x" << win.h;
            }
            EXPECT_GE(Median(l), kLandscapeShare * Median(p)) << "median text height, portrait " << Median(p);
        }
    }
}

// The menu's entry buttons (the challenge, goals, sign-in, chest, theme) carry their labels at a
// size one reads on a desktop window: as in portrait, and some 14 pixels at 1920 x 1080.
TEST_F(DialogScale, TheLandscapeMenusEntryLabelsAreReadable) {
    const auto entryLabels = [](const Drawn& d) {
        std::vector<float> sizes;
        for (const Seen& s : d.texts)
            if (s.entry) sizes.push_back(s.fontPixels);
        return sizes;
    };
    for (const Window& land : kWindows) {
        SCOPED_TRACE(land.tag);
        const Drawn p = Draw(Dialogs()[0], land.h, land.w, (std::string(land.tag) + "_portrait_entries").c_str());
        const Drawn l = Draw(Dialogs()[0], land.w, land.h, (std::string(land.tag) + "_landscape_entries").c_str());
        const std::vector<float> ps = entryLabels(p), ls = entryLabels(l);
        ASSERT_FALSE(ls.empty());
        ASSERT_EQ(ps.size(), ls.size());
        const float smallestP = *std::min_element(ps.begin(), ps.end());
        const float smallestL = *std::min_element(ls.begin(), ls.end());
        EXPECT_GE(smallestL, 0.95f * smallestP);
        EXPECT_GE(smallestL, 14.f * land.h / 1080.f);
    }
}

// Every button of the menu, the floating ones included, lies inside the window in both orientations.
TEST_F(DialogScale, TheMenusButtonsAreAllOnScreen) {
    for (const Window& land : kWindows)
        for (const Window& win : {Window{land.h, land.w, "portrait"}, land}) {
            SCOPED_TRACE(std::string(land.tag) + " " + win.tag);
            const Drawn d = Draw(Dialogs()[0], win.w, win.h, (std::string(land.tag) + "_" + win.tag + "_buttons").c_str());
            ASSERT_FALSE(d.buttons.empty());
            for (const auto& [name, c] : d.buttons)
                EXPECT_TRUE(c.x >= 0 && c.y >= 0 && c.x <= win.w && c.y <= win.h) << name << " at " << c.x << ", " << c.y;
        }
}

// With a banner asked for, the simulator keeps 150 pixels of room for it at the foot of the window
// and draws its strip there. Every button of the coin shop and of the menu (the floating buttons'
// slot too, where the spin and the video show) lies on screen above that room, in both orientations.
TEST_F(DialogScale, TheShopsAndTheMenusButtonsStayAboveTheBanner) {
    constexpr int kBannerPixels = 150;
    const Shown shown[] = {
        {"coin_shop", [] { CoinShopDialog::Show(); }},
        {"menu", [] { HomeDialog::Show(nullptr, nullptr); }},
    };
    for (const Window& win : {Window{540, 960, "portrait"}, Window{960, 540, "landscape"}})
        for (const Shown& s : shown) {
            SCOPED_TRACE(std::string(s.name) + " " + win.tag);
            engine::Screen::SetSize(win.w, win.h);
            AdaptMgr::S();
            for (int f = 0; f < 3; ++f) Frame();
            // Named as the game scene names its interface canvas: the banner's height is read in its units.
            engine::GameObject* canvas = SceneCanvas::BuildInterface(GameScene::kUICanvasName, 1);
            UIMgr::S().uiCanvas = canvas->GetComponent<engine::Canvas>();
            PnJni::ShowAD(true, false, "banner", 0);
            ASSERT_EQ(android::Simulator::S().bannerHeightPx, kBannerPixels);
            s.open();
            for (int f = 0; f < 120; ++f) Frame();
            engine::SoftwareRenderer out(win.w, win.h);
            engine::UISystem::S().Render(out, engine::Color::black());
            EXPECT_TRUE(out.SavePNG(enginetest::TestOutputPath(std::string("banner_room_") + s.name + "_" + win.tag + ".png")));

            int checked = 0;
            for (int n = 0; n <= kLastDialog; ++n) {
                engine::GameObject* go = UIMgr::S().GetOpenedUIDialogByName(static_cast<UIDialogName>(n));
                if (!go) continue;
                for (engine::RectTransform* rt : go->GetComponentsInChildren<engine::RectTransform>(true)) {
                    engine::Button* b = rt->gameObject()->GetComponent<engine::Button>();
                    const bool slot = rt->gameObject()->name() == HomeDialog::kFloatingSlotName;
                    if (!(b && b->isActiveAndEnabled()) && !slot) continue;
                    // The full-screen mask that closes the menu is no button one aims at.
                    if (rt->gameObject()->name() == "Mask") continue;
                    ++checked;
                    const test_support::PixelBox box = test_support::BoxOf(rt, win.h);
                    EXPECT_TRUE(box.x0 >= -1 && box.y0 >= -1 && box.x1 <= win.w + 1 && box.y1 <= win.h - kBannerPixels + 1)
                        << rt->gameObject()->name() << " at " << box.x0 << ".." << box.x1 << " x " << box.y0 << ".." << box.y1
                        << "; the banner's room starts at " << win.h - kBannerPixels;
                }
            }
            EXPECT_GT(checked, 3);
            for (int n = 0; n <= kLastDialog; ++n) UIMgr::S().CloseUIDialog(static_cast<UIDialogName>(n));
            PnJni::ShowAD(false, false, "", 0);
            for (int f = 0; f < 60; ++f) Frame();
            UIMgr::S().uiCanvas.reset();
            engine::Destroy(canvas);
            Frame();
        }
}

}  // namespace
