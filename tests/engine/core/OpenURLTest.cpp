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
        calls = dir / "calls.txt";
        // A stand-in handler that writes how many arguments it got and each of them, whole at once (a
        // rename), after adding its address to the list of every call.
        const fs::path handler = dir / "xdg-open";
        std::ofstream(handler) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"" << out.string() << ".$$\"\n"
                               << "printf '%s\\n' \"$1\" >> \"" << calls.string() << "\"\n"
                               << "mv \"" << out.string() << ".$$\" \"" << out.string() << "\"\n";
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
    // The handler's arguments once it has written them; none after a generous deadline.
    std::vector<std::string> HandlerArgs() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!fs::exists(out) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return Lines(out);
    }
    static std::vector<std::string> Lines(const fs::path& file) {
        std::ifstream in(file);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    fs::path dir, out, calls;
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
    EXPECT_FALSE(fs::exists(out));
    // A real call after them: once the handler has taken it, it is the only address it ever got.
    engine::Application::openURLRecorderForTests = nullptr;
    ASSERT_TRUE(engine::Application::OpenURL("https://example.org/last"));
    EXPECT_EQ(HandlerArgs(), (std::vector<std::string>{"1", "https://example.org/last"}));
    EXPECT_EQ(Lines(calls), std::vector<std::string>{"https://example.org/last"}) << "the recorded address reached no handler";
}

}  // namespace
