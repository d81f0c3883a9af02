// The built game's first start in a real window where its data folder refuses writes: a read-only
// folder, and a full disk (a file size limit of 0 set in the game's process before it execs, SIGXFSZ
// ignored, so its writes fail with EFBIG). It reaches the table with the alert that progress cannot be
// saved, plays on once it is answered, and ends cleanly; the read-only folder, made writable while the
// game runs, gets the whole store. The screenshots are kept in the test output. Skipped, saying why,
// where Xvfb, xdotool or ImageMagick's import cannot run.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/storage/PlayerPrefs.h"
#include "support/GameWindow.h"
#include "support/Unwritable.h"

namespace {

namespace fs = std::filesystem;

class StoreWindowTest : public test_support::GameWindowTest {
protected:
    StoreWindowTest() : GameWindowTest("store_window_test_", "store_window_") {}
    void TearDown() override {
        chmod(data.c_str(), 0755);
        GameWindowTest::TearDown();
    }

    // The alert: its light panel (860 x 640 units at the centre of 1080 x 1920) on both sides of the
    // green OK button (420 x 130 units at (0, -220)); the table's felt is green too, but never light.
    static constexpr int kOkX = 270, kOkY = 590;
    static bool AlertShows(const engine::Texture2D& shot) {
        int panel = 0, button = 0;
        for (int dy = -20; dy <= 20; dy += 4) {
            for (int x : {70, 90, 110, 130, 150, 390, 410, 430, 450, 470}) {
                const auto c = shot.GetPixel(x, kOkY + dy);
                if (c.r > 220 && c.g > 215 && c.b > 195) ++panel;
            }
            for (int x : {185, 200, 215, 325, 340, 355}) {
                const auto c = shot.GetPixel(x, kOkY + dy);  // the template's green, 41 148 82
                if (std::abs(c.r - 41) < 30 && std::abs(c.g - 148) < 30 && std::abs(c.b - 82) < 30) ++button;
            }
        }
        return panel > 90 && button > 50;
    }
    // Pixels that differ between two pictures inside the band of the columns.
    static int ColumnsChanged(const engine::Texture2D& a, const engine::Texture2D& b) {
        return Changed(a, b, kHeight / 6, kHeight * 3 / 4);
    }
    bool Stored() const {
        std::error_code ec;
        return fs::exists(data / "prefs.db", ec) && fs::file_size(data / "prefs.db", ec) > 0;
    }

    // The alert is shown over the table, answered with OK, and the table plays: a click on the stock
    // deals a row.
    void TellsAndPlays(const std::string& prefix) {
        ASSERT_FALSE(FindGameWindow().empty()) << "the game opened no window";
        ASSERT_TRUE(WaitFor(prefix + "alert", AlertShows, 30)) << "the alert that progress cannot be saved";
        auto table = TapUntil(kOkX, kOkY, prefix + "table", [](const engine::Texture2D& s) { return !AlertShows(s); });
        ASSERT_TRUE(table) << "OK closes the alert";
        // The opening deal has ended when two pictures in a row show the same card faces.
        int lastFaces = -1;
        auto before = WaitFor(prefix + "dealt", [&](const engine::Texture2D& shot) {
            const int faces = CardFaces(shot);
            const bool settled = faces > 2000 && faces == lastFaces;
            lastFaces = faces;
            return settled;
        }, 20);
        ASSERT_TRUE(before) << "the opening deal lands on the columns";
        // The stock sits at the right end of the row above the columns: (1020, 320) of 1080 x 1920 units.
        ASSERT_EQ(Click(505, 160), 0);
        auto after = WaitFor(prefix + "after_stock",
                             [&](const engine::Texture2D& s) { return ColumnsChanged(*before, s) > 500; }, 10);
        EXPECT_TRUE(after) << "a row of ten cards landed on the columns";
    }
};

TEST_F(StoreWindowTest, AFirstStartOnAReadOnlyFolderTellsPlaysAndSavesOnceItCanBeWritten) {
    chmod(data.c_str(), 0555);
    if (!test_support::ModesRefuseWritesAfterExec(data.parent_path()))
        GTEST_SKIP() << "a read-only folder does not stop the game's writes here, even without CAP_DAC_OVERRIDE";
    Launch({}, {}, test_support::DropModeBypassBeforeExec);
    TellsAndPlays("read_only_");
    if (HasFatalFailure()) return;
    EXPECT_TRUE(fs::is_empty(data)) << "nothing written in a read-only folder";

    // Writable again: the flushes write the store, and so does the way out.
    chmod(data.c_str(), 0755);
    bool stored = false;
    for (int i = 0; i < 100 && !(stored = Stored()); ++i) test_support::Sleep(0.1);
    EXPECT_TRUE(stored) << "a flush wrote the store";
    const auto status = Close();
    ASSERT_TRUE(status) << "the game did not end by itself";
    EXPECT_EQ(*status, 0);
    std::string save;
    UseStore(data.string());
    save = engine::PlayerPrefs::GetString("GameMgr_Save");
    UseStore(ownData);
    EXPECT_FALSE(save.empty()) << "the game in progress was written";
}

TEST_F(StoreWindowTest, AFirstStartOnAFullDiskTellsPlaysAndEndsCleanly) {
    Launch({}, {}, test_support::FillDiskBeforeExec);
    TellsAndPlays("full_disk_");
    if (HasFatalFailure()) return;
    EXPECT_FALSE(Stored()) << "nothing fits on a full disk";
    const auto status = Close();
    ASSERT_TRUE(status) << "the game did not end by itself";
    EXPECT_EQ(*status, 0);
    EXPECT_FALSE(Stored());
}

}  // namespace
