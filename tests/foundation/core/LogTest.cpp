// The levelled logger at its fixed level.
#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "foundation/core/DebugLogger.h"
#include "foundation/core/Log.h"

namespace {

using coretest::LogRecorder;

// Checks which log levels reach the engine log and that messages pass through the formatter. A
// LogRecorder created at the start of a test collects the entries that arrive while it exists.
class LogTest : public coretest::CoreTest {};

TEST_F(LogTest, AtTheFixedErrorLevelOnlyErrorsReachTheEngineLog) {
    LogRecorder log;
    Tessel::Log::i("info {0}", 1);
    Tessel::Log::w("warning {0}", 2);
    Tessel::DebugLogger::DumpStack();  // goes out at warning level
    EXPECT_TRUE(log.entries.empty());

    Tessel::Log::e("Load {0} failed: {1:D2}", "bundle", 7);
    // Stops the test when the count is wrong, since entries[0] would not exist in an empty list.
    ASSERT_EQ(log.entries.size(), 1u);
    EXPECT_EQ(log.entries[0].type, engine::LogType::Error);
    EXPECT_EQ(log.entries[0].message, "Load bundle failed: 07");
}

TEST_F(LogTest, MessagesAreFormatsEvenWithoutArguments) {
    LogRecorder log;
    Tessel::Log::e("brace { and {0} stay");
    // A ready-made list spreads over {0} and {1}.
    Tessel::Log::e("{0}+{1}", Tessel::Args{1, 2});
    EXPECT_EQ(log.Messages(engine::LogType::Error), (std::vector<std::string>{"brace { and {0} stay", "1+2"}));
}

}  // namespace
