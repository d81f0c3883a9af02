#pragma once
// Shared set-up for the bridge's tests: a fresh engine, native stand-in and bridge, a log recorder,
// and a frame step that delivers the native answers.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "android/ClassRegistry.h"
#include "android/sim/Simulator.h"
#include "engine/core/Application.h"
#include "engine/core/PlayerLoop.h"
#include "platform/bridge/Platform.h"
#include "support/LogRecorder.h"

namespace platform_test {

using LogRecorder = test_support::LogRecorder;

class BridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::PlayerLoop::ResetForTests();  // the native stand-in with it
        Platform::ResetForTests();
    }
    void TearDown() override {
        Platform::ResetForTests();
        engine::PlayerLoop::ResetForTests();
    }
    static void Frame() { engine::PlayerLoop::Tick(1.0 / 60); }
    static android::ClassRegistry& Native() { return android::ClassRegistry::S(); }
    static android::Simulator& Sim() { return android::Simulator::S(); }
    static size_t CallCount(const char* cls, const char* method) { return Native().CallsTo(cls, method).size(); }
};

inline constexpr const char* kPnJni = "com.cocos2d.velmar.template.PnJni";
inline constexpr const char* kIap = "com.velmar.billing.VessaIap";

}  // namespace platform_test
