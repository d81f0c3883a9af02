#pragma once
// Event keys of the common UI (block 1000). Payloads are listed beside the senders.

enum class UICommonMessage : int {
    BEGIN = 1000,
    HomeSpinButtonWillAppear = 1001,
    HomeSpinButtonWillDisappear = 1002,
    GameSpinButtonWillAppear = 1003,
    GameSpinButtonWillDisappear = 1004,
    RefreshCoins = 1005,  // [coins (int), start position (engine::Vector3), finished (action or null), show text (bool)]
    RefreshUIDailyChallenge = 1006,
    FlyThemeItem = 1007,
    ClearDeQueue = 1008,
    RefreshExp = 1009,  // none, or [experience (int), start position (engine::Vector3), null]
    RefreshSettingNewTag = 1010,
    StarChestClose = 1011,
    GameToolBarShow = 1012,
    GameToolBarHide = 1013,
    TopBarShow = 1014,
    TopBarHide = 1015,
    CloseTokensFlyEffect = 1016,
    END = 1017,
};

// Member names for the bus's messages; null for a value that is no member.
constexpr const char* EventKeyName(UICommonMessage key) {
    switch (key) {
        case UICommonMessage::BEGIN: return "BEGIN";
        case UICommonMessage::HomeSpinButtonWillAppear: return "HomeSpinButtonWillAppear";
        case UICommonMessage::HomeSpinButtonWillDisappear: return "HomeSpinButtonWillDisappear";
        case UICommonMessage::GameSpinButtonWillAppear: return "GameSpinButtonWillAppear";
        case UICommonMessage::GameSpinButtonWillDisappear: return "GameSpinButtonWillDisappear";
        case UICommonMessage::RefreshCoins: return "RefreshCoins";
        case UICommonMessage::RefreshUIDailyChallenge: return "RefreshUIDailyChallenge";
        case UICommonMessage::FlyThemeItem: return "FlyThemeItem";
        case UICommonMessage::ClearDeQueue: return "ClearDeQueue";
        case UICommonMessage::RefreshExp: return "RefreshExp";
        case UICommonMessage::RefreshSettingNewTag: return "RefreshSettingNewTag";
        case UICommonMessage::StarChestClose: return "StarChestClose";
        case UICommonMessage::GameToolBarShow: return "GameToolBarShow";
        case UICommonMessage::GameToolBarHide: return "GameToolBarHide";
        case UICommonMessage::TopBarShow: return "TopBarShow";
        case UICommonMessage::TopBarHide: return "TopBarHide";
        case UICommonMessage::CloseTokensFlyEffect: return "CloseTokensFlyEffect";
        case UICommonMessage::END: return "END";
    }
    return nullptr;
}
