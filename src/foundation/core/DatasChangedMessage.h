#pragma once
// Event keys of changed records (block 4000).

enum class DatasChangedMessage : int {
    BEGIN = 4000,
    RefreshName = 4001,
    RefreshDailyGoalsProcess = 4002,
    RefreshTheme = 4003,     // [kind (ThemeItem.ItemType)]; AllThemes (2147483647) for a full refresh
    RefreshSettings = 4004,  // [which setting (CardGame.Setting.Type)], or none
    END = 4005,
};

// Member names for the bus's messages; null for a value that is no member.
constexpr const char* EventKeyName(DatasChangedMessage key) {
    switch (key) {
        case DatasChangedMessage::BEGIN: return "BEGIN";
        case DatasChangedMessage::RefreshName: return "RefreshName";
        case DatasChangedMessage::RefreshDailyGoalsProcess: return "RefreshDailyGoalsProcess";
        case DatasChangedMessage::RefreshTheme: return "RefreshTheme";
        case DatasChangedMessage::RefreshSettings: return "RefreshSettings";
        case DatasChangedMessage::END: return "END";
    }
    return nullptr;
}
