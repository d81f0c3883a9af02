#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/Application.h"
#include "engine/storage/PlayerPrefs.h"

using engine::PlayerPrefs;

namespace {
struct PlayerPrefsTest : ::testing::Test {
    void SetUp() override {
        PlayerPrefs::DeleteAll();
        PlayerPrefs::Save();
    }
    void TearDown() override { PlayerPrefs::CloseForTests(); }
};
}  // namespace

TEST_F(PlayerPrefsTest, ValuesSurviveReopenWithTheirKinds) {
    PlayerPrefs::SetInt("coins", 125);
    PlayerPrefs::SetFloat("volume", 0.75f);
    PlayerPrefs::SetString("name", "Zoë \"quoted\"");
    PlayerPrefs::SetString("empty", "");
    PlayerPrefs::Save();
    PlayerPrefs::CloseForTests();
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 125);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("volume"), 0.75f);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Zoë \"quoted\"");
    EXPECT_TRUE(PlayerPrefs::HasKey("empty"));
    // A value read as another kind gives the default, as the engine's store does.
    EXPECT_EQ(PlayerPrefs::GetInt("name", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("coins", "x"), "x");
}

TEST_F(PlayerPrefsTest, UnsavedChangesAreLostButSavedOnesStay) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::Save();
    PlayerPrefs::SetInt("a", 2);
    PlayerPrefs::SetInt("b", 3);
    PlayerPrefs::DeleteKey("a");
    PlayerPrefs::CloseForTests();  // as if the process died
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
}

TEST_F(PlayerPrefsTest, DeleteKeyAndDeleteAllReachTheFile) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    PlayerPrefs::Save();
    PlayerPrefs::DeleteKey("a");
    PlayerPrefs::Save();
    PlayerPrefs::CloseForTests();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_TRUE(PlayerPrefs::HasKey("b"));
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetInt("c", 3);
    PlayerPrefs::Save();
    PlayerPrefs::CloseForTests();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    EXPECT_EQ(PlayerPrefs::GetInt("c"), 3);
}

TEST_F(PlayerPrefsTest, KilledProcessLosesOnlyWhatWasNotSaved) {
    PlayerPrefs::SetInt("base", 7);
    PlayerPrefs::Save();
    PlayerPrefs::CloseForTests();
    int pipefd[2];
    ASSERT_EQ(pipe(pipefd), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // Child: many saves in a row, then pending changes that never get saved.
        for (int i = 1; i <= 200; ++i) {
            PlayerPrefs::SetInt("counter", i);
            PlayerPrefs::SetString("blob", std::string(2000, static_cast<char>('a' + i % 26)));
            PlayerPrefs::Save();
            if (i == 50) { char c = 1; (void)!write(pipefd[1], &c, 1); }
        }
        PlayerPrefs::SetInt("unsaved", 1);
        for (;;) pause();
    }
    char c;
    ASSERT_EQ(read(pipefd[0], &c, 1), 1);
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    close(pipefd[0]);
    close(pipefd[1]);
    EXPECT_EQ(PlayerPrefs::GetInt("base"), 7);
    const int counter = PlayerPrefs::GetInt("counter");
    EXPECT_GE(counter, 50);
    EXPECT_LE(counter, 200);
    // Each save is whole: the blob belongs to the same save as the counter.
    EXPECT_EQ(PlayerPrefs::GetString("blob"), std::string(2000, static_cast<char>('a' + counter % 26)));
    EXPECT_FALSE(PlayerPrefs::HasKey("unsaved"));
}

namespace {
std::string PrefsFile() { return engine::Application::persistentDataPath() + "/prefs.db"; }
}  // namespace

TEST_F(PlayerPrefsTest, FailedOpenIsTriedAgainNotTakenForAnEmptyStore) {
    namespace fs = std::filesystem;
    PlayerPrefs::SetInt("coins", 500);
    PlayerPrefs::Save();
    PlayerPrefs::CloseForTests();
    const std::string file = PrefsFile();
    const std::string good = file + ".good";
    fs::copy_file(file, good, fs::copy_options::overwrite_existing);
    { std::ofstream(file, std::ios::binary | std::ios::trunc) << std::string(4096, 'x'); }
    EXPECT_ANY_THROW(PlayerPrefs::GetInt("coins"));
    // The fault clears (the file is readable again): the saved value is there, not a fresh default
    // that a later Save would write over it.
    fs::copy_file(good, file, fs::copy_options::overwrite_existing);
    fs::remove(good);
    EXPECT_EQ(PlayerPrefs::GetInt("coins", -1), 500);
}

TEST_F(PlayerPrefsTest, UnreadableTableIsAnErrorNotAnEmptyStore) {
    PlayerPrefs::CloseForTests();
    std::filesystem::remove(PrefsFile());
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(PrefsFile().c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE prefs (key TEXT PRIMARY KEY, value TEXT);"
                               "INSERT INTO prefs VALUES ('coins', '500');",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    EXPECT_ANY_THROW(PlayerPrefs::HasKey("coins"));
    PlayerPrefs::CloseForTests();
    std::filesystem::remove(PrefsFile());
}
