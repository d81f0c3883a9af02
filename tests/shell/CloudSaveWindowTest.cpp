// The cloud save in the built game's real window, on an X server of the test's own: a fresh data
// folder beside a simulated cloud that holds a device save of another profile (300 coins, level 5).
// The choice shows after the pull with the cloud side highlighted, choosing the cloud starts the game
// again on that profile; then the settings' data-migration button opens the social save, whose login,
// upload and download work. A screenshot of each step is kept in the test output. Skipped, saying
// why, where Xvfb, xdotool or ImageMagick's import cannot run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/storage/PlayerPrefs.h"
#include "foundation/data/DataMgr.h"
#include "foundation/data/Player.h"
#include "foundation/storage/JsonHelper.h"
#include "foundation/storage/PlayerPrefsMgr.h"
#include "support/GameWindow.h"
#include "tasks/framework/TasksMgr.h"

namespace {

namespace fs = std::filesystem;
constexpr const char* kDeviceId = "window-device-1";

// The table's felt, where the dialogs' panel was.
bool Felt(const engine::Color32& c) { return c.g > c.r + 15 && c.g >= c.b; }

bool Near(const engine::Color32& c, int r, int g, int b) {
    return std::abs(c.r - r) < 24 && std::abs(c.g - g) < 24 && std::abs(c.b - b) < 24;
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class CloudSaveWindowTest : public test_support::GameWindowTest {
protected:
    CloudSaveWindowTest() : GameWindowTest("spider_cloud_window_", "cloud_window_") {}
    void TearDown() override {
        GameWindowTest::TearDown();
        std::error_code ec;
        if (!data.empty() && !std::getenv("SPIDER_KEEP_TEST_DATA")) fs::remove_all(Cloud(), ec);
        UseStore(ownData);
    }
    // The simulated cloud's folder, beside the game's data folder.
    fs::path Cloud() const { return fs::path(data.string() + "-cloud"); }

    // Another profile's device save in the cloud under the device's attribution id: level 5, 300 coins,
    // past the first games' guides.
    void PutDeviceSave() {
        const fs::path other = data.string() + "-other";
        fs::create_directories(other);
        UseStore(other.string());
        WritePastGuidesProfile();
        Player& player = DataMgr::S().player();
        player.set_coins(300);
        player.set_totalExp(player.GetLevelNeededTotalExp(5));
        for (const char* key : {"Player_coins", "Player_totalExp", "Player_totalWinCount", "Player_totalPlayCount", "Player_failedTimes"})
            PlayerPrefsMgr::AddBackupKey(key, PlayerPrefsMgr::ValueType::Int);
        TasksMgr::SetPublicSettingString(TasksMgr::kLastVersionName, TasksMgr::kVersion, true);
        const std::string document = PlayerPrefsMgr::Backup();
        UseStore(ownData);
        fs::remove_all(other);
        ASSERT_EQ(JsonHelper::GetInt(JsonHelper::ToObject(document), "Player_coins", -1), 300);
        fs::create_directories(Cloud() / "device");
        std::ofstream(Cloud() / "attribution_id") << kDeviceId << "\n";
        std::ofstream(Cloud() / "device" / (std::string(kDeviceId) + ".json")) << document;
    }
    // Waits for the pixel at reference units (1080 x 1920, centre origin, y up) to show the colour.
    std::shared_ptr<engine::Texture2D> WaitForColour(const std::string& name, float x, float y, int r, int g, int b,
                                                     double seconds) {
        const int px = static_cast<int>(kWidth / 2 + x * kWidth / 1080.f), py = static_cast<int>(kHeight / 2 - y * kHeight / 1920.f);
        return WaitFor(name, [&](const engine::Texture2D& shot) { return Near(shot.GetPixel(px, py), r, g, b); }, seconds, 0.25);
    }
    std::shared_ptr<engine::Texture2D> TapUntilColour(float tx, float ty, const std::string& name, float x, float y, int r, int g,
                                                      int b) {
        for (int i = 0; i < 4; ++i) {
            if (Tap(tx, ty) != 0) return nullptr;
            if (auto shot = WaitForColour(name, x, y, r, g, b, 5)) return shot;
        }
        return nullptr;
    }
};

TEST_F(CloudSaveWindowTest, TheChoiceRestoresTheCloudAndTheSocialSaveLogsInUploadsAndDownloads) {
    PutDeviceSave();
    Launch();
    ASSERT_FALSE(FindGameWindow().empty()) << "the game opened no window";

    // The choice, 3.5 s after the pull's answer: the cloud side (level 5 against 1) in the highlight.
    // (Sampled beside the buttons' captions.)
    auto choice = WaitForColour("1_choice", -100, -330, 255, 186, 39, 40);
    ASSERT_TRUE(choice) << "no choice with the cloud side highlighted";
    EXPECT_FALSE(Near(choice->GetPixel(450, 645), 255, 186, 39)) << "the local side is not";

    // The cloud, confirmed: the game starts again on the cloud's profile.
    ASSERT_TRUE(TapUntilColour(-230, -330, "2_confirm", 170, -270, 41, 148, 82)) << "no confirmation";
    Tap(0, -270);
    auto restarted = WaitFor("3_restarted", [&](const engine::Texture2D& shot) {
        return Felt(shot.GetPixel(40, 480)) && Felt(shot.GetPixel(270, 820));
    }, 30);
    ASSERT_TRUE(restarted);

    // The settings, scrolled to their end, where the data-migration link is.
    auto settings = TapUntilColour(-216, -884, "4_settings", -470, 760, 247, 242, 230);
    ASSERT_TRUE(settings) << "no settings";
    for (int i = 0; i < 3; ++i)
        RunTool({"xdotool", "mousemove", "--window", id, "270", "820", "mousedown", "1", "sleep", "0.05", "mousemove", "--window", id,
                 "270", "600", "sleep", "0.05", "mousemove", "--window", id, "270", "300", "sleep", "0.05", "mousemove", "--window",
                 id, "270", "150", "sleep", "0.1", "mouseup", "1"});
    // The list settled after the last drag: two pictures in a row alike.
    std::vector<int> last;
    auto still = WaitFor("5_settings_end", [&](const engine::Texture2D& shot) {
        std::vector<int> now;
        for (int y = 0; y < kHeight; y += 4)
            for (int x = 0; x < kWidth; x += 4) {
                const engine::Color32 c = shot.GetPixel(x, y);
                now.push_back(c.r << 16 | c.g << 8 | c.b);
            }
        const bool same = now == last;
        last = std::move(now);
        return same;
    }, 10, 0.3);
    ASSERT_TRUE(still) << "the settings list did not settle";

    // The data-migration link opens the social save, logged out: only the login button.
    ASSERT_TRUE(TapUntilColour(0, -620, "6_social_save", 240, -80, 59, 89, 153)) << "no social save dialog";
    // The login: the marked stand-in sheet, then logged in, upload and download offered.
    ASSERT_TRUE(TapUntilColour(0, -80, "7_login_sheet", -60, -300, 51, 102, 204)) << "no login sheet";
    ASSERT_TRUE(TapUntilColour(-230, -300, "8_logged_in", 260, -40, 41, 148, 82)) << "no upload button";
    // The upload, confirmed: the cloud folder then holds the document, and the game says so.
    ASSERT_TRUE(TapUntilColour(0, -40, "9_upload_confirm", 170, -340, 41, 148, 82)) << "no upload confirmation";
    ASSERT_EQ(Tap(0, -340), 0);
    auto uploaded = WaitForColour("10_uploaded", 170, -220, 41, 148, 82, 20);
    ASSERT_TRUE(uploaded) << "no alert after the upload";
    fs::path social;
    for (auto& entry : fs::directory_iterator(Cloud() / "social")) social = entry.path();
    ASSERT_FALSE(social.empty()) << "the cloud folder holds no social save";
    const JsonHelper::Json stored = JsonHelper::ToObject(ReadFile(social));
    EXPECT_EQ(JsonHelper::GetInt(stored, "Player_coins", -1), 300);

    // Another device uploads to the same account meanwhile; the download brings its coins here.
    JsonHelper::Json other = stored;
    other["Player_coins"] = 777;
    std::ofstream(social) << other.dump();
    ASSERT_TRUE(TapUntilColour(0, -220, "11_alert_closed", -470, 760, 247, 242, 230)) << "the alert did not close";
    ASSERT_TRUE(TapUntilColour(0, -620, "12_social_save_again", 260, -200, 59, 89, 153)) << "no download button";
    ASSERT_TRUE(TapUntilColour(0, -200, "13_download_confirm", 170, -340, 41, 148, 82)) << "no download confirmation";
    ASSERT_EQ(Tap(0, -340), 0);
    auto downloaded = WaitFor("14_downloaded", [&](const engine::Texture2D& shot) {
        return Felt(shot.GetPixel(40, 100)) && Felt(shot.GetPixel(40, 480));
    }, 30);
    EXPECT_TRUE(downloaded) << "the game did not start again";

    ASSERT_TRUE(Close()) << "the game did not end by itself";
    UseStore(data.string());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Player_coins", -1), 777) << "the social save's coins";
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Task_10_IsSelectedSave", 0), 1);
    UseStore(ownData);
}

}  // namespace
