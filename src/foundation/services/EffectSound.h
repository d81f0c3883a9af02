/*
 * Names the reward and effect sounds; the values also index the effect name array that
 * BuiltinSounds reads, so both must keep the same order.
 */
#pragma once
// Reward and effect sounds; None plays nothing.

enum class EffectSound : int {
    None = 0,
    AddCoin = 1,
    AddExp = 2,
    AddDailyGoalExp = 3,
    DealADCards = 4,
    FlipADCard = 5,
    KnockSeal = 6,
    LevelUp = 7,
    OpenStarChest = 8,
    GameResult = 9,
    OpenResultChest = 10,
    OpenDailyGoalsChest = 11,
    ShowDailySigned = 12,
    SpinLoop = 13,
    SpinStop = 14,
    GetMedal = 15,
    ReduceCoin = 16,
    GameOver = 17,
    MagicWand = 18,
    FillRCB = 19,
    Nice = 20,
    Bravo = 21,
};
