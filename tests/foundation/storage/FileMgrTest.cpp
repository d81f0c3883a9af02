// Text files by folder and name, the win-data sort that never loses the file, and built-in resources.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Application.h"
#include "foundation/storage/BundleFolder.h"
#include "foundation/storage/FileMgr.h"
#include "support/LogRecorder.h"

namespace {

namespace fs = std::filesystem;
using bundletest::ReadBytes;
using bundletest::WriteText;

// Gives the raw content, so the comparisons also see line ends and a missing last newline, which
// ReadFile would hide.
std::string Bytes(const fs::path& p) {
    const auto b = ReadBytes(p);
    return {b.begin(), b.end()};
}

class FileMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder carries the running test's name, so tests do not meet each other's files. It
        // is removed first because files of an earlier run would otherwise be appended to.
        dir = fs::path(engine::Application::persistentDataPath()) / "filemgr" /
              ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    fs::path File(const std::string& name) const { return dir / name; }
    fs::path dir;
};

TEST_F(FileMgrTest, WritesAppendLinesAndReadsGiveThemBack) {
    EXPECT_FALSE(FileMgr::ReadFile(dir.string(), "missing.txt").has_value());
    EXPECT_FALSE(fs::exists(File("missing.txt")));
    FileMgr::WriteFile(dir.string(), "wins.txt", "[1,2]");
    FileMgr::WriteFile(dir.string(), "wins.txt", "second");
    // WriteFile adds to the end of the file and closes each text with one newline; a second call
    // does not replace the first.
    EXPECT_EQ(Bytes(File("wins.txt")), "[1,2]\nsecond\n");
    EXPECT_EQ(FileMgr::ReadFile(dir.string(), "wins.txt"), (std::vector<std::string>{"[1,2]", "second"}));
    // Any line end, and a leading byte-order mark.
    WriteText(File("mixed.txt"), "\xEF\xBB\xBF" "a\r\nb\rc\n\nd");
    // A carriage return with a newline counts as one line end, so no empty line appears after "a".
    // Two newlines in a row do give one, and the last line counts without a newline behind it.
    EXPECT_EQ(FileMgr::ReadFile(dir.string(), "mixed.txt"), (std::vector<std::string>{"a", "b", "c", "", "d"}));
    EXPECT_FALSE(FileMgr::ReadFile(dir.string(), "").has_value());  // the folder itself
    FileMgr::DeleteFile(dir.string(), "wins.txt");
    EXPECT_FALSE(fs::exists(File("wins.txt")));
    FileMgr::DeleteFile(dir.string(), "wins.txt");  // already gone
}

TEST_F(FileMgrTest, SortFuncComparesTheIntLastElements) {
    // Only the sign of the comparison of the two last elements counts. If either side has no int
    // there, the result is 0, as for 2.5 against 1.
    struct Case {
        const char* a;
        const char* b;
        int order;
    } cases[] = {
        {"[1,30]", "[2,10]", 1},
        {"[\"x\",10]", "[20]", -1},
        {"[5,7]", "[9,7]", 0},
        {"{\"day\":3,\"score\":12}", "[13]", -1},  // an object's last member
        {"not json", "[1]", 0},
        {"[1,2.5]", "[1]", 0},
        {"[]", "[1]", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(FileMgr::SortFunc(c.a, c.b), c.order) << c.a << " vs " << c.b;
}

TEST_F(FileMgrTest, SortWinDataOrdersByTheLastElementKeepingTiesInFileOrder) {
    WriteText(File("wins.txt"), "[1,30]\n[2,10]\n[3,20]\n");
    FileMgr::SortWinData(dir.string(), "wins.txt");
    EXPECT_EQ(Bytes(File("wins.txt")), "[2,10]\n[3,20]\n[1,30]\n");
    WriteText(File("ties.txt"), "[\"x\",5]\r\n[\"y\",1]\r\n{\"z\":5}\r\n[\"w\",-2]");
    FileMgr::SortWinData(dir.string(), "ties.txt");
    // The keys are 5, 1, 5 and -2. The two lines with key 5 keep their order, "x" before "z",
    // which needs a stable sort. The rewrite also turns the line ends into plain newlines and
    // closes the last line.
    EXPECT_EQ(Bytes(File("ties.txt")), "[\"w\",-2]\n[\"y\",1]\n[\"x\",5]\n{\"z\":5}\n");
    EXPECT_FALSE(fs::exists(File("ties.txt.part")));
    // Nothing to sort, nothing to lose.
    FileMgr::SortWinData(dir.string(), "missing.txt");
    EXPECT_FALSE(fs::exists(File("missing.txt")));
    WriteText(File("empty.txt"), "");
    FileMgr::SortWinData(dir.string(), "empty.txt");
    EXPECT_EQ(Bytes(File("empty.txt")), "");
}

TEST_F(FileMgrTest, ALineWithoutAnIntLastElementLeavesTheFileByteForByte) {
    // The bad line is the third of four and the lines around it are out of order, so even a
    // partial sort would show. 99999999999 is a number but does not fit an int, and the empty
    // string stands for a blank line in the middle.
    for (const char* bad : {"not json", "[1,2.5]", "[1,\"7\"]", "[]", "", "[1,99999999999]", "{\"a\":[3]}"}) {
        test_support::LogRecorder log;
        const std::string text = std::string("[1,30]\r\n[2,10]\n") + bad + "\n[3,20]";
        WriteText(File("wins.txt"), text);
        FileMgr::SortWinData(dir.string(), "wins.txt");
        EXPECT_EQ(Bytes(File("wins.txt")), text) << "with the line '" << bad << "'";
        EXPECT_TRUE(log.Has(engine::LogType::Error, "line 3")) << bad;
    }
}

TEST_F(FileMgrTest, AKillDuringTheRewriteLeavesTheOldFileOrTheSortedOne) {
    // Enough lines that the sort takes a while; keys run backwards so the sorted file differs.
    std::string original, sorted;
    const int lines = 10000;
    auto line = [&](int i) { return "[\"game " + std::to_string(i) + "\"," + std::to_string(lines - i) + "]\n"; };
    for (int i = 0; i < lines; ++i) original += line(i);
    for (int i = lines - 1; i >= 0; --i) sorted += line(i);

    // Writes the unsorted file, sorts it in a child process and returns the microseconds from just
    // before the fork until the child is gone. A delay of 0 means no kill, which measures a whole
    // run.
    auto run = [&](std::chrono::microseconds killAfter) {
        WriteText(File("wins.txt"), original);
        const auto begin = std::chrono::steady_clock::now();
        const pid_t pid = fork();
        if (pid == 0) {
            FileMgr::SortWinData(dir.string(), "wins.txt");
            // Leaves without exit handlers, so the child does not run the test program's own
            // shutdown.
            _exit(0);
        }
        if (killAfter.count() > 0) {
            std::this_thread::sleep_for(killAfter);
            kill(pid, SIGKILL);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - begin);
    };
    const auto whole = run(std::chrono::microseconds(0));
    ASSERT_EQ(Bytes(File("wins.txt")), sorted);
    for (int round = 0; round < 16; ++round) {
        // From halfway through the sort to just past its end, where the writing happens.
        const auto at = std::chrono::microseconds(whole.count() / 2 + whole.count() * round / 25);
        // Round 0 kills at half of the measured time and round 15 at 0.5 + 15 / 25 = 1.1 times it.
        // If the child has already finished, the signal changes nothing and the sorted file is
        // expected.
        run(at);
        const std::string now = Bytes(File("wins.txt"));
        // Compares with == inside ASSERT_TRUE so that a failure prints the size and not two texts
        // of 10000 lines.
        ASSERT_TRUE(now == original || now == sorted) << "round " << round << ": " << now.size() << " bytes";
    }
}

struct ResourcesFileTest : bundletest::BundleFolder {};

TEST_F(ResourcesFileTest, SplitsAndDropsOnlyTheFirstEmptyPart) {
    WriteText(assets / "Resources/lists/words.txt", "a,,b,");
    WriteText(assets / "Resources/lead.txt", ",x,,y");
    WriteText(assets / "Resources/none.txt", "p|q");
    // The text "a,,b," splits into "a", "", "b" and "". The first empty part goes and the last one
    // stays. The path is given without the Resources folder and without .txt.
    EXPECT_EQ(FileMgr::ReadResourcesFile("lists/words", ','), (std::vector<std::string>{"a", "b", ""}));
    EXPECT_EQ(FileMgr::ReadResourcesFile("lead", ','), (std::vector<std::string>{"x", "", "y"}));
    EXPECT_EQ(FileMgr::ReadResourcesFile("none", '|'), (std::vector<std::string>{"p", "q"}));
    test_support::LogRecorder log;
    // A missing resource gives an empty list and an error that names it, not an exception.
    EXPECT_TRUE(FileMgr::ReadResourcesFile("lists/missing", ',').empty());
    EXPECT_TRUE(log.Has(engine::LogType::Error, "lists/missing"));
}

}  // namespace
