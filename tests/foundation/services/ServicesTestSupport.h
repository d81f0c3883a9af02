#pragma once
// Shared set-up of the sound tests: a clean engine, a sound switch the test turns, and clips that
// play long enough to be seen playing.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "foundation/data/CommonDataMgr.h"
#include "foundation/services/GameDefines.h"

namespace servicestest {

inline std::shared_ptr<engine::AudioClip> Beep(const std::string& name, float seconds = 5) {
    std::vector<int16_t> s(static_cast<size_t>(seconds * engine::AudioClip::kRate));
    for (size_t i = 0; i < s.size(); ++i) s[i] = static_cast<int16_t>(4000 * std::sin(static_cast<double>(i) * 0.06));
    return engine::AudioClip::FromSamples(name, std::move(s));
}

// The player's records as far as the sound switch goes.
struct SoundSwitch : CommonDataMgrDelegate {
    bool on = true;
    bool GetIsOpenSound() override { return on; }
    void SetAverageFps(float) override {}
    int GetTotalPlayCount() override { return 0; }
    int GetTotalWinCount() override { return 0; }
    int GetTodayWatchVideoCount() override { return 0; }
    void SetTodayWatchVideoCount(int) override {}
};

class SoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::PlayerLoop::ResetForTests();
        m_previous = CommonDataMgr::S().theDelegate;
        CommonDataMgr::S().theDelegate = &sound;
    }
    void TearDown() override {
        CommonDataMgr::S().theDelegate = m_previous;
        engine::PlayerLoop::ResetForTests();
    }

    static engine::AudioSource* NewCanvasWithSource() {
        return engine::GameObject::Create("Canvas")->AddComponent<engine::AudioSource>();
    }
    static GameDefines* NewGameDefines() { return GameDefines::BuildTemplate()->GetComponent<GameDefines>(); }

    SoundSwitch sound;

private:
    CommonDataMgrDelegate* m_previous = nullptr;
};

}  // namespace servicestest
