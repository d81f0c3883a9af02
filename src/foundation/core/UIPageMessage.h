#pragma once
// Event keys of pages and dialogs (block 2000).

enum class UIPageMessage : int {
    BEGIN = 2000,
    UIDialogDidShow = 2001,  // [dialog name (UIDialogName)]
    UIDialogDidHide = 2002,  // [dialog name (UIDialogName)]
    PageEnterStart = 2003,
    PageEnterEnd = 2004,
    PageExitStart = 2005,
    PageExitEnd = 2006,
};

// Member names for the bus's messages; null for a value that is no member.
constexpr const char* EventKeyName(UIPageMessage key) {
    switch (key) {
        case UIPageMessage::BEGIN: return "BEGIN";
        case UIPageMessage::UIDialogDidShow: return "UIDialogDidShow";
        case UIPageMessage::UIDialogDidHide: return "UIDialogDidHide";
        case UIPageMessage::PageEnterStart: return "PageEnterStart";
        case UIPageMessage::PageEnterEnd: return "PageEnterEnd";
        case UIPageMessage::PageExitStart: return "PageExitStart";
        case UIPageMessage::PageExitEnd: return "PageExitEnd";
    }
    return nullptr;
}
