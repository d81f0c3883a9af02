// The generated art where the game shows it, drawn offscreen in portrait and in landscape: each
// picture is the one drawn for its place and shows on the screen, and texts over light faces read.
// The PNGs are kept in the test output for a reviewer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "DialogFixture.h"
#include "android/sim/Simulator.h"
#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Screen.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UiTestSupport.h"
#include "foundation/data/DataMgr.h"
#include "foundation/data/Settings.h"
#include "foundation/storage/DateTime.h"
#include "foundation/storage/FreshStore.h"
#include "foundation/storage/PlayerPrefsMgr.h"
#include "foundation/ui/UIMgr.h"
#include "shell/ButtonChallenge.h"
#include "shell/ButtonDailyGoal.h"
#include "shell/ButtonDailySign.h"
#include "shell/GameControlBar.h"
#include "shell/GamePage.h"
#include "shell/HomeDialog.h"
#include "shell/MagicWandDialog.h"
#include "shell/PausePanel.h"
#include "shell/RateDialog.h"
#include "shell/Scenes.h"
#include "shell/StatisticsDialog.h"
#include "support/FreshProcess.h"
#include "support/ShownOnScreen.h"
#include "tasks/TaskDailyChallenge.h"
#include "tasks/ui/ChallengeDialogs.h"
#include "tasks/ui/DailyChallengeDialog.h"

namespace {

// A screen to run each test on. The name ends up in the test's name and in the picture's file
// name.
struct Screen {
    const char* name;
    int w, h;
};

const Screen kScreens[] = {{"portrait", 1080, 1920}, {"landscape", 1920, 1080}};

// The contrast (as the web's accessibility guide reckons it, 1 to 21) between two colours.
double Contrast(engine::Color32 a, engine::Color32 b) {
    auto luminance = [](engine::Color32 c) {
        // Undoes the sRGB curve of one channel: a straight line for the darkest values, a power of
        // 2.4 above them.
        auto lin = [](int v) {
            const double s = v / 255.0;
            return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
    };
    // The order of the arguments does not matter. Black and white give 1.05 / 0.05 = 21, and two
    // equal colours give 1.
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// How well a text reads on the screen: of the pixels its ink changes, the greatest contrast between
// the pixel with the text and without it. 0 when the text shows nothing.
double InkContrast(engine::SoftwareRenderer& out, engine::Text* text) {
    if (!text || !text->gameObject()->activeInHierarchy()) return 0;
    const test_support::PixelBox b = test_support::BoxOf(text->rectTransform(), out.height());
    // A text may reach past the edge, so its box is cut to the screen before pixels are read.
    const int x0 = std::max(b.x0, 0), x1 = std::min(b.x1, out.width()), y0 = std::max(b.y0, 0), y1 = std::min(b.y1, out.height());
    std::vector<engine::Color32> with;
    // The same frame is drawn twice, with the text and without it, and compared pixel by pixel.
    // This measures the text against whatever really lies behind it, whichever element draws that.
    engine::UISystem::S().Render(out, engine::Color::black());
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) with.push_back(out.GetPixel(x, y));
    text->set_enabled(false);
    engine::UISystem::S().Render(out, engine::Color::black());
    text->set_enabled(true);
    double best = 0;
    size_t k = 0;
    // k walks in the same row order in which the pixels were stored. A pixel the text leaves alone
    // compares as 1, so it cannot lift the result to kReads.
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x, ++k) best = std::max(best, Contrast(with[k], out.GetPixel(x, y)));
    // Leaves the renderer with the complete picture, the text included.
    engine::UISystem::S().Render(out, engine::Color::black());
    return best;
}

// Texts of this size read at a contrast of 3 or more.
constexpr double kReads = 3.0;

// An absent image or sprite gives no name, so a comparison fails with a message and does not
// crash.
std::string SpriteName(engine::Image* image) { return image && image->sprite() ? image->sprite()->name() : std::string(); }

engine::Image* ImageUnder(engine::Component* root, const std::string& path) {
    engine::Transform* t = root ? root->transform()->Find(path) : nullptr;
    return t ? t->GetComponent<engine::Image>() : nullptr;
}

// ------------------------------------------------------------------------------------------------ the game page

// The game started as a player starts it, on a screen of each orientation.
class GamePageArt : public FreshStore, public ::testing::WithParamInterface<Screen> {
protected:
    // The order matters: the process is reset first, then the screen gets its size, then the
    // preferences are seeded, and only then does the first scene load and find all of it in place.
    void SetUp() override {
        FreshStore::SetUp();
        test_support::ResetProcess();
        engine::Debug::echo = false;
        engine::Screen::SetSize(GetParam().w, GetParam().h);
        out = std::make_unique<engine::SoftwareRenderer>(GetParam().w, GetParam().h);
        engine::PlayerPrefs::SetString("ab_version", "0,0,0");
        engine::PlayerPrefs::SetInt("Player_totalWinCount", 1);
        engine::PlayerPrefs::SetInt("Player_totalPlayCount", 3);
        engine::SceneManager::LoadScene(Scenes::kFirstScene);
        // Runs until the game scene has its control bar, for at most 600 frames, which is ten
        // seconds of game time.
        for (int f = 0; f < 600 && !(engine::SceneManager::activeSceneName() == "game" && Bar()); ++f) Frame();
        ASSERT_TRUE(Bar());
        for (int f = 0; f < 300; ++f) Frame();  // the deal lands, the bars come up
        auto& ads = android::Simulator::S().ads;
        // No videos or interstitials are on offer from here on. This is set after the start-up, on
        // the simulator the running game uses.
        ads.videos = 0;
        ads.interstitials = 0;
        ads.houseInterstitial = false;
        ads.fillIn = -1;
    }
    // The pause panel is closed while the process state it belongs to still stands; the reset
    // follows.
    void TearDown() override {
        PausePanel::ForceClose();
        test_support::ResetProcess();
        engine::Screen::SetSize(1080, 1920);
        engine::Debug::echo = true;
        FreshStore::TearDown();
    }
    static void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) engine::PlayerLoop::Tick(1.0 / 60);
    }
    // Null until the page exists, which is what the waiting loop in SetUp relies on.
    static GameControlBar* Bar() {
        engine::GameObject* go = engine::GameObject::Find("Canvas/GamePage");
        GamePage* page = go ? go->GetComponent<GamePage>() : nullptr;
        return page ? page->m_gameControlBar.get() : nullptr;
    }
    // Draws the current frame into out and saves it, for example as art_toolbar_portrait.png. The
    // picture is for people to look at; the checks count pixels themselves.
    void Draw(const std::string& file) {
        engine::UISystem::S().Render(*out, engine::Color::black());
        EXPECT_TRUE(out->SavePNG(enginetest::TestOutputPath("art_" + file + "_" + GetParam().name + ".png")));
    }
    int Shown(engine::Graphic* g) { return test_support::ShownPixels(*out, g); }
    std::unique_ptr<engine::SoftwareRenderer> out;
};

// Each tool has its icon above its name and no box of its own behind them.
TEST_P(GamePageArt, TheToolBarShowsEachToolsIconAboveItsName) {
    GameControlBar* bar = Bar();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->m_goMagic);
    // The wand's button is switched on by hand, so all five tools can be checked whatever the
    // round would show.
    bar->m_goMagic->SetActive(true);
    Frame();
    Draw("toolbar");
    const struct {
        engine::Button* button;
        const char* icon;
    } tools[] = {{bar->m_buttonPlay.get(), "icon_menu"}, {bar->m_buttonSetting.get(), "icon_settings"},
                 {bar->m_buttonMagic.get(), "icon_wand"}, {bar->m_buttonHint.get(), "icon_hint"},
                 {bar->m_buttonUndo.get(), "icon_undo"}};
    for (const auto& tool : tools) {
        SCOPED_TRACE(tool.icon);
        ASSERT_NE(tool.button, nullptr);
        engine::Image* icon = ImageUnder(tool.button, "Icon");
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(SpriteName(icon), tool.icon);
        // Having the right sprite does not prove it can be seen, as it may be covered, clear or
        // off the screen, so pixels are counted as well.
        EXPECT_GT(Shown(icon), 200) << "the icon is not on the screen";
        engine::Transform* labelT = tool.button->transform()->Find("Label");
        ASSERT_NE(labelT, nullptr);
        auto* label = labelT->GetComponent<engine::Text>();
        EXPECT_GT(Shown(label), 0) << "the name is not on the screen";
        const test_support::PixelBox iconBox = test_support::BoxOf(icon->rectTransform(), out->height());
        const test_support::PixelBox labelBox = test_support::BoxOf(label->rectTransform(), out->height());
        // Pixel rows grow downwards, so the icon's lower edge must not pass the label's upper
        // edge. One pixel is allowed for rounding.
        EXPECT_LE(iconBox.y1, labelBox.y0 + 1) << "the icon is not above the name";
        // The button still has an image component, but that image must not change a single pixel.
        EXPECT_EQ(Shown(tool.button->GetComponent<engine::Image>()), 0) << "the tool draws a box";
    }
}

// The menu: the daily challenge's entry is a round picture button as its neighbours are, and the
// counts under the entries read on the menu's light panel.
TEST_P(GamePageArt, TheMenusChallengeEntryIsAPictureButtonAndItsCountsRead) {
    ASSERT_NE(Bar(), nullptr);
    Bar()->OnMenuClick();
    // Half a second at 60 frames a second before the menu is drawn and measured.
    Frame(30);
    Draw("menu");
    engine::GameObject* go = UIMgr::S().GetOpenedUIDialogByName(UIDialogName::HomeDialog);
    ASSERT_NE(go, nullptr);
    auto* menu = go->GetComponent<HomeDialog>();
    const bool portrait = GetParam().h > GetParam().w;
    // The menu holds a separate row of entries for each orientation, so the buttons must be looked
    // up in the row for this screen.
    engine::RectTransform* row = portrait ? menu->m_rtEntryButtons.get() : menu->m_rtEntryButtonsLanscape.get();
    ASSERT_NE(row, nullptr);
    auto* challenge = row->gameObject()->GetComponentInChildren<ButtonChallenge>();
    auto* goal = row->gameObject()->GetComponentInChildren<ButtonDailyGoal>();
    auto* sign = row->gameObject()->GetComponentInChildren<ButtonDailySign>();
    ASSERT_TRUE(challenge && goal && sign);
    engine::Image* face = ImageUnder(challenge, "ImageFace");
    engine::Image* icon = ImageUnder(challenge, "ImageFace/ImageIcon");
    EXPECT_EQ(SpriteName(face), "entry_face");
    EXPECT_EQ(SpriteName(icon), "entry_challenge");
    EXPECT_GT(Shown(icon), 100) << "the challenge's icon is not on the screen";
    // Height in screen pixels and not in layout units, so any scaling of a parent is included.
    auto height = [&](engine::Component* c) {
        const test_support::PixelBox b = test_support::BoxOf(dynamic_cast<engine::RectTransform*>(c->transform()), out->height());
        return b.y1 - b.y0;
    };
    EXPECT_NEAR(height(challenge), height(goal), 2) << "the challenge's entry is not the size of its neighbours";
    for (engine::Text* count : {goal->m_textCout.get(), sign->m_textCout.get()}) {
        ASSERT_NE(count, nullptr);
        EXPECT_GE(InkContrast(*out, count), kReads) << count->gameObject()->name() << " \"" << count->text() << "\" does not read";
    }
}

// The pause screen's sound switch is a speaker that shows the state; both video bars carry the video mark.
TEST_P(GamePageArt, ThePauseScreensSwitchShowsASpeakerAndItsVideoBarTheVideoMark) {
    android::Simulator::S().iapSupported = false;  // with a store the sale strip takes the video bar's place
    // Sets a known state, since the click further down only switches from whatever is current.
    DataMgr::S().settings().set_sound(true);
    PausePanel::Show(PausePanel::PanelType::Pause);
    Frame(3);
    engine::GameObject* go = UIMgr::S().GetOpenedGlobalControl(UIGlobalControlName::PausePanel);
    ASSERT_NE(go, nullptr);
    auto* panel = go->GetComponent<PausePanel>();
    Draw("pause");
    engine::Button* sound = panel->m_buttonSound.get();
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(SpriteName(sound->GetComponent<engine::Image>()), "round_face");
    engine::Image* on = ImageUnder(sound, "buttonOn");
    engine::Image* off = ImageUnder(sound, "buttonOff");
    EXPECT_EQ(SpriteName(on), "icon_sound_on");
    EXPECT_EQ(SpriteName(off), "icon_sound_off");
    EXPECT_GT(Shown(on), 200);
    EXPECT_EQ(Shown(off), 0);
    panel->OnClickSound();
    Frame();
    Draw("pause_sound_off");
    // The two pictures change places: the click must hide the one and show the other.
    EXPECT_EQ(Shown(on), 0);
    EXPECT_GT(Shown(off), 200);

    // Each bar is shown alone in its turn, so that neither can cover the other's mark, and each is
    // put back to its former state at the end of its pass.
    for (engine::Transform* bar : {panel->m_goBottomBarEnable->transform(), panel->m_goBottomBarDisable->transform()}) {
        SCOPED_TRACE(bar->gameObject()->name());
        const bool wasShown = bar->gameObject()->activeSelf();
        panel->m_goBottomBarEnable->SetActive(bar == panel->m_goBottomBarEnable->transform());
        panel->m_goBottomBarDisable->SetActive(bar == panel->m_goBottomBarDisable->transform());
        Frame();
        engine::Image* mark = nullptr;
        // The mark is searched for by its sprite anywhere under the bar, so its place in the
        // hierarchy does not matter.
        for (auto* image : bar->gameObject()->GetComponentsInChildren<engine::Image>())
            if (SpriteName(image) == "icon_video") mark = image;
        ASSERT_NE(mark, nullptr) << "no video mark";
        EXPECT_GT(Shown(mark), 200) << "the video mark is not on the screen";
        bar->gameObject()->SetActive(wasShown);
    }
}

// Runs every test of the class once per screen, and the generator appends the screen's name, as in
// /portrait, instead of a number.
INSTANTIATE_TEST_SUITE_P(Screens, GamePageArt, ::testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string(info.param.name); });

// ------------------------------------------------------------------------------------------------ dialogs

class DialogArt : public dialogtest::DialogTest, public ::testing::WithParamInterface<Screen> {
protected:
    // The base class builds its dialogs first, then the screen takes the size under test and a
    // renderer of the same size is made. The challenge dialogs are registered here for the
    // calendar test.
    void SetUp() override {
        DialogTest::SetUp();
        engine::Screen::SetSize(GetParam().w, GetParam().h);
        out = std::make_unique<engine::SoftwareRenderer>(GetParam().w, GetParam().h);
        RegisterChallengeDialogs();
    }
    void TearDown() override {
        DialogTest::TearDown();
        // The size is shared by the whole process, so it goes back to portrait for the tests that
        // follow.
        engine::Screen::SetSize(1080, 1920);
    }
    void Draw(const std::string& file) {
        engine::UISystem::S().Render(*out, engine::Color::black());
        EXPECT_TRUE(out->SavePNG(enginetest::TestOutputPath("art_" + file + "_" + GetParam().name + ".png")));
    }
    int Shown(engine::Graphic* g) { return test_support::ShownPixels(*out, g); }
    std::unique_ptr<engine::SoftwareRenderer> out;
};

TEST_P(DialogArt, TheWandDialogDrawsTheWand) {
    MagicWandDialog::Show(false, nullptr, false);
    for (int f = 0; f < 30; ++f) Frame();
    Draw("wand");
    // Looked up after the frames have run, and null if the dialog did not open.
    auto* dialog = Opened<MagicWandDialog>(UIDialogName::MagicWandDialog);
    ASSERT_NE(dialog, nullptr);
    engine::Image* wand = ImageUnder(dialog, "Content/Panel/WandArt");
    ASSERT_NE(wand, nullptr);
    EXPECT_EQ(SpriteName(wand), "wand_large");
    EXPECT_GT(Shown(wand), 5000) << "the wand is not on the screen";
}

// Five pale stars, no numbers; a tap lights the stars up to the one tapped.
TEST_P(DialogArt, TheRatingStarsArePaleStarsThatLightUpToTheTappedOne) {
    auto* dialog = Open<RateDialog>(UIDialogName::RateDialog);
    ASSERT_NE(dialog, nullptr);
    for (int f = 0; f < 30; ++f) Frame();
    Draw("rate");
    ASSERT_EQ(dialog->m_buttonStars.size(), 5u);
    for (const auto& star : dialog->m_buttonStars) {
        ASSERT_TRUE(star);
        // The pale star is the button's own image. The lit one is a child named Image that is
        // drawn over it, which is why the two are checked separately.
        EXPECT_EQ(SpriteName(star->GetComponent<engine::Image>()), "rate_star_off");
        EXPECT_GT(Shown(star->GetComponent<engine::Image>()), 1000);
        EXPECT_EQ(star->gameObject()->GetComponentInChildren<engine::Text>(), nullptr) << "a star carries a number";
    }
    // The argument is a count starting at 1: 3 lights the stars at indexes 0, 1 and 2.
    dialog->onClickButtonStar(3);
    Frame();
    Draw("rate_three");
    for (size_t i = 0; i < dialog->m_buttonStars.size(); ++i) {
        engine::Image* lit = ImageUnder(dialog->m_buttonStars[i].get(), "Image");
        ASSERT_NE(lit, nullptr);
        EXPECT_EQ(SpriteName(lit), "rate_star_on");
        if (i < 3)
            EXPECT_GT(Shown(lit), 1000) << "star " << i + 1;
        else
            EXPECT_EQ(Shown(lit), 0) << "star " << i + 1;
    }
}

// Both tabs' titles read, the one shown (green) and the other.
TEST_P(DialogArt, BothStatisticsTabsTitlesRead) {
    StatisticsDialog::Show();
    for (int f = 0; f < 30; ++f) Frame();
    Draw("statistics");
    auto* dialog = Opened<StatisticsDialog>(UIDialogName::StatisticsDialog);
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->m_topToggles.size(), 2u);
    for (const auto& tab : dialog->m_topToggles) {
        ASSERT_TRUE(tab);
        engine::Transform* label = tab->transform()->Find("Label");
        ASSERT_NE(label, nullptr);
        // Measured on the rendered tab, so the green of the open tab and the face of the other one
        // each count as the background of their own title.
        EXPECT_GE(InkContrast(*out, label->GetComponent<engine::Text>()), kReads)
            << tab->gameObject()->name() << (tab->isOn() ? " (on)" : " (off)");
    }
}

// The all-time count carries its medal, and the month's bar shows its fill from the first medal on.
TEST_P(DialogArt, TheCalendarShowsTheAllTimeMedalAndTheFillOfOneMedal) {
    // The time zone and the moment are both fixed, so the calendar opens on March 2024 wherever
    // and whenever the test runs.
    engine::Clock::SetTimeZoneForTests("UTC");
    engine::Clock::SetNowForTests(DateTime(2024, 3, 7, 12, 0, 0, DateTime::Kind::Utc).wallMillis());
    // One entry per day of the month: index 0 is 1 March, and its 4 is what earns the single medal
    // seen below as 1/31.
    std::vector<int> march(31, 0);
    march[0] = 4;
    PlayerPrefsMgr::SetString("Task_6_MonthlyRecord_2024_3", TaskDailyChallenge::EncodeMonth(march, 31), true);
    PlayerPrefsMgr::SetInt("Task_6_FirstDay", 1709251200, true);  // 1 March 2024
    // The records were written straight to the store, so the task has to read them again before
    // the dialog opens.
    TaskDailyChallenge::S()->RefreshRecord();
    DailyChallengeDialog::Show(-1, nullptr);
    for (int f = 0; f < 30; ++f) Frame();
    Draw("calendar_one_medal");
    auto* calendar = Opened<DailyChallengeDialog>(UIDialogName::DailyChallenge);
    ASSERT_NE(calendar, nullptr);
    // Asserted before the pictures are looked at: with any other count the fill below would not be
    // that of one medal.
    ASSERT_EQ(calendar->m_textHzNum->text(), "1/31");
    engine::Image* medal = nullptr;
    for (auto* image : calendar->gameObject()->GetComponentsInChildren<engine::Image>())
        if (SpriteName(image) == "medal_all") medal = image;
    ASSERT_NE(medal, nullptr) << "no all-time medal";
    EXPECT_GT(Shown(medal), 500) << "the all-time medal is not on the screen";
    ASSERT_TRUE(calendar->m_sliderJd && calendar->m_sliderJd->fillRect);
    auto* fill = calendar->m_sliderJd->fillRect->GetComponent<engine::Image>();
    // One medal is a 31st of the bar, the smallest fill above nothing, and even that must be
    // visible.
    EXPECT_GT(Shown(fill), 100) << "one medal's fill is hidden";
    // The fixed time applies to the whole process, so it is lifted again for later tests.
    engine::Clock::SetNowForTests(std::nullopt);
    engine::Clock::SetTimeZoneForTests("");
}

INSTANTIATE_TEST_SUITE_P(Screens, DialogArt, ::testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
