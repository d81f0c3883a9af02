#pragma once
// A streaming-assets folder of a test's own, with bundles made by the real packer.
#include <gtest/gtest.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/storage/TextAsset.h"

extern char** environ;

namespace bundletest {

namespace fs = std::filesystem;

inline std::vector<std::uint8_t> ReadBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteText(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

// The text of an asset that may be missing, so a failing check reports instead of crashing.
inline std::string TextOf(const std::shared_ptr<engine::TextAsset>& asset) {
    return asset ? asset->text() : "<missing>";
}

// Runs the packer; its exit status.
inline int RunPacker(const std::vector<std::string>& args) {
    std::vector<std::string> all = {SPIDER_PACKER_PATH};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Points the engine's streaming-assets folder at a fresh temporary folder for one test.
struct BundleFolder : ::testing::Test {
    fs::path assets;   // the streaming-assets folder
    fs::path sources;  // the asset files a test packs

    void SetUp() override {
        std::string tmpl = (fs::path(std::getenv("SPIDER_DATA_DIR")) / "assets-XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        const fs::path root = tmpl;
        assets = root / "StreamingAssets";
        sources = root / "sources";
        fs::create_directories(assets);
        fs::create_directories(sources);
        if (const char* old = std::getenv("SPIDER_ASSETS_DIR")) m_oldAssets = old;
        setenv("SPIDER_ASSETS_DIR", assets.c_str(), 1);
        ASSERT_EQ(engine::Application::streamingAssetsPath(), assets.string());
    }
    void TearDown() override {
        if (m_oldAssets) setenv("SPIDER_ASSETS_DIR", m_oldAssets->c_str(), 1);
        else unsetenv("SPIDER_ASSETS_DIR");
        fs::remove_all(assets.parent_path());
    }

    // Writes the files {name, text} into sources/<tag>/ and packs them as bundle `name` at `out`.
    int Pack(const fs::path& out, const std::string& bundleName,
             const std::vector<std::pair<std::string, std::string>>& files) {
        const auto folder = sources / std::to_string(m_packs++);
        std::vector<std::string> args = {out.string(), bundleName};
        for (const auto& [file, text] : files) {
            WriteText(folder / file, text);
            args.push_back((folder / file).string());
        }
        return RunPacker(args);
    }
    // Packs into the streaming-assets folder under the bundle's own name.
    int Pack(const std::string& bundleName, const std::vector<std::pair<std::string, std::string>>& files) {
        return Pack(assets / bundleName, bundleName, files);
    }

private:
    std::optional<std::string> m_oldAssets;
    int m_packs = 0;
};

// Collects the engine log while alive, silencing its echo.
struct LogCapture {
    std::vector<std::pair<engine::LogType, std::string>> lines;
    engine::ListenerId id;
    LogCapture() {
        engine::Debug::echo = false;
        id = engine::Application::logMessageReceived().Add(
            [this](const std::string& c, const std::string&, engine::LogType t) { lines.emplace_back(t, c); });
    }
    ~LogCapture() {
        engine::Application::logMessageReceived().Remove(id);
        engine::Debug::echo = true;
    }
    int Errors(const std::string& prefix = "") const {
        int n = 0;
        for (const auto& [t, c] : lines)
            if (t == engine::LogType::Error && c.rfind(prefix, 0) == 0) ++n;
        return n;
    }
};

}  // namespace bundletest
