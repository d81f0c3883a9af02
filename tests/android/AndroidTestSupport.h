#pragma once
// Shared set-up for the native stand-in's tests: a clean engine and stand-in, a log recorder, and
// a receiver object that records the messages it gets.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "android/AndroidForTests.h"
#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "support/LogRecorder.h"
#include "support/RemoteSettingsFile.h"

namespace android_test {

using LogRecorder = test_support::LogRecorder;

// Records "method:text" for each message name it was told to accept.
class RecordingReceiver : public engine::Component {
public:
    void Accept(const std::string& method) {
        RegisterMethod(method, [this, method](const std::string& text) { got.push_back(method + ":" + text); });
    }
    std::vector<std::string> got;
};

class StandInTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::PlayerLoop::ResetForTests();
        android::ResetForTests();
    }
    void TearDown() override {
        android::ResetForTests();
        engine::PlayerLoop::ResetForTests();
        test_support::RemoveRemoteSettings();
    }
    RecordingReceiver* MakeReceiver(std::initializer_list<const char*> methods, const char* name = "VessaMessenger") {
        auto* go = engine::GameObject::Create(name);
        auto* r = go->AddComponent<RecordingReceiver>();
        for (auto* m : methods) r->Accept(m);
        return r;
    }
};

}  // namespace android_test
