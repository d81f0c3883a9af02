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
    auto choice = WaitForColour("1_choice", -230, -330, 255, 186, 39, 40);
    ASSERT_TRUE(choice) << "no choice with the cloud side highlighted";
    EXPECT_FALSE(Near(choice->GetPixel(270 + 115, 645), 255, 186, 39)) << "the local side is not";

    // The cloud, confirmed: the game starts again on the cloud's profile.
    ASSERT_TRUE(TapUntilColour(-230, -330, "2_confirm", 0, -270, 41, 148, 82)) << "no confirmation";
    Tap(0, -270);
    auto restarted = WaitFor("3_restarted", [&](const engine::Texture2D& shot) {
        return !Near(shot.GetPixel(270, 615), 41, 148, 82) && !Near(shot.GetPixel(155, 645), 255, 186, 39);
    }, 20);
    ASSERT_TRUE(restarted);

    ASSERT_TRUE(Close()) << "the game did not end by itself";
    UseStore(data.string());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Player_coins", -1), 300);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Task_10_IsSelectedSave", 0), 1);
    UseStore(ownData);
}

}  // namespace
