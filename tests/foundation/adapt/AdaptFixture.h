#pragma once
// A fresh engine, native stand-in and screen for the orientation tests, and a recorder of the
// manager's four events in the order they come.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/PlayerLoop.h"
#include "engine/render/Screen.h"
#include "foundation/adapt/AdaptMgr.h"
#include "foundation/core/MonoSingleton.h"

namespace adapttest {

struct Heard {
    std::string event;
    bool arg;
    bool operator==(const Heard&) const = default;
};

// Listens to all four events of the live manager.
class EventLog {
public:
    explicit EventLog(AdaptMgr* mgr) {
        mgr->onOrientationChanged.Add([this](bool b) { heard.push_back({"main", b}); });
        mgr->onCanvasOrientationChanged.Add([this](bool b) { heard.push_back({"canvas", b}); });
        mgr->onIphoneXOrientationChanged.Add([this](bool b) { heard.push_back({"iphoneX", b}); });
        mgr->onContainerOrientationChanged.Add([this](bool b) { heard.push_back({"container", b}); });
    }
    std::vector<Heard> heard;
};

inline std::ostream& operator<<(std::ostream& os, const Heard& h) { return os << h.event << "(" << h.arg << ")"; }

class AdaptTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_echo = engine::Debug::echo;
        engine::Debug::echo = false;
        engine::PlayerLoop::ResetForTests();
        Tessel::MonoSingleton::set_isApplicationQuit(false);
    }
    void TearDown() override {
        engine::PlayerLoop::ResetForTests();
        engine::Debug::echo = m_echo;
    }
    static void Frame() { engine::PlayerLoop::Tick(1.0 / 60); }

private:
    bool m_echo = true;
};

}  // namespace adapttest
