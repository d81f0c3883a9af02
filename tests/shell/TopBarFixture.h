#pragma once
// A top bar on an interface canvas over a fresh store, with a small level table (100, 300, 600),
// stepped at 60 frames a second on the virtual clock.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "foundation/data/DataMgr.h"
#include "foundation/data/Player.h"
#include "foundation/storage/FreshStore.h"
#include "foundation/ui/UIFixture.h"
#include "rewards/coin/CoinBar.h"
#include "shell/ExpBar.h"
#include "shell/TopBar.h"

namespace topbar_test {

constexpr float kFrame = 1.0f / 60;

class TopBarFixture : public uitest::UITest {
protected:
    void SetUp() override {
        FreshStore::Wipe();
        uitest::UITest::SetUp();
        DataMgr::S().Reset();
        player().SetLevelTable({100, 300, 600});
        TopBar::bShow = true;
    }
    void TearDown() override {
        TopBar::bShow = true;
        uitest::UITest::TearDown();
        DataMgr::S().Reset();
        FreshStore::Wipe();
    }
    static Player& player() { return DataMgr::S().player(); }

    // A bar under the interface canvas, woken and started.
    TopBar* NewBar(bool bDialog) {
        engine::GameObject* go = TopBar::BuildTemplate(bDialog);
        go->transform()->SetParent(uiCanvas->transform(), false);
        go->SetActive(true);
        Step();
        return go->GetComponent<TopBar>();
    }
    static float Y(TopBar* bar) { return bar->m_rtContainer->anchoredPosition().y; }

    void Step() {
        Frame();
        now += kFrame;
    }
    void StepFor(float seconds) {
        for (int i = 0, n = static_cast<int>(seconds / kFrame + 0.5f); i < n; ++i) Step();
    }
    // Steps until the condition holds or the time runs out; false when it ran out.
    bool StepUntil(const std::function<bool()>& done, float limit = 3.f) {
        for (float t = 0; t < limit; t += kFrame) {
            if (done()) return true;
            Step();
        }
        return done();
    }

    float now = 0;
};

}  // namespace topbar_test
