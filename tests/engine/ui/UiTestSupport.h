#pragma once
// Shared set-up for interface tests: a clean loop, a screen size and an overlay canvas scaled
// from the 1080 x 1920 reference.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace enginetest {

inline engine::RectTransform* NewRect(const std::string& name, engine::Transform* parent) {
    auto* go = engine::GameObject::Create(name);
    auto* rt = go->AddComponent<engine::RectTransform>();
    rt->SetParent(parent, false);
    return rt;
}

inline engine::Canvas* NewCanvas(const std::string& name, float match = 0, engine::Vector2 ref = {1080, 1920}) {
    auto* go = engine::GameObject::Create(name);
    go->AddComponent<engine::RectTransform>();
    auto* scaler = go->AddComponent<engine::CanvasScaler>();
    scaler->referenceResolution = ref;
    scaler->matchWidthOrHeight = match;
    auto* canvas = go->AddComponent<engine::Canvas>();
    canvas->UpdatePlacement();
    return canvas;
}

// The game's rule: match the height when the screen is wider than the reference, else the width.
inline float GameMatch(int w, int h, engine::Vector2 ref) { return float(w) / h > ref.x / ref.y ? 1.f : 0.f; }

// Where PNGs for a reviewer go: $SPIDER_TEST_OUTPUT, else test-output/ in the current folder.
inline std::string TestOutputPath(const std::string& file) {
    const char* env = std::getenv("SPIDER_TEST_OUTPUT");
    std::filesystem::path dir = env && *env ? std::filesystem::path(env) : std::filesystem::current_path() / "test-output";
    std::filesystem::create_directories(dir);
    return (dir / file).string();
}

class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::PlayerLoop::ResetForTests();
        m_unannounced = engine::UISystem::S().unannouncedChanges();
    }
    void TearDown() override {
        // Every frame drawn in the test that its change counter took for quiet matched a full build.
        EXPECT_EQ(engine::UISystem::S().unannouncedChanges(), m_unannounced) << "a visible change raised no VisibleState";
        engine::PlayerLoop::ResetForTests();
    }

private:
    uint64_t m_unannounced = 0;
};

}  // namespace enginetest
