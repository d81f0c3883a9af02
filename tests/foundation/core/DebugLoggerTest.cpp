// The developer log sink: the file it writes frame by frame and the screen list it keeps.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "CoreTestSupport.h"
#include "engine/core/Application.h"
#include "foundation/core/DebugLogger.h"

namespace {

namespace fs = std::filesystem;
using Tessel::DebugLogger;

class DebugLoggerTest : public coretest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // Fetched after the base SetUp, which resets the engine, so the test works with the logger
        // that exists after that reset.
        logger = DebugLogger::S();
        ASSERT_NE(logger, nullptr);
    }
    void TearDown() override {
        // Lines still waiting belong to this test's file, not the next one's.
        if (logger && logger->outPath().size()) engine::PlayerLoop::Tick(kDt);
        // The base reset comes last because the Tick above still needs the logger alive to write
        // out its lines.
        CoreTest::TearDown();
    }
    // Binary mode keeps the bytes as they are, so the mark and the line ends can be compared
    // exactly. A file that cannot be opened reads as an empty string.
    static std::string ReadFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static constexpr const char* kBom = "\xEF\xBB\xBF";
    // Null after a test has destroyed the logger itself; TearDown checks for that before using it.
    DebugLogger* logger = nullptr;
};

TEST_F(DebugLoggerTest, WritesEveryMessageInTheFrameAfterItWasLogged) {
    const std::string path = engine::Application::persistentDataPath() + "/outLog.txt";
    // The temporary stream closes at the end of this statement, so the old file is on disk before
    // InitDebuggerLog has to remove it.
    std::ofstream(path) << "old run\n";
    // An empty folder argument selects persistentDataPath, as the path check below shows.
    logger->InitDebuggerLog("", true, false);
    EXPECT_EQ(logger->outPath(), path);
    EXPECT_FALSE(fs::exists(path)) << "a new session starts a new file";

    engine::Debug::Log("first");
    engine::Debug::LogWarning("second");
    // Logging only queues the lines; the file appears when the next Tick writes them.
    EXPECT_FALSE(fs::exists(path));
    engine::PlayerLoop::Tick(kDt);
    EXPECT_EQ(ReadFile(path), std::string(kBom) + "first\nsecond\n");

    engine::Debug::LogError("third");
    engine::PlayerLoop::Tick(kDt);
    EXPECT_EQ(ReadFile(path), std::string(kBom) + "first\nsecond\nthird\n") << "one mark, at the start only";
}

TEST_F(DebugLoggerTest, ScreenListKeepsTheLastTwentyOneErrorTextsAndTraces) {
    logger->InitDebuggerLog("", true, false);
    std::vector<std::string> all;
    for (int i = 0; i < 25; ++i) {
        engine::Debug::Write(engine::LogType::Error, "error " + std::to_string(i), "trace " + std::to_string(i));
        engine::Debug::Log("not on screen");
        all.push_back("error " + std::to_string(i));
        all.push_back("trace " + std::to_string(i));
    }
    // 25 errors give 50 strings, and the last 21 begin at position 29, which is "trace 14". The
    // limit counts single strings, not pairs, so the list can open with a trace whose error text
    // is already gone. The plain Log lines never enter it.
    const std::vector<std::string> last21(all.end() - 21, all.end());
    EXPECT_EQ(DebugLogger::lines(), last21);
}

TEST_F(DebugLoggerTest, ExceptionsGoToTheScreenListToo) {
    logger->InitDebuggerLog("", true, false);
    engine::Debug::Write(engine::LogType::Exception, "boom", "at Somewhere");
    // Guards the index below: size() is unsigned, so size() - 2 on a shorter list would wrap to a
    // huge number.
    ASSERT_GE(DebugLogger::lines().size(), 2u);
    EXPECT_EQ(DebugLogger::lines()[DebugLogger::lines().size() - 2], "boom");
    EXPECT_EQ(DebugLogger::lines().back(), "at Somewhere");
}

TEST_F(DebugLoggerTest, SaveLogJoinsTheTextsWithCommas) {
    // The values may be of mixed types: a bool is written as "True", and 2.5 keeps its short form.
    DebugLogger::SaveLog({std::string("a"), 1, true, 2.5});
    EXPECT_EQ(DebugLogger::lines().back(), "a, 1, True, 2.5");
}

TEST_F(DebugLoggerTest, LineThatCannotBeWrittenStaysQueuedForTheNextFrame) {
    const std::string folder = engine::Application::persistentDataPath() + "/not-yet";
    // A folder left by an earlier run would let the first write succeed and defeat the test.
    fs::remove_all(folder);
    logger->InitDebuggerLog(folder, true, false);
    engine::Debug::Log("kept");
    engine::PlayerLoop::Tick(kDt);  // the folder is missing: the write fails
    ASSERT_FALSE(DebugLogger::pendingLines().empty());
    EXPECT_EQ(DebugLogger::pendingLines().front(), "kept");

    fs::create_directories(folder);
    engine::PlayerLoop::Tick(kDt);
    EXPECT_TRUE(DebugLogger::pendingLines().empty());
    // rfind with position 0 is a starts-with check, so whatever follows the kept line in the file
    // does not matter.
    EXPECT_EQ(ReadFile(folder + "/outLog.txt").rfind(std::string(kBom) + "kept\n", 0), 0u);
}

TEST_F(DebugLoggerTest, NothingIsRecordedBeforeInitialisationOrAfterDestruction) {
    engine::Debug::Log("before");
    EXPECT_TRUE(DebugLogger::pendingLines().empty());

    logger->InitDebuggerLog("", true, false);
    engine::PlayerLoop::Tick(kDt);
    logger->Reset();
    // Reset has destroyed the logger; clearing the pointer keeps TearDown from calling into it.
    logger = nullptr;
    engine::Debug::Log("after");  // the destroyed sink must not be called
    EXPECT_TRUE(DebugLogger::pendingLines().empty());
}

}  // namespace
