// Where the game's read-only data is found from the executable's own place, whatever the folder it was
// started from.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Application.h"

namespace fs = std::filesystem;

namespace {

// One case of the lookup. The paths are relative, and the test puts them under its own temporary
// root.
struct Layout {
    // Becomes the end of the test's name, for which gtest needs unique names without spaces or
    // punctuation.
    const char* name;
    const char* exe;       // below a temporary root
    const char* beside;    // a folder made before the lookup, or nullptr
    const char* expected;  // below the root
};

class DataFolderTest : public ::testing::TestWithParam<Layout> {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("spider-datafolder-" + std::to_string(::getpid()));
        // Clears what an earlier run with the same process id may have left, since a leftover
        // StreamingAssets folder would change the result.
        fs::remove_all(root);
        fs::create_directories(root);
    }
    void TearDown() override { fs::remove_all(root); }
    fs::path root;
};

TEST_P(DataFolderTest, FoundRelativeToTheExecutable) {
    const Layout& l = GetParam();
    // This folder is the only thing made on disk. The executable itself does not exist, so the
    // lookup has to work from its path alone.
    if (l.beside) fs::create_directories(root / l.beside);
    EXPECT_EQ(engine::Application::StreamingAssetsFor(root / l.exe), (root / l.expected).string());
}

// The cases fix an order of choice. A StreamingAssets folder beside the executable wins, even
// inside bin. Otherwise an executable in bin gets the share folder next to bin, whether or not it
// exists, so usr/bin/spider gives usr/share/spider-solitaire. Any other gets StreamingAssets one
// level above its own folder, so build/app/spider gives build/StreamingAssets.
INSTANTIATE_TEST_SUITE_P(
    Layouts, DataFolderTest,
    ::testing::Values(
        Layout{"BuildTreeGame", "build/app/spider", nullptr, "build/StreamingAssets"},
        Layout{"BuildTreeTests", "build/tests/shell_tests", nullptr, "build/StreamingAssets"},
        Layout{"Installed", "usr/bin/spider", nullptr, "usr/share/spider-solitaire"},
        Layout{"InstalledMissingData", "opt/games/bin/spider", nullptr, "opt/games/share/spider-solitaire"},
        // An installed binary never falls back on some build tree's data.
        Layout{"InstalledBesideABuildTree", "pfx/bin/spider", "pfx/StreamingAssets", "pfx/share/spider-solitaire"},
        Layout{"CarriedWithItsData", "portable/spider", "portable/StreamingAssets", "portable/StreamingAssets"},
        Layout{"CarriedInABinFolder", "kit/bin/spider", "kit/bin/StreamingAssets", "kit/bin/StreamingAssets"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DataFolderOverrideTest, TheVariableWinsOverTheExecutablesPlace) {
    std::optional<std::string> old;
    // Copied into a string at once, because setenv may invalidate the pointer that getenv
    // returned.
    if (const char* v = std::getenv("SPIDER_ASSETS_DIR")) old = v;
    setenv("SPIDER_ASSETS_DIR", "/somewhere/else", 1);
    EXPECT_EQ(engine::Application::streamingAssetsPath(), "/somewhere/else");
    unsetenv("SPIDER_ASSETS_DIR");
    // With an error code, read_symlink returns an empty path on failure instead of throwing past
    // the restore below.
    std::error_code ec;
    EXPECT_EQ(engine::Application::streamingAssetsPath(),
              engine::Application::StreamingAssetsFor(fs::read_symlink("/proc/self/exe", ec)));
    if (old) setenv("SPIDER_ASSETS_DIR", old->c_str(), 1);
}

}  // namespace
