/*
 * Subscribes to the engine's log event for the object's lifetime, so a test builds one, runs the
 * code under test and then queries what was gathered.
 */
#pragma once
// Records every log entry (kind, message) while alive, with the log echo off so expected errors stay quiet.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Application.h"

namespace test_support {

class LogRecorder {
public:
    LogRecorder() {
        engine::Debug::echo = false;
        // The listener captures this, so the recorder must stay at one address until its
        // destructor removes the listener.
        m_id = engine::Application::logMessageReceived().Add(
            [this](const std::string& msg, const std::string&, engine::LogType type) { entries.emplace_back(type, msg); });
    }
    ~LogRecorder() {
        engine::Application::logMessageReceived().Remove(m_id);
        engine::Debug::echo = true;
    }
    int Count(engine::LogType type) const {
        int n = 0;
        for (auto& e : entries) n += e.first == type;
        return n;
    }
    // Matches text anywhere in a message, but only among entries of the given type.
    bool Has(engine::LogType type, const std::string& text) const {
        for (auto& e : entries)
            if (e.first == type && e.second.find(text) != std::string::npos) return true;
        return false;
    }
    std::vector<std::pair<engine::LogType, std::string>> entries;

private:
    engine::ListenerId m_id;
};

}  // namespace test_support
