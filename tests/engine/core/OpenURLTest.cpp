// The open-address call hands the address to the desktop's handler as one argument, without a shell.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Application.h"

namespace {

namespace fs = std::filesystem;

struct OpenURLTest : ::testing::Test {
    void SetUp() override {
        dir = fs::temp_directory_path() / ("open_url_test_" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        out = dir / "args.txt";
        // A stand-in handler that writes how many arguments it got and each of them.
        const fs::path handler = dir / "xdg-open";
        std::ofstream(handler) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"" << out.string() << "\"\n";
        fs::permissions(handler, fs::perms::owner_all);
        oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
        setenv("PATH", (dir.string() + ":" + oldPath).c_str(), 1);
    }
    void TearDown() override {
        setenv("PATH", oldPath.c_str(), 1);
        engine::Application::openURLRecorderForTests = nullptr;
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    std::vector<std::string> HandlerArgs() {
        for (int i = 0; i < 200 && !fs::exists(out); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        std::ifstream in(out);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    fs::path dir, out;
    std::string oldPath;
};

TEST_F(OpenURLTest, TheWholeAddressReachesTheHandlerAsOneArgumentAndNothingInItRuns) {
    const std::string link = "mailto:help@example.com?subject=a b;touch " + (dir / "ran").string() + "&body=$(id) `id`";
    ASSERT_TRUE(engine::Application::OpenURL(link));
    const auto args = HandlerArgs();
    ASSERT_EQ(args.size(), 2u);
    EXPECT_EQ(args[0], "1");
    EXPECT_EQ(args[1], link);
    EXPECT_FALSE(fs::exists(dir / "ran")) << "no shell read the address";
}

TEST_F(OpenURLTest, ARecorderTakesTheAddressInsteadOfTheHandlerAndAnEmptyAddressOpensNothing) {
    std::vector<std::string> seen;
    engine::Application::openURLRecorderForTests = [&](const std::string& url) { seen.push_back(url); };
    EXPECT_TRUE(engine::Application::OpenURL("https://example.com"));
    EXPECT_FALSE(engine::Application::OpenURL(""));
    EXPECT_EQ(seen, std::vector<std::string>{"https://example.com"});
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(fs::exists(out));
}

}  // namespace
