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
#include "engine/core/Clock.h"
#include "engine/core/PlayerLoop.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/data/DataMgr.h"
#include "foundation/storage/DateTime.h"
#include "foundation/storage/PlayerPrefsMgr.h"
#include "platform/bridge/Platform.h"
#include "support/LogRecorder.h"
#include "support/RemoteSettingsFile.h"

namespace platform_test {

using LogRecorder = test_support::LogRecorder;

class BridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        test_support::RemoveRemoteSettings();
        engine::PlayerLoop::ResetForTests();  // the native stand-in with it
        Platform::ResetForTests();
    }
    void TearDown() override {
        Platform::ResetForTests();
        engine::PlayerLoop::ResetForTests();
        test_support::RemoveRemoteSettings();
    }
    static void Frame() { engine::PlayerLoop::Tick(1.0 / 60); }
    static android::ClassRegistry& Native() { return android::ClassRegistry::S(); }
    static android::Simulator& Sim() { return android::Simulator::S(); }
    static size_t CallCount(const char* cls, const char* method) { return Native().CallsTo(cls, method).size(); }
    static void Settings(const std::string& json) { test_support::WriteRemoteSettings(json); }
    // The call log as "Class.method(arg, arg)" with the class's last name part, strings bare.
    static std::vector<std::string> CallLog() {
        std::vector<std::string> out;
        for (auto& call : Native().calls()) {
            std::string line = call.className.substr(call.className.rfind('.') + 1) + "." + call.method + "(";
            for (size_t i = 0; i < call.args.size(); ++i)
                line += (i ? ", " : "") + (std::holds_alternative<std::string>(call.args[i]) ? std::get<std::string>(call.args[i])
                                                                                           : android::ToText(call.args[i]));
            out.push_back(line + ")");
        }
        return out;
    }
    // The arguments of every call of one native method as texts (strings bare, others as the
    // call log writes them: 7, true, 0.99f), in call order.
    static std::vector<std::vector<std::string>> TextArgs(const char* cls, const char* method) {
        std::vector<std::vector<std::string>> out;
        for (auto& call : Native().CallsTo(cls, method)) {
            std::vector<std::string> texts;
            for (auto& a : call.args)
                texts.push_back(std::holds_alternative<std::string>(a) ? std::get<std::string>(a) : android::ToText(a));
            out.push_back(std::move(texts));
        }
        return out;
    }
};

inline constexpr const char* kPnJni = "com.cocos2d.velmar.template.PnJni";
inline constexpr const char* kIap = "com.velmar.billing.VessaIap";
inline constexpr const char* kSta = "com.sorvik.velmargameshow.VelmarSta";
inline constexpr const char* kEp = "com.velmar.sdk.Ep";
inline constexpr const char* kAdjust = "com.vessa.velmar.VessaAdjust";
inline constexpr const char* kFirebase = "com.cocos2d.velmar.template.VessaFirebase";
inline constexpr const char* kFacebook = "com.cocos2d.velmar.template.VessaFB";
inline constexpr const char* kTracking = "com.velmar.sdk.TrackingUtils";
inline constexpr const char* kAppConfig = "com.sorvik.velmargameshow.AppConfig";

// The bridge with an empty preference store and fresh records, on a fixed clock in UTC.
class PlatformDataTest : public BridgeTest {
protected:
    void SetUp() override {
        BridgeTest::SetUp();
        WipeStore();
        engine::Clock::SetTimeZoneForTests("UTC");
        SetUtcNow(2024, 5, 10, 12);
        DataMgr::S().Reset();
        Native().ClearCalls();
    }
    void TearDown() override {
        DataMgr::S().Reset();
        WipeStore();
        engine::PlayerPrefs::CloseForTests();
        engine::Clock::SetNowForTests(std::nullopt);
        engine::Clock::SetTimeZoneForTests("");
        BridgeTest::TearDown();
    }
    static void WipeStore() {
        engine::PlayerPrefs::DeleteAll();
        engine::PlayerPrefs::Save();
        PlayerPrefsMgr::ResetForTests();
    }
    static void SetUtcNow(int y, int mo, int d, int h = 12) {
        engine::Clock::SetNowForTests(DateTime(y, mo, d, h, 0, 0, DateTime::Kind::Utc).wallMillis());
    }
};

}  // namespace platform_test
