/*
 * Hands the number in an A/B data message to the callback without looking at the key.
 */
#include "platform/bridge/KrABTest.h"

void KrABTest::OnABDataDidChange(const std::string& key, const JsonHelper::Json& data) {
    if (eventReady) eventReady(JsonHelper::GetInt(data, "data", 0));
}
