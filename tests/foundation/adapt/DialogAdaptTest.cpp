// A dialog's panel that does not fit a landscape parent takes the parent's height less the margin.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "foundation/adapt/AdaptFixture.h"
#include "foundation/adapt/DialogAdapt.h"

using engine::Screen;

namespace {

class DialogAdaptTest : public adapttest::AdaptTest {};

struct Case {
    bool landscape;
    float parentHeight;
    float height;  // the panel's, after the adapter ran
    bool stretched;
};

TEST_F(DialogAdaptTest, StretchesOnlyALandscapePanelTallerThanItsParentLessTheMargin) {
    const Case cases[] = {
        {true, 1040, 980, true},    // 1000 + 60 do not fit: the parent less the margin
        {true, 1100, 1000, false},  // fits: its own height, centred
        {false, 900, 1000, false},  // portrait never stretches
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parentHeight);
        Screen::SetSize(c.landscape ? 1920 : 1080, c.landscape ? 1080 : 1920);
        AdaptMgr::S();
        Frame();
        auto* parent = engine::GameObject::Create("Dialog")->AddComponent<engine::RectTransform>();
        parent->set_sizeDelta({1200, c.parentHeight});
        engine::GameObject* go = engine::GameObject::Create("Panel");
        go->SetActive(false);
        auto* panel = go->AddComponent<engine::RectTransform>();
        panel->SetParent(parent, false);
        panel->set_sizeDelta({800, 1000});
        auto* fit = go->AddComponent<DialogAdapt>();
        fit->m_maxHeight = 1000;
        fit->m_margin = 60;
        go->SetActive(true);
        EXPECT_FLOAT_EQ(panel->rect().height, c.height);
        EXPECT_FLOAT_EQ(panel->rect().width, 800);
        EXPECT_EQ(panel->anchorMax().y - panel->anchorMin().y, c.stretched ? 1.f : 0.f);
        engine::DestroyImmediate(parent->gameObject());
    }
}

}  // namespace
