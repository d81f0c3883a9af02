// The table background: a failed load keeps the old background; a template without size is not divided by;
// without a provider nothing changes.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "foundation/adapt/AdaptBg.h"

namespace {

using engine::GameObject;
using engine::RectTransform;

// Checks how AdaptBg::ResetBg replaces and scales the background under an area of 1000 x 2000
// units. A test puts a template behind the static provider, calls ResetBg and inspects the area's
// child. The templates are functions that build an inactive object of a chosen size on each call,
// so a test picks the ratios or makes the load fail. The provider outlives a single test, so the
// fixture saves it in SetUp and restores it in TearDown.
UITemplate SizedTemplate(float w, float h)
{
    return [w, h] {
        auto* go = GameObject::Create("Bg");
        go->SetActive(false);
        go->AddComponent<RectTransform>()->set_sizeDelta({w, h});
        return go;
    };
}

class AdaptBgTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::PlayerLoop::ResetForTests();
        auto* c = GameObject::Create("Canvas");
        c->AddComponent<RectTransform>();
        c->AddComponent<engine::CanvasScaler>();
        c->AddComponent<engine::Canvas>()->UpdatePlacement();
        auto* area = GameObject::Create("Area");
        m_area = area->AddComponent<RectTransform>();
        m_area->SetParent(c->transform(), false);
        // The sides differ, so a square template has two different ratios and the tests can tell
        // which one was taken.
        m_area->set_sizeDelta({1000, 2000});
        m_bg = area->AddComponent<AdaptBg>();
        m_savedProvider = AdaptBg::backgroundProvider();
    }
    void TearDown() override
    {
        engine::PlayerLoop::ResetForTests();
        AdaptBg::set_backgroundProvider(m_savedProvider);
    }
    void SetTemplate(UITemplate t)
    {
        // The lambda keeps its own copy of t, so the template stays usable after this call
        // returns.
        AdaptBg::set_backgroundProvider([t] { return t; });
    }
    RectTransform* m_area = nullptr;
    AdaptBg* m_bg = nullptr;
    AdaptBg::BackgroundProvider m_savedProvider;
};

TEST_F(AdaptBgTest, CoversTheAreaByTheLargerRatio)
{
    SetTemplate(SizedTemplate(500, 500));
    m_bg->ResetBg();
    ASSERT_EQ(m_area->childCount(), 1);
    EXPECT_FLOAT_EQ(m_area->GetChild(0)->localScale().x, 4.f);  // max(1000/500, 2000/500)
    EXPECT_FLOAT_EQ(m_area->GetChild(0)->localScale().y, 4.f);
}

TEST_F(AdaptBgTest, KeepsTheOldBackgroundWhenTheNewOneFails)
{
    SetTemplate(SizedTemplate(500, 500));
    m_bg->ResetBg();
    // Kept as a pointer: a failed reset must leave this very object in place, not an equal one
    // built anew.
    engine::Transform* old = m_area->GetChild(0);
    struct Case { const char* what; UITemplate t; };
    const Case cases[] = {{"empty template", UITemplate()}, {"template makes nothing", [] { return static_cast<GameObject*>(nullptr); }}};
    for (const auto& c : cases) {
        SetTemplate(c.t);
        m_bg->ResetBg();
        ASSERT_EQ(m_area->childCount(), 1) << c.what;
        EXPECT_EQ(m_area->GetChild(0), old) << c.what;
    }
    // Without a provider there is nothing to show instead.
    AdaptBg::set_backgroundProvider(nullptr);
    m_bg->ResetBg();
    ASSERT_EQ(m_area->childCount(), 1);
    EXPECT_EQ(m_area->GetChild(0), old);
}

TEST_F(AdaptBgTest, ZeroSizeTemplateGetsAFiniteScale)
{
    for (auto size : {engine::Vector2{0, 0}, engine::Vector2{0, 300}, engine::Vector2{300, 0}}) {
        // Each size has at least one zero side, so a plain ratio such as 1000/0 would be infinite.
        // The expected scale is 1 in all three cases, even where the other side would give a
        // usable ratio such as 2000/300.
        SetTemplate(SizedTemplate(size.x, size.y));
        m_bg->ResetBg();
        const auto s = m_area->GetChild(0)->localScale();
        EXPECT_TRUE(std::isfinite(s.x) && std::isfinite(s.y) && std::isfinite(s.z));
        EXPECT_FLOAT_EQ(s.x, 1.f);
    }
}

}  // namespace
