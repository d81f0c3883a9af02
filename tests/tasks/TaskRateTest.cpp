// The rating task's back-to-home popup through the shell's two rating hooks: whether the prompt may
// open by itself, and the prompt.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "foundation/data/DataMgr.h"
#include "foundation/storage/FreshStore.h"
#include "support/LogRecorder.h"
#include "tasks/TaskRate.h"
#include "tasks/framework/TasksMgr.h"

namespace {

// Runs the framework with the rating task alone and puts the two static hooks back afterwards,
// since they outlive a single test.
struct TaskRateTest : FreshStore {
    void SetUp() override {
        FreshStore::SetUp();
        DataMgr::S().Reset();
        savedHasAutoShow = TaskRate::rateDialogHasAutoShow;
        savedShow = TaskRate::showRateDialog;
        // The registry has to be in place before Init, which builds the task list from it.
        TasksMgr::s_registryForTests = [] { return std::vector<std::shared_ptr<BasicTask>>{std::make_shared<TaskRate>()}; };
        TasksMgr::S().Init();
    }
    void TearDown() override {
        TaskRate::rateDialogHasAutoShow = savedHasAutoShow;
        TaskRate::showRateDialog = savedShow;
        // Cleared before Init, so that the rebuilt list no longer comes from this test's registry.
        TasksMgr::s_registryForTests = nullptr;
        TasksMgr::S().Init();
        DataMgr::S().Reset();
        FreshStore::TearDown();
    }
    static TaskRate& Task() {
        TaskRate* task = TaskRate::S();
        EXPECT_NE(task, nullptr);
        return *task;
    }

    std::function<bool()> savedHasAutoShow;
    std::function<void(std::function<void()>)> savedShow;
};

}  // namespace

TEST_F(TaskRateTest, OffersItselfWhenThePromptMayOpenByItself) {
    for (bool autoShow : {true, false}) {
        SCOPED_TRACE(autoShow);
        // The hook is replaced between rounds on the same task, so the answer has to be asked from
        // the hook each time and not remembered.
        TaskRate::rateDialogHasAutoShow = [autoShow] { return autoShow; };
        EXPECT_EQ(Task().hasBackToHomeNotificationUI(), autoShow);
    }
}

TEST_F(TaskRateTest, APromptThatCannotOpenLetsTheFlowGoOnOnce) {
    std::vector<std::function<void()>> closeCallbacks;
    // The hook only keeps the callback and opens nothing, so the flow must already have resumed
    // when the show call returns.
    TaskRate::showRateDialog = [&](std::function<void()> closeCallback) { closeCallbacks.push_back(closeCallback); };
    int finished = 0;
    Task().ShowBackToHomeNotificationUI([&] { ++finished; });
    ASSERT_EQ(closeCallbacks.size(), 1u);
    EXPECT_EQ(finished, 1);
    // A close reported afterwards resumes nothing more.
    closeCallbacks.front()();
    EXPECT_EQ(finished, 1);
}

TEST_F(TaskRateTest, WithoutTheShellsHooksNothingIsOfferedAndTheFlowGoesOn) {
    TaskRate::rateDialogHasAutoShow = nullptr;
    TaskRate::showRateDialog = nullptr;
    test_support::LogRecorder recorder;
    int finished = 0;
    // Two rounds use the two missing hooks four times in all, yet at most two errors may be
    // logged. The flow resumes in both rounds.
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(Task().hasBackToHomeNotificationUI());
        Task().ShowBackToHomeNotificationUI([&] { ++finished; });
    }
    EXPECT_EQ(finished, 2);
    // Each missing hook is reported once at most.
    EXPECT_LE(recorder.Count(engine::LogType::Error), 2);
}
