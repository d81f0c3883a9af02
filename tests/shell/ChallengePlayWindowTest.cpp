// The daily challenge played in the built game's real window, on an X server of the test's own, on a
// day whose one-suit deal the play driver wins. First run: the tool bar's Menu, the menu's challenge
// button, the calendar's Play deals the day's deal with its date banner, and a row from the stock makes
// the game save it. Between the runs the test plays that saved deal by the driver up to where it can
// finish by itself (tapping a hundred moves by mouse would take minutes). Second run: the resumed
// challenge offers to finish, OK plays it out, the win dialog stamps the day. Third run: the menu's
// calendar shows the day won and opens the medal room. The store afterwards holds the day won on its
// date and its medal. A screenshot of each step is kept in the test output. Skipped, saying why, where Xvfb, xdotool or
// ImageMagick's import cannot run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cardgame/DataMgr.h"
#include "cardgame/spider/PlayDriver.h"
#include "cardgame/spider/Round.h"
#include "engine/render/Texture2D.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/data/DataMgr.h"
#include "foundation/storage/DateTime.h"
#include "foundation/storage/PlayerPrefsMgr.h"
#include "shell/GameMgr.h"
#include "support/GameWindow.h"
#include "tasks/TaskDailyChallenge.h"

namespace {

using CardGame::Spider::Round;
namespace fs = std::filesystem;
using Shot = std::shared_ptr<engine::Texture2D>;

// A day whose one-suit challenge deal the play driver wins, passing where it can finish by itself; noon, so any zone within 11 hours keeps the date.
constexpr int kYear = 2026, kMonth = 2, kDay = 12;
// Window pixels: the tool bar's Menu, the menu's challenge button, the calendar's Play and Medals, the stock.
constexpr int kMenuX = 54, kMenuY = 922;
constexpr int kChallengeX = 183, kChallengeY = 575;
constexpr int kPlayX = 385, kPlayY = 780, kMedalsX = 70, kMedalsY = 145;
constexpr int kStockX = 505, kStockY = 160;
// The date banner between the corner buttons, above its text.
constexpr int kBannerLeftX = 100, kBannerRightX = 440, kBannerY = 8;
// The day's cell in the win dialog and in the calendar (February 2026 starts on a Sunday).
constexpr int kStampX = 314, kStampY = 385, kCalendarDayX = 335, kCalendarDayY = 367;

long long NoonOfTheDay() { return DateTime::DaysFromCivil(kYear, kMonth, kDay) * 86400LL + 12 * 3600; }

bool Near(engine::Color32 p, int r, int g, int b, int tolerance = 14) {
    return std::abs(p.r - r) < tolerance && std::abs(p.g - g) < tolerance && std::abs(p.b - b) < tolerance;
}

class ChallengePlayWindowTest : public test_support::GameWindowTest {
protected:
    ChallengePlayWindowTest() : GameWindowTest("spider_challenge_play_window_", "challenge_play_window_") { waitByClock = true; }

    void TearDown() override {
        Close();
        if (!data.empty()) UseStore(ownData);
        GameWindowTest::TearDown();
    }
    // A player past the first games' guides, so no guide covers the menu or the table.
    void PrepareProfile() {
        UseStore(data.string());
        WritePastGuidesProfile();
        UseStore(ownData);
    }
    void Launch() {
        // A few seconds on from the first run's start, the same day.
        const long long now = NoonOfTheDay() + 60 * runs++;
        GameWindowTest::Launch({"--now", std::to_string(now)});
        if (HasFatalFailure()) return;
        ASSERT_FALSE(FindGameWindow().empty()) << "the game opened no window";
    }

    // Gold pixels (a won day's medal) in a cell around a point.
    static int Gold(const engine::Texture2D& s, int cx, int cy) {
        int gold = 0;
        for (int y = cy - 22; y <= cy + 22; ++y)
            for (int x = cx - 22; x <= cx + 22; ++x) {
                const engine::Color32 p = s.GetPixel(x, y);
                gold += p.r > 200 && p.g > 150 && p.g < 220 && p.b < 120;
            }
        return gold;
    }
    // The challenge entry's green round face on the menu's light panel, the menu standing `up`
    // pixels high on the banner's strip.
    static bool MenuShown(const engine::Texture2D& s, int up) {
        int face = 0, panel = 0;
        for (int y = kChallengeY - up - 25; y <= kChallengeY - up + 25; y += 2)
            for (int x = kChallengeX - 90; x <= kChallengeX + 90; x += 2) {
                const engine::Color32 p = s.GetPixel(x, y);
                face += p.g > 110 && p.g > p.r + 60 && p.g > p.b + 30;
                panel += Near(p, 247, 242, 230, 10);
            }
        return face > 150 && panel > 600;
    }
    // The calendar, centred in the room above the strip: `lift` pixels higher than without one.
    static bool CalendarShown(const engine::Texture2D& s, int lift) {
        return Near(s.GetPixel(kPlayX, kPlayY + 15 - lift), 41, 148, 82) && Near(s.GetPixel(30, 500), 247, 242, 230);
    }
    // The tool bar's Menu, then the menu's challenge button.
    bool OpenCalendar(const std::string& menuName, const std::string& calendarName) {
        // Once a banner shows, the bar and the menu stand on its strip, and the calendar is centred
        // in the room above it.
        strip = BannerStripNow(menuName + "_bar");
        const int barY = kMenuY - strip;
        const int up = strip;
        if (!TapUntil(kMenuX, barY, menuName, [up](const engine::Texture2D& s) { return MenuShown(s, up); }, 6, 4)) {
            ADD_FAILURE() << "no menu with the challenge button";
            return false;
        }
        const int lift = strip / 2;
        if (!TapUntil(kChallengeX, kChallengeY - strip, calendarName, [lift](const engine::Texture2D& s) { return CalendarShown(s, lift); })) {
            ADD_FAILURE() << "the challenge button opened no calendar";
            return false;
        }
        return true;
    }

    // The banner's strip when the calendar was last opened.
    int strip = 0;

    // What the game stored, read after it ended.
    std::string Stored(const std::string& key) {
        UseStore(data.string());
        const std::string value = PlayerPrefsMgr::GetString(key, "");
        UseStore(ownData);
        return value;
    }
    int StoredInt(const std::string& key) {
        UseStore(data.string());
        const int value = PlayerPrefsMgr::GetInt(key, -1);
        UseStore(ownData);
        return value;
    }

    int runs = 0;
};

TEST_F(ChallengePlayWindowTest, MenuCalendarPlayWinStampAndMedalRoom) {
    PrepareProfile();
    Launch();
    // The scenes and the opening graded deal; Menu is tapped until the menu rises with its challenge button.
    const Shot dealt = WaitFor("1_dealt", [](const engine::Texture2D& s) { return Near(s.GetPixel(kMenuX, kMenuY - 30), 13, 44, 27, 40); }, 30);
    ASSERT_TRUE(dealt) << "no table";
    ASSERT_TRUE(OpenCalendar("2_menu", "3_calendar"));

    // Play: the calendar and the menu close, today's challenge is dealt and its date banner comes down.
    const Shot banner = TapUntil(kPlayX, kPlayY - strip / 2, "4_challenge_banner", [](const engine::Texture2D& s) {
        return !Near(s.GetPixel(30, 500), 247, 242, 230) && Near(s.GetPixel(kBannerLeftX, kBannerY), 20, 31, 51, 25) &&
               Near(s.GetPixel(kBannerRightX, kBannerY), 20, 31, 51, 25);
    }, 3, 8);
    ASSERT_TRUE(banner) << "no challenge dealt with its date banner";
    // The banner leaves by itself; then a row from the stock makes the game save the deal.
    const Shot table = WaitFor("5_challenge", [](const engine::Texture2D& s) { return !Near(s.GetPixel(kBannerLeftX, kBannerY), 20, 31, 51, 25); }, 20);
    ASSERT_TRUE(table) << "the banner stayed";
    ASSERT_TRUE(TapUntil(kStockX, kStockY, "6_row", [&](const engine::Texture2D& s) { return Changed(*table, s, 200, 720) > 500; }))
        << "no row from the stock";
    // The row lands; the save follows its step.
    ASSERT_TRUE(WaitForSettled("6_row_landed", [](const engine::Texture2D&) { return true; }, kDeadline, 200, 720))
        << "the row did not come to rest";
    Close();

    // The saved game is the day's one-suit deal, played as the challenge of that day.
    const std::string save = Stored(GameMgr::Key("Save"));
    ASSERT_FALSE(save.empty()) << "the challenge was not saved";
    const auto saved = Round::FromJson(save);
    const auto seed = CardGame::DataMgr::S().GetSpiderChallangeRound(kYear, kMonth, kDay);
    EXPECT_EQ(saved->gameMode(), CardGame::Spider::GameMode::OneSuit);
    EXPECT_EQ(saved->defaultDatas(), seed.datas()) << "the day's deal";
    EXPECT_EQ(saved->GetUserExtraInfo("game_mode").value_or(""), "challenge");
    const std::string playing = Stored("Task_6_playingChallenge");
    ASSERT_FALSE(playing.empty()) << "no challenge in play stored";
    EXPECT_EQ(nlohmann::json::parse(playing).at("m_dayTimestamp").get<int64_t>(),
              DateTime::DaysFromCivil(kYear, kMonth, kDay) * 86400);

    // The driver plays that deal from its start to where it can finish by itself; the rest of it wins.
    {
        Round round;
        round.InitDataBySavedObj(*saved);
        while (!round.userSteps().empty()) ASSERT_TRUE(round.Undo());
        CardGame::Spider::PlayDriver driver(round);
        while (round.status() == Round::Status::Playing && driver.Step()) {
        }
        ASSERT_EQ(round.status(), Round::Status::Autocompletable) << "the driver does not bring this day to its finish";
        UseStore(data.string());
        PlayerPrefsMgr::SetString(GameMgr::Key("Save"), round.jsonString(), true);
        PlayerPrefsMgr::Save(true);
        engine::PlayerPrefs::Save();
        UseStore(ownData);
        EXPECT_EQ(driver.Play(), Round::Status::Win);
    }

    // Second run: the resumed challenge offers to finish (its dark panel at the bottom); OK plays it out.
    Launch();
    auto offer = [](const engine::Texture2D& s) { return Near(s.GetPixel(30, 740), 20, 31, 51); };
    ASSERT_TRUE(WaitFor("7_resumed", offer, 40)) << "no offer to finish the game";
    ASSERT_TRUE(TapUntil(185, 830, "8_finishing", [&](const engine::Texture2D& s) { return !offer(s); })) << "OK did nothing";

    // The win dialog slides in and stamps the day: the gold medal and its ring on the day's cell.
    ASSERT_TRUE(WaitFor("9_win_dialog", [](const engine::Texture2D& s) { return Near(s.GetPixel(30, 500), 247, 242, 230); }, 40))
        << "no win dialog";
    ASSERT_TRUE(WaitFor("10_stamp", [](const engine::Texture2D& s) { return Gold(s, kStampX, kStampY) > 150; }, 15, 0.1))
        << "no stamp on the day's cell";

    // The rest of the win chain (the day's goals, the result, ads and offers) belongs to other tests:
    // once the win dialog has closed, the game ends with the win stored.
    ASSERT_TRUE(WaitFor("11_after_win", [](const engine::Texture2D& s) { return Gold(s, kStampX, kStampY) < 50; }, 20))
        << "the win dialog stayed";
    Close();

    // Third run, the same day: the menu's calendar shows the day won.
    Launch();
    ASSERT_TRUE(WaitFor("12_next_deal", [](const engine::Texture2D& s) { return Near(s.GetPixel(30, 500), 33, 113, 70, 20); }, 30))
        << "no table";
    // The calendar shows the day won; its Medals button opens the medal room.
    ASSERT_TRUE(OpenCalendar("13_menu", "14_calendar_won"));
    const Shot calendar = Screenshot("14_calendar_won");
    ASSERT_TRUE(calendar);
    const int lift = strip / 2;
    EXPECT_GT(Gold(*calendar, kCalendarDayX, kCalendarDayY - lift), 150) << "the calendar shows the day won";
    // The medal room's month cell: the room, 1600 units tall, stands centred above the strip and
    // shrinks to fit the room left with its margin.
    const float scale = std::min(1.f, 2.f * static_cast<float>(kHeight - strip) * 0.96f / 1600);
    const int cellX = static_cast<int>(std::lround(kWidth / 2 + (55 - kWidth / 2) * scale));
    const int cellY = static_cast<int>(std::lround((kHeight - strip) / 2 + (590 - kHeight / 2) * scale));
    ASSERT_TRUE(TapUntil(kMedalsX, kMedalsY - lift, "15_medal_room", [lift, cellX, cellY](const engine::Texture2D& s) {
        return !Near(s.GetPixel(kMedalsX, kMedalsY - lift), 237, 181, 46) && Near(s.GetPixel(cellX, cellY), 160, 185, 215);
    })) << "no medal room";
    Close();

    // The store: the day won on its date, one medal this month and for all time, no challenge in play.
    std::vector<int> days(31, 0);
    days[kDay - 1] = 4;
    const std::string month = std::to_string(kYear) + "_" + std::to_string(kMonth);
    EXPECT_EQ(Stored("Task_6_MonthlyRecord_" + month), TaskDailyChallenge::EncodeMonth(days, TaskDailyChallenge::DaysInMonth(kYear, kMonth)));
    EXPECT_EQ(StoredInt("Task_6_Medals_" + month), 1);
    EXPECT_EQ(StoredInt("Task_6_allTimeMedal"), 1);
    EXPECT_EQ(Stored("Task_6_playingChallenge"), "");
}

}  // namespace
