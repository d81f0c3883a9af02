#include "tasks/ui/EntryButtonHooks.h"

#include <string>

#include "engine/core/Debug.h"

namespace {

void LogUnsetOnce(bool& logged, const char* hook) {
    if (logged) return;
    logged = true;
    engine::Debug::LogError(std::string("EntryButtonHooks: ") + hook + " is not installed");
}

}  // namespace

std::optional<engine::Vector3> EntryButtonHooks::DailyButtonWorldPos() {
    if (dailyButtonWorldPos) return dailyButtonWorldPos();
    static bool logged = false;
    LogUnsetOnce(logged, "dailyButtonWorldPos");
    return std::nullopt;
}

void EntryButtonHooks::DailyButtonAnimation(float endScale, std::function<void()> callBack) {
    if (dailyButtonAnimation) return dailyButtonAnimation(endScale, std::move(callBack));
    static bool logged = false;
    LogUnsetOnce(logged, "dailyButtonAnimation");
    if (callBack) callBack();
}

void EntryButtonHooks::RefreshDailyGoalIcon() {
    if (refreshDailyGoalIcon) return refreshDailyGoalIcon();
    static bool logged = false;
    LogUnsetOnce(logged, "refreshDailyGoalIcon");
}

void EntryButtonHooks::RefreshDailySignIcon() {
    if (refreshDailySignIcon) return refreshDailySignIcon();
    static bool logged = false;
    LogUnsetOnce(logged, "refreshDailySignIcon");
}

void EntryButtonHooks::RefreshChallengeNewTag() {
    if (refreshChallengeNewTag) return refreshChallengeNewTag();
    static bool logged = false;
    LogUnsetOnce(logged, "refreshChallengeNewTag");
}
