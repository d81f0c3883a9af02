// The card table's store provides the table background: the theme in use, through the generated art; a
// theme whose bundle is missing provides nothing, so the old background stays.
#include <gtest/gtest.h>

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

// Keeps copies of the two store members that the test overwrites, the catalogue and the default
// resources. They are taken before the test body runs, and TearDown puts them back even after an
// ASSERT has ended the body early.
class StoreBackgroundTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::PlayerLoop::ResetForTests();
        m_savedDefines = CardGame::DataMgr::S().cardGameDefines();
        m_savedResources = CardGame::DataMgr::S().defaultResources;
    }
    // The store is shared by the whole run: later tests need the real catalogue and backgrounds.
    void TearDown() override
    {
        engine::PlayerLoop::ResetForTests();
        CardGame::DataMgr::S().set_cardGameDefines(m_savedDefines);
        CardGame::DataMgr::S().defaultResources = m_savedResources;
    }
    CardGame::CardGameDefines m_savedDefines;
    CardGame::DefaultResources m_savedResources;
};

// One AdaptBg is reset twice: first with a theme that names no bundle, where the background comes
// from the default resources, then with a theme whose bundle cannot be found.
TEST_F(StoreBackgroundTest, ProvidesTheThemeInUseAndNothingForAMissingBundle)
{
    // Nothing in this test installs a provider, so it must already be there. The ASSERT stops the
    // test here, because the rest would prove nothing about the store without it.
    ASSERT_TRUE(AdaptBg::backgroundProvider()) << "set when the store starts";
    auto* c = GameObject::Create("Canvas");
    c->AddComponent<RectTransform>();
    c->AddComponent<engine::CanvasScaler>();
    c->AddComponent<engine::Canvas>()->UpdatePlacement();
    auto* area = GameObject::Create("Area")->AddComponent<RectTransform>();
    area->SetParent(c->transform(), false);
    area->set_sizeDelta({1000, 2000});
    auto* bg = area->gameObject()->AddComponent<AdaptBg>();

    CardGame::CardGameDefines defines;
    defines.tableThemes.resize(1);
    CardGame::DataMgr::S().set_cardGameDefines(defines);
    CardGame::DataMgr::S().SetUsingTableThemeIndex(0);
    // The factory names its object "Bg", and the check after the first reset recognises the
    // background by that name.
    CardGame::DataMgr::S().defaultResources.background_portrait = [] {
        auto* go = GameObject::Create("Bg");
        go->SetActive(false);
        go->AddComponent<RectTransform>()->set_sizeDelta({500, 500});
        return go;
    };
    // Both orientations get the same factory, so the result does not depend on which one the table
    // takes.
    CardGame::DataMgr::S().defaultResources.background_lanscape = CardGame::DataMgr::S().defaultResources.background_portrait;
    bg->ResetBg();
    ASSERT_EQ(area->childCount(), 1);
    engine::Transform* old = area->GetChild(0);
    EXPECT_EQ(old->gameObject()->name(), "Bg");

    // The edit is made on the local defines, so they are handed to the store again before the next
    // reset.
    defines.tableThemes[0].tableBg.abName = "tables/no_such_bundle";
    CardGame::DataMgr::S().set_cardGameDefines(defines);
    bg->ResetBg();
    ASSERT_EQ(area->childCount(), 1);
    // Compares the pointer, not the name: a newly built background would also be called "Bg", and
    // the child count would still be 1.
    EXPECT_EQ(area->GetChild(0), old);
}

}  // namespace
