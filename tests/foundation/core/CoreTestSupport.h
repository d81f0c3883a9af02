#pragma once
// Shared helpers of the framework-core tests: a clean engine per test and a log recorder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/PlayerLoop.h"
#include "foundation/core/EventSystem.h"
#include "foundation/core/MonoSingleton.h"

namespace coretest {

struct LogEntry {
    std::string message;
    std::string trace;
    engine::LogType type;
};

// Records every engine log message while it lives.
class LogRecorder {
public:
    LogRecorder() {
        m_id = engine::Application::logMessageReceived().Add(
            [this](const std::string& m, const std::string& t, engine::LogType type) { entries.push_back({m, t, type}); });
    }
    ~LogRecorder() { engine::Application::logMessageReceived().Remove(m_id); }
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    std::vector<std::string> Messages(engine::LogType type) const {
        std::vector<std::string> out;
        for (auto& e : entries)
            if (e.type == type) out.push_back(e.message);
        return out;
    }

    std::vector<LogEntry> entries;

private:
    engine::ListenerId m_id;
};

// A fresh engine (the quit flag included), an empty bus; log echo off so expected errors stay quiet.
class CoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::PlayerLoop::ResetForTests();
        Tessel::EventSystem::S().OnCacheReset();
        m_echo = engine::Debug::echo;
        engine::Debug::echo = false;
    }
    void TearDown() override {
        engine::PlayerLoop::ResetForTests();
        Tessel::EventSystem::S().OnCacheReset();
        engine::Debug::echo = m_echo;
    }
    static constexpr double kDt = 0.1;

private:
    bool m_echo = true;
};

}  // namespace coretest
