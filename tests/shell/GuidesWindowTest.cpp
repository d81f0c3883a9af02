// The guides' finger and the menu's second row of entries in the built game's real window, on an X
// server of the test's own, with prepared profiles; no video is watched. A saved stuck round offers
// its free wand: the finger points at Use, a tap on it ends the guide for good, and the next offer
// comes without it. A player with six wins, a full star chest and the house's games on offer opens
// the menu and taps each entry of its second row; where an entry opens a front that draws nothing
// yet, the test checks what it does change (the chest's bar and store, the coins, the pressed look).
// A screenshot of each step is kept in the test output. Skipped, saying why, where Xvfb, xdotool or
// ImageMagick's import cannot run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "android/sim/Simulator.h"
#include "cardgame/spider/SpiderTestUtil.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/render/Texture2D.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/data/DataMgr.h"
#include "foundation/data/GameInfo.h"
#include "foundation/data/Player.h"
#include "foundation/storage/PlayerPrefsMgr.h"
#include "platform/ad/AdInfo.h"
#include "shell/GameMgr.h"
#include "support/GameWindow.h"
#include "tasks/TaskDailySign.h"
#include "tasks/TaskGuide.h"
#include "tasks/framework/TaskID.h"
#include "tasks/framework/TasksMgr.h"

namespace {

namespace fs = std::filesystem;
using Shot = std::shared_ptr<engine::Texture2D>;

constexpr int kWidth = test_support::GameWindowTest::kWidth;
constexpr int kStartCoins = 100;

// Every column ends on a card nothing can take and the stock is empty: no move is left.
SpiderTest::Position Stuck() {
    SpiderTest::Position pos(CardGame::Spider::GameMode::FourSuit);
    const char* columns[] = {"#6S KD", "KD", "KH", "KH", "KS", "KS", "KC", "KC", "5C", "9H"};
    for (int k = 0; k < 10; ++k) pos.Column(k, columns[k]);
    pos.RestFaceDownUnderColumns();
    return pos;
}

// A box of window pixels.
struct Box {
    int x0, y0, x1, y1;
};

bool Near(engine::Color32 p, engine::Color32 q, int tolerance = 14) {
    return std::abs(p.r - q.r) < tolerance && std::abs(p.g - q.g) < tolerance && std::abs(p.b - q.b) < tolerance;
}

// Pixels of a box that differ between two pictures.
int ChangedIn(const engine::Texture2D& a, const engine::Texture2D& b, Box box) {
    int changed = 0;
    for (int y = box.y0; y < box.y1; ++y)
        for (int x = box.x0; x < box.x1; ++x)
            if (!Near(a.GetPixel(x, y), b.GetPixel(x, y), 8)) ++changed;
    return changed;
}

// Pixels of a box that `match`.
int Count(const engine::Texture2D& s, Box box, const std::function<bool(engine::Color32)>& match) {
    int n = 0;
    for (int y = box.y0; y < box.y1; ++y)
        for (int x = box.x0; x < box.x1; ++x) n += match(s.GetPixel(x, y));
    return n;
}
// Pixels of a box more than a tenth darker in `b` than in `a`: a pressed control's tint (a hovered
// one is only a shade darker).
int Darker(const engine::Texture2D& a, const engine::Texture2D& b, Box box) {
    int n = 0;
    for (int y = box.y0; y < box.y1; ++y)
        for (int x = box.x0; x < box.x1; ++x) {
            const engine::Color32 p = a.GetPixel(x, y), q = b.GetPixel(x, y);
            n += (q.r + q.g + q.b) * 10 < (p.r + p.g + p.b) * 9;
        }
    return n;
}

class GuidesWindowTest : public test_support::GameWindowTest {
protected:
    GuidesWindowTest() : GameWindowTest("spider_guides_window_", "guides_window_") {
        waitByClock = true;
        toolSeconds = 20;
    }

    void TearDown() override {
        Close();
        if (!data.empty()) UseStore(ownData);
        GameWindowTest::TearDown();
    }

    void Launch(const std::vector<std::pair<std::string, std::string>>& env = {}) {
        GameWindowTest::Launch({}, env);
        if (HasFatalFailure()) return;
        ASSERT_FALSE(FindGameWindow().empty()) << "the game opened no window";
    }
    // A press held until Release.
    int Press(int x, int y) {
        return RunTool({"xdotool", "mousemove", "--window", id, std::to_string(x), std::to_string(y), "mousedown", "1"});
    }
    int Release() { return RunTool({"xdotool", "mouseup", "1"}); }
};

// The finger's skin, in its light and shaded parts.
bool Skin(engine::Color32 p) { return p.r > 205 && p.g > 165 && p.g < 225 && p.b > 130 && p.b < 195 && p.r - p.b > 40; }
// Where the finger hangs: below and right of the wand dialog's Use button (window 270, 630).
constexpr Box kFingerBox{200, 580, 480, 800};
constexpr int kUseX = 270, kUseY = 630;
// The wand dialog's green Use button.
bool UseShown(const engine::Texture2D& s) {
    return Count(s, {kUseX - 110, kUseY - 25, kUseX + 110, kUseY + 25}, [](engine::Color32 p) { return Near(p, {41, 148, 82, 255}, 25); }) > 6000;
}

TEST_F(GuidesWindowTest, TheFreeWandOnAStuckRoundShowsTheFingerAndATapOnUseEndsTheGuide) {
    Prepare([] {
        Player& player = DataMgr::S().player();
        player.set_totalWinCount(1);
        player.set_coins(kStartCoins);
        player.set_failedTimes(true);
        engine::PlayerPrefs::SetString(GameMgr::Key("Save"), Stuck().SavedGame());
    });
    Launch();
    // The saved round resumes stuck; after a pause it offers the wand, free the first time, and the
    // guide points its finger at Use.
    Shot finger = WaitFor("1_finger", [](const engine::Texture2D& s) { return Count(s, kFingerBox, Skin) > 400; }, 40);
    ASSERT_TRUE(finger) << "no finger at the wand dialog's Use";
    EXPECT_TRUE(UseShown(*finger)) << "the wand is free: Use shows";
    // Still there as it moves: it loops until the tap.
    Shot still = WaitFor("2_finger_loops", [&](const engine::Texture2D& s) {
        return Count(s, kFingerBox, Skin) > 400 && ChangedIn(*finger, s, kFingerBox) > 300;
    }, kDeadline);
    EXPECT_TRUE(still) << "the finger stood still or went before the tap";

    // A tap on Use ends the guide and uses the wand: the dialog and the finger go.
    Shot used = TapUntil(kUseX, kUseY, "3_after_use",
                         [](const engine::Texture2D& s) { return Count(s, kFingerBox, Skin) < 50 && !UseShown(s); }, 3, 4);
    ASSERT_TRUE(used) << "the finger stayed after the tap on Use";
    // The wand's flight: the cards at rest on the columns.
    Shot landed = WaitForSettled("4_wand_landed", [](const engine::Texture2D&) { return true; }, kDeadline, 200, 720);
    ASSERT_TRUE(landed) << "the cards did not come to rest";
    EXPECT_LT(Count(*landed, kFingerBox, Skin), 50) << "the finger did not come back";
    ASSERT_TRUE(Close()) << "the game did not end by itself";

    Read([] {
        EXPECT_EQ(TaskGuide::GetGuideStep("Magic"), -1) << "the guide is over for good";
        EXPECT_FALSE(DataMgr::S().adInfo().firstOfMagicDead()) << "the free stuck wand is spent";
        EXPECT_EQ(DataMgr::S().player().coins(), kStartCoins) << "free";
    });

    // The next start shows no finger: the same stuck offer comes without it.
    Prepare([] {
        DataMgr::S().adInfo().set_firstOfMagicDead(true);
        engine::PlayerPrefs::SetString(GameMgr::Key("Save"), Stuck().SavedGame());
    });
    Launch();
    Shot again = WaitFor("5_offer_again", UseShown, 40);
    ASSERT_TRUE(again) << "no second stuck offer";
    // The dialog at rest, where the first offer showed its finger.
    Shot none = WaitForSettled("6_no_finger", UseShown);
    ASSERT_TRUE(none) << "the offer did not come to rest";
    EXPECT_LT(Count(*none, kFingerBox, Skin), 50) << "a finished guide shows no finger";
}

// The tool bar's menu button; the menu's panel over the lower half, its second row of entries
// centred on window row kRowY without a banner (rowY: as high again as the banner's strip, on
// which the menu stands), each entry 65 pixels square.
constexpr int kMenuX = 54, kBarY = 922, kRowY = 665, kHalf = 32;
int rowY = kRowY;
const engine::Color32 kPanelColour{247, 242, 230, 255};
// The panel's colour, also a shade darker while the pointer is over it (the desktop's hover look).
bool OnPanel(engine::Color32 p) { return Near(p, kPanelColour, 16); }
// The more-games entry's coin tag.
bool Red(engine::Color32 p) { return p.r > 180 && p.g < 100 && p.b < 100; }
// The star chest's bar filled: its light blue.
bool ChestFill(engine::Color32 p) { return p.b > 200 && p.g > 150 && p.r < 150; }

// The centres of the second row's entries, left to right: runs of other than the panel's colour
// across the row.
std::vector<int> Entries(const engine::Texture2D& s) {
    // A pixel or two of an icon's light face may come out near the panel's colour: an entry ends
    // only where three panel pixels in a row do.
    std::vector<int> centres;
    int start = -1, end = -1;
    for (int x = 0; x <= kWidth + 2; ++x) {
        const bool on = x < kWidth && !OnPanel(s.GetPixel(x, rowY));
        if (on) {
            if (start < 0) start = x;
            end = x + 1;
        } else if (start >= 0 && x - end >= 2) {
            if (end - start > 40) centres.push_back((start + end) / 2);
            start = -1;
        }
    }
    return centres;
}
Box Face(int x) { return {x - kHalf, rowY - kHalf, x + kHalf, rowY + kHalf}; }

// One more-games entry with the icon the native side stored.
std::string MadeUpGame(const std::string& name, const fs::path& icon) {
    return "{\"name\":\"" + name + "\",\"package\":\"com.example.game\",\"c_native_img_url\":\"" + icon.string() + "\"}";
}
// The more-games page's close button without a banner, and the three icons' tiles: blue, pink and
// yellow.
constexpr int kPageCloseX = 495, kPageCloseY = 115;
bool IconsShown(const engine::Texture2D& s) {
    const Box page{0, 130, kWidth, 800};
    const int blue = Count(s, page, [](engine::Color32 p) { return p.b > 170 && p.r < 110 && p.g > 80 && p.g < 170; });
    const int pink = Count(s, page, [](engine::Color32 p) { return p.r > 190 && p.g < 140 && p.b > 70 && p.b < 170; });
    const int yellow = Count(s, page, [](engine::Color32 p) { return p.r > 200 && p.g > 140 && p.b < 110; });
    return blue > 800 && pink > 800 && yellow > 800;
}
// The simulated share sheet: its deep purple backdrop; its Share button.
bool SheetShown(const engine::Texture2D& s) { return Near(s.GetPixel(20, 20), {41, 26, 77, 255}, 10); }
constexpr int kSheetShareX = 155, kSheetShareY = 630;

TEST_F(GuidesWindowTest, EachNewEntryOfTheMenuOpensFromTheMenu) {
    Prepare([this] {
        Player& player = DataMgr::S().player();
        player.set_totalWinCount(6);  // the share entry and the no-ads offer
        player.set_dailyWinCount(1);  // the house's games
        player.set_totalPlayCount(8);
        player.set_coins(kStartCoins);
        // A full chest left unopened (two stars of two, all shown): the launch popup opens it.
        TasksMgr::SetTaskSettingInt(TaskID::StarChest, "RealStars", 2, false, true);
        TasksMgr::SetTaskSettingInt(TaskID::StarChest, "DisplayedStars", 2, false, true);
        const fs::path offer = data / "native" / "more_games.json";
        fs::create_directories(offer.parent_path());
        // Three made-up games whose icons the art generator draws.
        const fs::path art = fs::path(engine::Application::streamingAssetsPath()) / "art" / "ui";
        std::ofstream(offer) << "[" << MadeUpGame("Club Patience", art / "moregame_clubs.png") << ","
                             << MadeUpGame("Heart Hearts", art / "moregame_hearts.png") << ","
                             << MadeUpGame("Diamond Mine", art / "moregame_diamonds.png") << "]";
        // Signed in today, so the day's bonus does not open over the table at the start.
        TasksMgr::SetTaskSettingInt(TaskID::DailySign, TaskDailySign::kAwardDayName, 1, false, true);
        TasksMgr::SetTaskSettingString(TaskID::DailySign, TaskDailySign::kAwardTimeName,
                                       std::to_string(engine::Clock::NowSeconds()), false, true);
        // The chest may pay a new background or effect, and then the bag would open into the theme
        // guide over its cells; this player went through that guide before.
        TaskGuide::SetGuideStep(TaskGuide::kThemeGuideName, -1);
    });
    // The developer entry answers only in a developer build, whatever the switches say.
    // Without a store, so the no-ads offer stays off the menu.
    Launch({{"SPIDER_TEST_SWITCHES", "Test"}, {"SPIDER_STORE", "0"}});
    // The scenes, the opening deal and the bars; a tap can still be lost while the table comes up,
    // so the menu button is tapped until the menu's panel covers the lower half.
    // The full chest opens as the launch popup over the opening deal; its Claim (reference (0, -590))
    // shows once the chest has opened and sends the rewards away.
    auto claimShown = [](const engine::Texture2D& s) { return Near(s.GetPixel(190, 760), {140, 140, 148, 255}, 12); };
    ASSERT_TRUE(WaitFor("0_launch_chest", claimShown, kDeadline)) << "no chest at the launch";
    ASSERT_TRUE(TapUntil(kWidth / 2, 480 + 590 / 2, "0_claimed", [&](const engine::Texture2D& s) { return !claimShown(s); }, 4, 2))
        << "Claim did nothing";
    ASSERT_TRUE(WaitForTable("0_table")) << "no table";
    // Once a banner shows, the bar and the menu stand on its strip.
    const int strip = BannerStripNow("1_bar");
    rowY = kRowY - strip;
    auto menuUp = [strip](const engine::Texture2D& s) {
        // Edge to edge and down to the bottom, as no dialog is.
        return Count(s, {0, 500, 15, 950 - strip}, OnPanel) > 15 * (450 - strip) * 9 / 10;
    };
    Shot menu = TapUntil(kMenuX, kBarY - strip, "1_menu", menuUp, 8, 4);
    ASSERT_TRUE(menu) << "the menu did not open";
    // The pop-in of its buttons.
    menu = WaitForSettled("1_menu", menuUp, kDeadline, 500, 950);
    ASSERT_TRUE(menu) << "the menu did not come to rest";

    // Chest, themes, more games and sharing show; the no-ads offer needs a store, which this start
    // has none of; the developer entry needs a developer build.
    const std::vector<int> entries = Entries(*menu);
    const size_t expected = android::kDeveloperBuild ? 5 : 4;
    ASSERT_EQ(entries.size(), expected) << "entries on the menu's second row";
    const int chest = entries[0], theme = entries[1], more = entries[2], share = entries[3];

    // The chest opened at the launch: its bar starts again at 0 of the next target, and a tap on it
    // warns of the stars it needs; the warning's X (reference (380, 300)) closes it.
    const Box chestBar{chest - 45, rowY + 24, chest + 45, rowY + 34};
    ASSERT_LT(Count(*menu, chestBar, ChestFill), 10) << "the chest shows empty";
    Shot warning = TapUntil(chest, rowY, "2_chest_warning", [&](const engine::Texture2D& s) { return !menuUp(s); }, 3, 4);
    ASSERT_TRUE(warning) << "the chest's warning did not open";
    // A dialog stands centred in the room above the strip.
    const int middle = (kHeight - strip) / 2;
    Shot opened = TapUntil(kWidth / 2 + 190, middle - 150, "2_warning_closed", menuUp, 4, 3);
    ASSERT_TRUE(opened) << "the warning did not close";
    opened = WaitForSettled("2_menu_again", menuUp, kDeadline, 500, 950);
    ASSERT_TRUE(opened) << "the menu did not come to rest";

    // The theme entry's press reaches the entry (its face darkens while held), and its release slides
    // the in-game bag up over the menu; a tap on the bag's dimmed surround slides it away again.
    for (const auto& [entryX, name] : {std::pair{theme, "3_theme"}}) {
        SCOPED_TRACE(name);
        const auto x = entryX;  // clang 14 lambdas cannot capture a structured binding
        // Pressed again where a press came while input was still blocked.
        Shot held;
        for (int attempt = 0; attempt < 4 && !held; ++attempt) {
            ASSERT_EQ(Press(x, rowY), 0);
            held = WaitFor(std::string(name) + "_held", [&](const engine::Texture2D& s) { return Darker(*opened, s, Face(x)) > 600; }, 4);
            ASSERT_EQ(Release(), 0);
        }
        EXPECT_TRUE(held) << "the entry did not take the press";
        Shot after;
        if (x == theme) {
            Shot bag = WaitForSettled(std::string(name) + "_bag", [&](const engine::Texture2D& s) { return !menuUp(s); },
                                      kDeadline, 0, kHeight);
            ASSERT_TRUE(bag) << "the theme entry did not open the bag";
            // Above the bag's panel, beside its coin counter.
            after = TapUntil(40, 120, std::string(name) + "_bag_closed", menuUp, 3, 4);
            ASSERT_TRUE(after) << "the bag did not slide away";
            after = WaitForSettled(std::string(name) + "_released", menuUp, kDeadline, 500, 950);
        } else {
            after = WaitFor(std::string(name) + "_released", [&](const engine::Texture2D& s) { return Darker(*opened, s, Face(x)) < 100; }, 4);
        }
        ASSERT_TRUE(after) << "the entry stayed pressed";
        EXPECT_TRUE(menuUp(*after)) << "the menu stays";
        if (x == theme) {
            // The day's first tap on more games pays and takes its coin tag away; the page opens later.
            const Box tag{more + 8, rowY - kHalf - 8, more + kHalf + 8, rowY - 8};
            ASSERT_GT(Count(*after, tag, Red), 30) << "the coin tag shows";
            // The page opens with every game's icon once the cells have popped in.
            Shot page = TapUntil(more, rowY, "4_more_games", IconsShown, 3, 6);
            ASSERT_TRUE(page) << "no more-games page with its three icons";
            Shot paid = WaitForSettled("4_more_games_page", IconsShown);
            ASSERT_TRUE(paid) << "the page did not come to rest";
            // Closed, the menu is back, the coin tag gone.
            Shot back = TapUntil(kPageCloseX, kPageCloseY - strip / 2, "4_more_games_closed", menuUp, 3, 4);
            ASSERT_TRUE(back) << "the page did not close";
            opened = WaitForSettled("4_more_games_after", menuUp, kDeadline, 500, 950);
            ASSERT_TRUE(opened) << "the menu stays";
            EXPECT_LT(Count(*opened, tag, Red), 5) << "the more-games entry kept its coin tag";
        }
    }

    // Sharing, with too few wins for the reward, goes to the share sheet at once: the marked stand-in
    // over the game; shared, the menu is back without its share entry for the rest of the day.
    Shot sheet = TapUntil(share, rowY, "5_share_sheet", SheetShown, 3, 4);
    ASSERT_TRUE(sheet) << "no share sheet";
    Shot shared = TapUntil(kSheetShareX, kSheetShareY, "5_shared", [&](const engine::Texture2D& s) {
        return !SheetShown(s) && menuUp(s);
    }, 3, 4);
    ASSERT_TRUE(shared) << "the sheet did not close onto the menu";
    shared = WaitForSettled("5_shared_menu", menuUp, kDeadline, 500, 950);
    ASSERT_TRUE(shared) << "the menu did not come to rest";
    EXPECT_EQ(Entries(*shared).size(), expected - 1) << "the share entry still shows";

    if (android::kDeveloperBuild) {
        // The developer entry opens the developer panel over the screen's middle.
        const int test = entries[4];
        Shot panel = TapUntil(test, rowY, "6_developer_panel", [&](const engine::Texture2D& s) { return ChangedIn(*menu, s, {0, 150, kWidth, 450}) > 20000; }, 3, 4);
        EXPECT_TRUE(panel) << "no developer panel";
    }
    ASSERT_TRUE(Close()) << "the game did not end by itself";

    Read([] {
        EXPECT_EQ(TasksMgr::GetTaskSettingInt(TaskID::StarChest, "RealStars", -1, false), 0);
        EXPECT_EQ(TasksMgr::GetTaskSettingInt(TaskID::StarChest, "openStarChestCount", -1, false), 1);
        EXPECT_TRUE(DataMgr::S().adInfo().todayOpenedMoreGame());
        EXPECT_TRUE(DataMgr::S().gameInfo().isSharedToday());
        // The more games' 20 and the chest's 10 to 20.
        const int coins = DataMgr::S().player().coins();
        EXPECT_GE(coins, kStartCoins + 30);
        EXPECT_LE(coins, kStartCoins + 40);
    });
}
}  // namespace
