/*
 * Each public function forwards to its hook when one is set; otherwise it logs and falls back to
 * something its caller can go on with.
 */
#include "tasks/ui/EntryButtonHooks.h"

#include <string>

#include "engine/core/Debug.h"
#include "foundation/core/UnsetHook.h"

namespace {

void LogUnsetOnce(std::atomic_flag& told, const char* hook) {
    Tessel::LogUnsetHookOnce(told, std::string("EntryButtonHooks: ") + hook + " is not installed");
}

}  // namespace

std::optional<engine::Vector3> EntryButtonHooks::DailyButtonWorldPos() {
    if (dailyButtonWorldPos) return dailyButtonWorldPos();
    // Each function has its own flag, so one hook's message doesn't silence another's.
    static std::atomic_flag told;
    LogUnsetOnce(told, "dailyButtonWorldPos");
    return std::nullopt;
}

void EntryButtonHooks::DailyButtonAnimation(float endScale, std::function<void()> callBack) {
    if (dailyButtonAnimation) return dailyButtonAnimation(endScale, std::move(callBack));
    static std::atomic_flag told;
    LogUnsetOnce(told, "dailyButtonAnimation");
    // Runs before this function returns; an empty callback is skipped, since calling it would
    // throw.
    if (callBack) callBack();
}

void EntryButtonHooks::RefreshDailyGoalIcon() {
    if (refreshDailyGoalIcon) return refreshDailyGoalIcon();
    static std::atomic_flag told;
    LogUnsetOnce(told, "refreshDailyGoalIcon");
}

void EntryButtonHooks::RefreshDailySignIcon() {
    if (refreshDailySignIcon) return refreshDailySignIcon();
    static std::atomic_flag told;
    LogUnsetOnce(told, "refreshDailySignIcon");
}

void EntryButtonHooks::RefreshChallengeNewTag() {
    // Returning the void call ends the function here, so the log below is reached only when the
    // hook is unset.
    if (refreshChallengeNewTag) return refreshChallengeNewTag();
    static std::atomic_flag told;
    LogUnsetOnce(told, "refreshChallengeNewTag");
}
