// The daily goals' stored progress ("Task_5_Progress", "ID-progress-claimed" records) and their day
// ("Task_5_Day") as the task reads them at a start. Any text reads without a fault; a goal reads the
// last record of its ID that is three numbers (a record of another shape resets it, one of three parts
// that are not all numbers is passed over); progress stays within the goal; a stored day other than
// today resets every goal; and what the task stores reads back as the same goals.
//
// Input, one field a line: the stored progress, the stored day, the actions to take (w win, v video,
// c challenge win, k claim every finished goal).
#include <memory>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "foundation/storage/IntParse.h"
#include "foundation/storage/PlayerPrefsMgr.h"
#include "tasks/TaskDailyGoals.h"

namespace {

using Task = TaskDailyGoals;

// The shipped table's shape: win 3 games, win a challenge, win 2 games or watch a video.
constexpr const char* kTable = R"([{"ID":1,"ConditionType":1,"ConditionValue":3,"RewardValue":20,"Title":"t1"},
{"ID":2,"ConditionType":2,"ConditionValue":1,"RewardValue":30,"Title":"t2"},
{"ID":3,"ConditionType":3,"ConditionValue":2,"RewardValue":50,"Title":"t3"}])";
constexpr int kConditions[] = {3, 1, 2};
constexpr int kToday = 20240510;

struct Expected {
    int progress = 0;
    bool claimed = false;
};

std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + 1)
        parts.push_back(text.substr(start, at - start));
    parts.push_back(text.substr(start));
    return parts;
}

// The goals the stored text stands for, by the reading rules.
std::vector<Expected> ExpectedOf(const std::string& stored)
{
    std::vector<Expected> goals(3);
    if (stored.empty())
        return goals;
    for (const std::string& record : Split(stored, ',')) {
        const std::vector<std::string> parts = Split(record, '-');
        int32_t id = 0;
        if (!IntParse::TryParse(parts[0], id) || id < 1 || id > 3)
            continue;
        Expected& goal = goals[static_cast<size_t>(id - 1)];
        if (parts.size() != 3) {
            goal = {};
            continue;
        }
        int32_t progress = 0, claim = 0;
        if (!IntParse::TryParse(parts[1], progress) || !IntParse::TryParse(parts[2], claim))
            continue;
        const int condition = kConditions[id - 1];
        // A finished goal stays finished until the day's reset.
        if (goal.progress != condition || progress == 0)
            goal.progress = progress < condition ? progress : condition;
        goal.claimed = parts[2] == "1";
    }
    return goals;
}

std::unique_ptr<Task> Start()
{
    auto task = std::make_unique<Task>();
    task->ReadDailyGoalsConfigText(kTable);
    task->OnStart();
    fuzz::Require(task->GetAllDailyGoals().size() == 3, "the goal table reads as other than three goals");
    return task;
}

void RequireGoals(const Task& task, const std::vector<Expected>& expected, const std::string& when)
{
    for (size_t i = 0; i < 3; ++i) {
        const Task::Goal& goal = *task.GetAllDailyGoals()[i];
        fuzz::Require(goal.progress() >= 0 && goal.progress() <= goal.conditionValue,
                      "goal " + std::to_string(i + 1) + " reads progress " + std::to_string(goal.progress()) +
                          " outside the goal " + when);
        fuzz::Require(goal.progress() == expected[i].progress && goal.isClaimed() == expected[i].claimed,
                      "goal " + std::to_string(i + 1) + " reads as " + goal.record() + " " + when);
        fuzz::Require(goal.isFinished() == (goal.progress() == goal.conditionValue), "a goal's finish is not its progress");
    }
}

std::vector<Expected> Held(const Task& task)
{
    std::vector<Expected> goals;
    for (const auto& goal : task.GetAllDailyGoals())
        goals.push_back({goal->progress(), goal->isClaimed()});
    return goals;
}

// What the task stores reads back, at the next start, as the goals it holds.
void RequireReadsBack(const Task& task, const std::string& when)
{
    const std::string stored = PlayerPrefsMgr::GetString("Task_5_Progress");
    const auto next = Start();
    RequireGoals(*next, Held(task), when + " (stored \"" + stored + "\")");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::Setup();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::vector<std::string> f = fuzz::Fields(data, size, 3);
    fuzz::FreshStore(2024, 5, 10);
    const fuzz::DeviceRun device;
    PlayerPrefsMgr::SetString("Task_5_Progress", f[0], false);
    if (!f[1].empty())
        PlayerPrefsMgr::SetInt("Task_5_Day", fuzz::IntField(f[1]), false);

    auto task = Start();
    RequireGoals(*task, ExpectedOf(f[0]), "after the start");
    RequireReadsBack(*task, "after the start");

    const bool sameDay = !f[1].empty() && fuzz::IntField(f[1]) == kToday;
    const std::vector<Expected> before = Held(*task);
    task->OnNewDay();
    fuzz::Require(PlayerPrefsMgr::GetInt("Task_5_Day") == kToday, "a new day does not store today");
    RequireGoals(*task, sameDay ? before : std::vector<Expected>(3), sameDay ? "after today's notice" : "after a new day");
    RequireReadsBack(*task, "after the day's notice");

    for (size_t i = 0; i < f[2].size() && i < 16; ++i) {
        switch (f[2][i]) {
        case 'w': task->OnGameWin(); break;
        case 'v': task->OnWatchVideo(); break;
        case 'c': task->GetAllDailyGoals()[1]->set_progress(task->GetAllDailyGoals()[1]->progress() + 1); break;
        case 'k':
            for (Task::Goal* goal : task->unclaimedDailyGoals())
                goal->set_isClaimed(true);
            break;
        default: continue;
        }
        RequireGoals(*task, Held(*task), "after an action");
        RequireReadsBack(*task, std::string("after action ") + f[2][i]);
    }
    fuzz::Require(task->unclaimedCount() + task->finishedAndClaimedCount() <= 3, "more than three goals count");
    return 0;
}
