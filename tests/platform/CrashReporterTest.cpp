// The crash rules: which exceptions are ignored, reported or only end the application.
#include <gtest/gtest.h>

#include "PlatformTestSupport.h"
#include "android/MessageQueue.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "platform/crash/CrashReporter.h"

using namespace platform_test;

namespace {

// Eleven lines, each closed by a newline. The first begins with App::, the prefix that the ignore
// and discard settings below are matched against, and l3 to l11 carry their line number so that a
// cut shows where it fell.
constexpr const char* kTrace = "App::Fault: bad\nGameMgr.Update\nl3\nl4\nl5\nl6\nl7\nl8\nl9\nl10\nl11\n";

// The game object owns the component, so reporter is a plain pointer to something the fixture does
// not free.
struct CrashReporterTest : BridgeTest {
    void SetUp() override {
        BridgeTest::SetUp();
        reporter = engine::GameObject::Create("CrashReporter")->AddComponent<CrashReporter>();
    }
    // Nothing is thrown here. An entry of type Exception is written to the engine's log, which is
    // where the reporter hears of it.
    static void Exception(const std::string& message, const std::string& trace) {
        engine::Debug::Write(engine::LogType::Exception, message, trace);
    }
    // Counts sixty frames to the second and rounds to the nearest frame: 0.75 gives 45 frames and
    // 0.45 gives 27, even if the product lands just under the whole number.
    static void RunSeconds(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) Frame();
    }
    std::vector<std::vector<std::string>> Reports() const { return TextArgs(kSta, "onEvent"); }
    LogRecorder log;  // keeps the expected exceptions quiet
    CrashReporter* reporter = nullptr;
};

}  // namespace

// With no settings the trace is cut after nine lines, so l10, l11 and the newline that ended l9
// are gone.
TEST_F(CrashReporterTest, ReportsTheMessageAndTheFirstLinesThenQuitsAfterTheDelay) {
    Exception("App::Fault: bad", kTrace);
    const std::vector<std::vector<std::string>> expected = {
        {"1000", "-1", R"({"msg":"App::Fault: bad","trace":"App::Fault: bad\nGameMgr.Update\nl3\nl4\nl5\nl6\nl7\nl8\nl9"})"}};
    EXPECT_EQ(Reports(), expected);
    // 45 frames stay below the 0.8 s delay; the next 6 bring the total to 51 frames, or 0.85 s,
    // which is past it.
    RunSeconds(0.75);
    EXPECT_FALSE(engine::Application::isQuitRequested()) << "not before 0.8 s";
    RunSeconds(0.1);
    EXPECT_TRUE(engine::Application::isQuitRequested());
    EXPECT_FALSE(reporter->enabled());
}

TEST_F(CrashReporterTest, RemoteSettingsShapeTheReport) {
    struct Case {
        const char* settings;
        const char* message;
        const char* expected;
    };
    // CrashLines 0 and 12 both keep the whole trace with its closing newline, 12 being more than
    // the eleven lines there are. A smaller limit also drops the newline after the last kept line.
    // An empty message leaves the msg member out instead of sending it empty.
    const Case cases[] = {
        {R"({"CrashLines": 3, "CrashId": 77.9})", "App::Fault: bad",
         R"({"msg":"App::Fault: bad","trace":"App::Fault: bad\nGameMgr.Update\nl3"})"},
        {R"({"CrashLines": 0})", "m", R"({"msg":"m","trace":"App::Fault: bad\nGameMgr.Update\nl3\nl4\nl5\nl6\nl7\nl8\nl9\nl10\nl11\n"})"},
        {R"({"CrashLines": 12})", "m", R"({"msg":"m","trace":"App::Fault: bad\nGameMgr.Update\nl3\nl4\nl5\nl6\nl7\nl8\nl9\nl10\nl11\n"})"},
        {R"({"CrashLines": 2})", "", R"({"trace":"App::Fault: bad\nGameMgr.Update"})"},
        {R"({"CrashIgnores": "", "CrashLines": 1})", "m", R"({"msg":"m","trace":"App::Fault: bad"})"},
    };
    // The reporter made in SetUp picks up each new setting. The loop itself runs no frames, so the
    // quit delay that the first exception starts does not run out between cases.
    for (const Case& c : cases) {
        Settings(c.settings);
        Native().ClearCalls();
        Exception(c.message, kTrace);
        const auto reports = Reports();
        ASSERT_EQ(reports.size(), 1u) << c.settings;
        EXPECT_EQ(reports[0][2], c.expected) << c.settings;
    }
    // The last case names no CrashId, so the default is back although the first case set one: new
    // settings replace the earlier ones as a whole.
    EXPECT_EQ(TextArgs(kSta, "onEvent")[0][0], "1000");
    Settings(R"({"CrashId": 77.9})");
    Native().ClearCalls();
    Exception("m", kTrace);
    EXPECT_EQ(Reports()[0][0], "77") << "the id is truncated";
}

TEST_F(CrashReporterTest, IgnoredExceptionsNeitherReportNorQuit) {
    struct Case {
        const char* settings;
        const char* trace;
    };
    // Three separate reasons to ignore: the switch is off, an entry of the comma-separated list
    // begins the trace, or the default list applies because nothing is set. The empty entry
    // between the two commas does no harm to the entry after it.
    const Case cases[] = {
        {R"({"CrashReportOn": false})", kTrace},
        {R"({"CrashIgnores": "Other::,,App::"})", kTrace},
        {"{}", "nlohmann::json_abi::detail::parse_error: [json.exception.parse_error.101]\nx\n"},
    };
    for (const Case& c : cases) {
        Settings(c.settings);
        Exception("m", c.trace);
        EXPECT_TRUE(Reports().empty()) << c.settings;
    }
    // The settings are now empty, and the default rules would report this trace. Only the type
    // Error, and in the next line the missing trace, keep these two out.
    engine::Debug::Write(engine::LogType::Error, "an error is no crash", kTrace);
    Exception("no trace, no crash", "");
    EXPECT_TRUE(Reports().empty());
    RunSeconds(2);
    EXPECT_FALSE(engine::Application::isQuitRequested());
}

// A native message that does not parse costs only that message: the library's parse error is
// logged with a trace that begins with its namespace, which the default ignores.
TEST_F(CrashReporterTest, AMalformedDataChangeIsLoggedAndIgnored) {
    Platform::Init();
    // The text breaks off after "data":, so the parser throws. The message waits in the queue
    // until the next frame delivers it.
    android::MessageQueue::S().PostToReceiver("onDataDidChange", R"({"key": "attribution", "data": )");
    Frame();
    // This has to hold first, since an empty report list proves nothing if no exception reached
    // the log.
    ASSERT_TRUE(log.Has(engine::LogType::Exception, "parse_error")) << "logged as an exception";
    EXPECT_TRUE(Reports().empty());
    RunSeconds(2);
    EXPECT_FALSE(engine::Application::isQuitRequested());
}

TEST_F(CrashReporterTest, DiscardedExceptionsSendNothingButStillQuit) {
    // The discard entry matches the start of the trace as an ignore entry does, but the quit delay
    // still starts. At 0.5 s that is 30 frames: 27 are too few and 33 are enough.
    Settings(R"({"CrashDiscards": "App::", "CrashDelay": 0.5})");
    Exception("m", kTrace);
    EXPECT_TRUE(Reports().empty());
    RunSeconds(0.45);
    EXPECT_FALSE(engine::Application::isQuitRequested());
    RunSeconds(0.1);
    EXPECT_TRUE(engine::Application::isQuitRequested());
}

// The delay runs on real time: a game paused at time scale 0 still ends.
TEST_F(CrashReporterTest, QuitsWhileTheGameTimeStandsStill) {
    engine::Time::set_timeScale(0);
    Exception("m", kTrace);
    RunSeconds(0.9);
    EXPECT_TRUE(engine::Application::isQuitRequested());
}

TEST_F(CrashReporterTest, ListensOnlyWhileEnabled) {
    // Disabling takes the reporter off the log, and enabling puts it back. The second exception
    // after that falls within the quit delay and is still sent.
    reporter->set_enabled(false);
    Exception("m", kTrace);
    EXPECT_TRUE(Reports().empty());
    reporter->set_enabled(true);
    Exception("m", kTrace);
    Exception("again", kTrace);
    EXPECT_EQ(Reports().size(), 2u) << "each exception is reported";
    RunSeconds(0.9);
    EXPECT_TRUE(engine::Application::isQuitRequested());
    // Reaching the quit disabled the reporter, so the calls are cleared to show that a later
    // exception adds none.
    Native().ClearCalls();
    Exception("after the quit began", kTrace);
    EXPECT_TRUE(Reports().empty()) << "the reporter stopped listening";
}
