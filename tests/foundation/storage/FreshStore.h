#pragma once
// An empty preference store, a fresh frame loop and the real clock for every test.
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/PlayerLoop.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/storage/PlayerPrefsMgr.h"

struct FreshStore : ::testing::Test {
    void SetUp() override { Wipe(); }
    void TearDown() override {
        Wipe();
        engine::PlayerPrefs::CloseForTests();
    }
    static void Wipe() {
        engine::PlayerLoop::ResetForTests();
        engine::PlayerPrefs::DeleteAll();
        engine::PlayerPrefs::Save();
        PlayerPrefsMgr::ResetForTests();
        engine::Clock::SetNowForTests(std::nullopt);
        engine::Clock::SetTimeZoneForTests("");
    }
    // As if the process died: what is not on disk is gone.
    static void Restart() {
        engine::PlayerPrefs::CloseForTests();
        PlayerPrefsMgr::ResetForTests();
    }
};
