#pragma once
// Task ids (the number in each task's preference keys) and the launch-flow priorities.

enum class TaskID : int {
    GameAward = 0,
    UpdateChecker = 1,
    UpdateBonus = 2,
    RetainBonus = 3,
    DailySign = 4,
    DailyGoals = 5,
    DailyChallenge = 6,
    DailyChallengeV2 = 7,
    StarChest = 8,
    Rate = 9,
    Backup = 10,
    LanguageSetting = 11,
    IdlePush = 12,
    NoonPush = 13,
    NightPush = 14,
    // no 15
    Guide = 16,
    DailyWinChest = 17,
    GuideSuit = 18,
};

// The ordering key of the app-launch and back-to-home flows, higher first; a task that sets none has 0.
enum class TaskAppLaunchPriority : int {
    None = 0,
    DailyChallenge = 301,
    Guide = 401,
    DailySign = 601,
    DailyGoals = 701,
    StarChest = 801,
    RetainBonus = 901,
    UpdateBonus = 1001,
    LanguageSetting = 1101,
    GameAward = 1201,
};
