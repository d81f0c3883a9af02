#pragma once
// Front of the OS share sheet: one native call, one result message ("true" only for a completed share).
#include <string>

#include "engine/core/Rect.h"
#include "platform/bridge/NativeEvent.h"

class KrVessaShare {
public:
    using ShareResultCallback = NativeEvent<bool>;
    static inline ShareResultCallback eventShareResult;

    // `sourceRect` (the sheet's anchor in screen pixels) is not read on this platform.
    static void ShareViaOS(const std::string& text, const std::string& url, const std::string& imageFilePath,
                           engine::Rect sourceRect);
    static void OnVessaShareResult(const std::string& message);
};
