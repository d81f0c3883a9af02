// The table background: a failed load keeps the old background; a template without size is not divided by.
#include <gtest/gtest.h>

#include <cmath>

#include "cardgame/DataMgr.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "foundation/adapt/AdaptBg.h"

namespace {

using engine::GameObject;
using engine::RectTransform;

// Makes a template that builds a new, inactive object of the given size on each call. The sizes
// are captured by value because the template outlives this function.
UITemplate SizedTemplate(float w, float h)
{
    return [w, h] {
        auto* go = GameObject::Create("Bg");
        go->SetActive(false);
        go->AddComponent<RectTransform>()->set_sizeDelta({w, h});
        return go;
    };
}

// Stands a 1000 x 2000 area with the background component on a canvas, and gives the shared store
// a catalogue of one blank theme.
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
        m_area->set_sizeDelta({1000, 2000});
        m_bg = area->AddComponent<AdaptBg>();
        // Both values are copied before they are replaced, so TearDown can put them back.
        m_savedDefines = CardGame::DataMgr::S().cardGameDefines();
        m_savedResources = CardGame::DataMgr::S().defaultResources;
        CardGame::CardGameDefines defines;
        // The blank theme names no bundle, so the background comes from the default templates that
        // SetTemplate swaps.
        defines.tableThemes.resize(1);
        CardGame::DataMgr::S().set_cardGameDefines(defines);
        CardGame::DataMgr::S().SetUsingTableThemeIndex(0);
    }
    // The store is shared by the whole run: later tests need the real catalogue and backgrounds.
    void TearDown() override
    {
        engine::PlayerLoop::ResetForTests();
        CardGame::DataMgr::S().set_cardGameDefines(m_savedDefines);
        CardGame::DataMgr::S().defaultResources = m_savedResources;
    }
    // Sets both orientations, so a test does not depend on how the screen is turned.
    void SetTemplate(UITemplate t)
    {
        CardGame::DataMgr::S().defaultResources.background_portrait = t;
        CardGame::DataMgr::S().defaultResources.background_lanscape = t;
    }
    RectTransform* m_area = nullptr;
    AdaptBg* m_bg = nullptr;
    CardGame::CardGameDefines m_savedDefines;
    CardGame::DefaultResources m_savedResources;
};

TEST_F(AdaptBgTest, CoversTheAreaByTheLargerRatio)
{
    // The ratios are 1000/500 = 2 and 2000/500 = 4. A scale of 2 would cover only half the height,
    // while 4 gives 2000 x 2000 and covers it all.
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
    // The pointer is kept to show that the same object stays, not a rebuilt one that looks alike.
    engine::Transform* old = m_area->GetChild(0);
    struct Case { const char* what; UITemplate t; };
    // The two failures differ: one template is default-constructed, the other runs and returns
    // null.
    const Case cases[] = {{"empty template", UITemplate()}, {"template makes nothing", [] { return static_cast<GameObject*>(nullptr); }}};
    for (const auto& c : cases) {
        SetTemplate(c.t);
        m_bg->ResetBg();
        ASSERT_EQ(m_area->childCount(), 1) << c.what;
        EXPECT_EQ(m_area->GetChild(0), old) << c.what;
    }
    // A theme whose bundle is missing fails the same way.
    CardGame::CardGameDefines defines;
    defines.tableThemes.resize(1);
    defines.tableThemes[0].tableBg.abName = "tables/no_such_bundle";
    // The last template set above still makes nothing, so falling back on the default would not
    // produce a background either.
    CardGame::DataMgr::S().set_cardGameDefines(defines);
    m_bg->ResetBg();
    EXPECT_EQ(m_area->GetChild(0), old);
}

TEST_F(AdaptBgTest, ZeroSizeTemplateGetsAFiniteScale)
{
    // One zero side is enough to drop the ratio: for 0 x 300 the height alone would give 2000/300,
    // about 6.67, yet the scale expected is 1.
    for (auto size : {engine::Vector2{0, 0}, engine::Vector2{0, 300}, engine::Vector2{300, 0}}) {
        SetTemplate(SizedTemplate(size.x, size.y));
        m_bg->ResetBg();
        const auto s = m_area->GetChild(0)->localScale();
        EXPECT_TRUE(std::isfinite(s.x) && std::isfinite(s.y) && std::isfinite(s.z));
        EXPECT_FLOAT_EQ(s.x, 1.f);
    }
}

}  // namespace
