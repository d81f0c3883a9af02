/*
 * Builds the scene the guide tests act on: full-size pages under the dialog fixture's canvas and
 * tagged buttons placed on them. Time moves only as a test steps frames, so delays and animations
 * are checked by frame count. Taps go straight to a button's click event, where the button's own
 * action and a guide's listener meet.
 */
#pragma once
// The guides over the dialog fixture: targets on a page under the interface canvas, frames stepped
// on the virtual clock.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "shell/DialogFixture.h"
#include "tasks/TaskGuide.h"
#include "tasks/ui/GuideButton.h"

namespace guidetest {

class GuideTest : public dialogtest::DialogTest {
public:
    static void StepFor(float seconds) {
        // Rounds to the nearest frame at 60 a second: 0.2 s is 12 frames, 0.15 s is 9.
        for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5f); i < n; ++i) Frame();
    }
    engine::RectTransform* NewPage(const std::string& name = "Page") {
        engine::GameObject* go = engine::GameObject::Create(name);
        auto* rt = go->AddComponent<engine::RectTransform>();
        rt->SetParent(uiCanvas->transform(), false);
        rt->SetAnchors({0, 0}, {1, 1});
        rt->set_sizeDelta({0, 0});
        return rt;
    }
    // A button tagged for the guides; `taps` counts its own action.
    static GuideButton* Target(engine::Transform* parent, const std::string& tag, engine::Vector2 pos = {0, 0},
                               int* taps = nullptr) {
        engine::GameObject* go = engine::GameObject::Create(tag);
        auto* rt = go->AddComponent<engine::RectTransform>();
        rt->SetParent(parent, false);
        rt->set_sizeDelta({200, 120});
        rt->set_anchoredPosition(pos);
        auto* image = go->AddComponent<engine::Image>();
        auto* button = go->AddComponent<engine::Button>();
        button->targetGraphic = image;
        // The listener keeps the pointer, so the counter must outlive the button's last tap.
        if (taps) button->onClick.Add([taps] { ++*taps; });
        auto* guide = go->AddComponent<GuideButton>();
        guide->guideTag = tag;
        guide->maskColor = {0, 0, 0, 0.6f};
        return guide;
    }
    static void TapTarget(GuideButton* target) {
        // A null target fails the test but leaves only this helper; the caller runs on.
        ASSERT_TRUE(target);
        target->GetComponent<engine::Button>()->onClick();
    }
    static TaskGuide& Guide() {
        TaskGuide* task = TaskGuide::S();
        EXPECT_TRUE(task);
        return *task;
    }
};

}  // namespace guidetest
