#pragma once
// What the daily features' dialogs need of the shell's entry buttons (ButtonDaily, ButtonDailyGoal,
// ButtonDailySign, ButtonChallenge), which live above them. The start-up wiring sets the hooks; each
// acts on the button on screen and does nothing when that button is gone. The callers go through the
// static functions, which say once in the log when a hook is unset and then do the safe nothing.
#include <functional>
#include <optional>

#include "engine/core/Math.h"

class EntryButtonHooks {
public:
    // ButtonDaily::worldPos of the daily button; none when the button is gone.
    static inline std::function<std::optional<engine::Vector3>()> dailyButtonWorldPos;
    // ButtonDaily::Animation(endScale, callBack) when the button and its check mark are there;
    // otherwise callBack at once.
    static inline std::function<void(float endScale, std::function<void()> callBack)> dailyButtonAnimation;
    // ButtonDailyGoal::RefreshDailyIcon.
    static inline std::function<void()> refreshDailyGoalIcon;
    // ButtonDailySign::RefreshDailySignIcon.
    static inline std::function<void()> refreshDailySignIcon;
    // ButtonChallenge::RefreshNewTag.
    static inline std::function<void()> refreshChallengeNewTag;

    // Unset: none.
    static std::optional<engine::Vector3> DailyButtonWorldPos();
    // Unset: callBack at once, so whoever waits on it goes on.
    static void DailyButtonAnimation(float endScale, std::function<void()> callBack);
    static void RefreshDailyGoalIcon();
    static void RefreshDailySignIcon();
    static void RefreshChallengeNewTag();
};
