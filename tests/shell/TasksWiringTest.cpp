// What the start-up wiring fills for the task libraries and for the foundation's label font, and how
// the filled hooks behave with nothing of the shell on screen.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/data/DataMgr.h"
#include "foundation/services/LocalizationMgr.h"
#include "foundation/storage/FreshStore.h"
#include "shell/Wiring.h"
#include "tasks/TaskRate.h"
#include "tasks/framework/TasksMgr.h"
#include "tasks/ui/DailyChallengeDialog.h"
#include "tasks/ui/EntryButtonHooks.h"

namespace {

struct TasksWiringTest : FreshStore {
    void SetUp() override {
        FreshStore::SetUp();
        DataMgr::S().Reset();
        Wiring::Install();
        TasksMgr::S().Init();
    }
    void TearDown() override {
        TasksMgr::s_registryForTests = nullptr;
        TasksMgr::S().Init();
        DataMgr::S().Reset();
        FreshStore::TearDown();
    }
};

}  // namespace

TEST_F(TasksWiringTest, EveryHookIsFilledAndASecondInstallKeepsThem) {
    Wiring::Install();
    EXPECT_TRUE(TasksMgr::registryFactory);
    EXPECT_TRUE(LocalizationMgr::languageDefaultFontName);
    EXPECT_TRUE(TaskRate::rateDialogHasAutoShow);
    EXPECT_TRUE(TaskRate::showRateDialog);
    EXPECT_TRUE(DailyChallengeDialog::startChallengeGame);
    EXPECT_TRUE(EntryButtonHooks::dailyButtonWorldPos);
    EXPECT_TRUE(EntryButtonHooks::dailyButtonAnimation);
    EXPECT_TRUE(EntryButtonHooks::refreshDailyGoalIcon);
    EXPECT_TRUE(EntryButtonHooks::refreshDailySignIcon);
    EXPECT_TRUE(EntryButtonHooks::refreshChallengeNewTag);
    // The framework's reset keeps the factory.
    TasksMgr::S().Init();
    EXPECT_EQ(TasksMgr::S().GetAllBasicTasks().size(), 14u);
}

TEST_F(TasksWiringTest, LabelFontIsTheLanguageTasksDefaultFont) {
    struct Case {
        const char* language;
        std::optional<std::string> font;
    } cases[] = {
        {"English", "Helvetica"},
        {"Japanese", "SourceHanSansCN-Regular"},
        {"Korean", "SourceHanSansKR-Regular"},
        // Fonts but no native name: not offered, so no answer.
        {"Thai", std::nullopt},
        {"Klingon", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        EXPECT_EQ(LocalizationMgr::languageDefaultFontName(c.language), c.font);
    }
    // Without the language task in the registry there is no answer either.
    TasksMgr::s_registryForTests = [] { return std::vector<std::shared_ptr<BasicTask>>{}; };
    TasksMgr::S().Init();
    EXPECT_EQ(LocalizationMgr::languageDefaultFontName("Japanese"), std::nullopt);
}

TEST_F(TasksWiringTest, WithNoEntryButtonOnScreenTheHooksDoNothingAndTheWaiterGoesOn) {
    EXPECT_FALSE(EntryButtonHooks::DailyButtonWorldPos().has_value());
    int waited = 0;
    EntryButtonHooks::DailyButtonAnimation(1.4f, [&] { ++waited; });
    EXPECT_EQ(waited, 1);
    EntryButtonHooks::RefreshDailyGoalIcon();
    EntryButtonHooks::RefreshDailySignIcon();
    EntryButtonHooks::RefreshChallengeNewTag();
    DailyChallengeDialog::startChallengeGame();
}
