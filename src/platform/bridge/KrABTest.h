#pragma once
// The native A/B code. Nothing in the game sets eventReady, so the code changes nothing yet.
#include <functional>
#include <string>

#include "foundation/storage/JsonHelper.h"

class KrABTest {
public:
    using ABIsDefindCallback = std::function<void(int abcode)>;
    static inline ABIsDefindCallback eventReady;

    // With eventReady set, calls it with the integer member "data" (0 when missing or no number).
    static void OnABDataDidChange(const std::string& key, const JsonHelper::Json& data);
};
