// Moving interface groups between containers, the generic adapter base and the older pair.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/adapt/AdaptBase.h"
#include "foundation/adapt/AdaptFixture.h"
#include "foundation/adapt/AdaptUI.h"
#include "foundation/adapt/OrientatableUI.h"
#include "foundation/adapt/OrientationMgr.h"

using engine::Screen;

namespace {

// Checks that interface groups move between a portrait and a landscape container, and that the
// adapter base picks, applies and fills its configurations. The tests build small object trees by
// hand, run a frame so that the adapters start, then resize the screen and run another frame so
// that the manager's events reach them. Results are read back as child names in order, active
// flags, or the list of widths that SizeAdapter records. The older pair, OrientatableUI and
// OrientationMgr, runs on the same trees and does not follow the screen by itself.
engine::Transform* Node(const std::string& name, engine::Transform* parent = nullptr) {
    engine::GameObject* go = engine::GameObject::Create(name);
    if (parent) go->transform()->SetParent(parent, false);
    return go->transform();
}

// Returns the names in sibling order, so a comparison checks both which children are there and how
// they are sorted.
std::vector<std::string> ChildNames(engine::Transform* t) {
    std::vector<std::string> out;
    for (int i = 0; i < t->childCount(); ++i) out.push_back(t->GetChild(i)->gameObject()->name());
    return out;
}

class AdaptUITest : public adapttest::AdaptTest {
protected:
    void SetUp() override {
        AdaptTest::SetUp();
        portraitBox = Node("PortraitBox");
        Node("Own", portraitBox);
        landscapeBox = Node("LandscapeBox");
        // Both elements start outside either container, so finding them in one proves that the
        // adapter moved them.
        a = Node("A");
        b = Node("B");
        // A position other than zero, so that a move which reset or recomputed the local placement
        // would be seen.
        a->set_localPosition({5, 6, 0});
    }
    template <class T>
    T* Build(bool withGaps) {
        engine::GameObject* go = engine::GameObject::Create("Adapter");
        go->SetActive(false);  // filled in before it wakes, as a scene object is
        T* ui = go->AddComponent<T>();
        // The two lists name the elements in opposite order: B, A for portrait and A, B for
        // landscape. The order found in a container therefore tells which list was used.
        ui->m_portraitLayoutGroups.push_back({portraitBox, {b, a}});
        ui->m_landscapeLayoutGroups.push_back({landscapeBox, {a, b}});
        if (withGaps) {
            // The cell without a container goes in front, so an adapter that stopped at it would
            // never reach the real one. After this insertion back() is still the portraitBox cell,
            // which gets the missing element at its head.
            ui->m_portraitLayoutGroups.insert(ui->m_portraitLayoutGroups.begin(), {nullptr, {a}});
            ui->m_portraitLayoutGroups.back().elements.insert(ui->m_portraitLayoutGroups.back().elements.begin(), nullptr);
        }
        go->SetActive(true);
        return ui;
    }
    engine::Transform *portraitBox, *landscapeBox, *a, *b;
};

TEST_F(AdaptUITest, FirstFrameMovesTheShownGroupsElementsInOrderAfterTheContainersOwnChildren) {
    Build<AdaptUI>(false);
    Frame();
    EXPECT_EQ(ChildNames(portraitBox), (std::vector<std::string>{"Own", "B", "A"}));
    EXPECT_TRUE(portraitBox->gameObject()->activeSelf());
    EXPECT_FALSE(landscapeBox->gameObject()->activeSelf());
    EXPECT_EQ(a->localPosition(), (engine::Vector3{5, 6, 0}));  // local placement kept
}

TEST_F(AdaptUITest, FollowsTheContainerEventOnAFlip) {
    Build<AdaptUI>(false);
    Frame();
    Screen::SetSize(1920, 1080);
    Frame();
    EXPECT_EQ(ChildNames(landscapeBox), (std::vector<std::string>{"A", "B"}));
    // Own is not listed in any group, so it stays behind when the elements leave.
    EXPECT_EQ(ChildNames(portraitBox), (std::vector<std::string>{"Own"}));
    EXPECT_TRUE(landscapeBox->gameObject()->activeSelf());
    EXPECT_FALSE(portraitBox->gameObject()->activeSelf());
}

TEST_F(AdaptUITest, SkipsCellsWithoutAContainerAndMissingElements) {
    Build<AdaptUI>(true);
    Frame();
    EXPECT_EQ(ChildNames(portraitBox), (std::vector<std::string>{"Own", "B", "A"}));
}

TEST_F(AdaptUITest, DestroyedAdapterStopsListening) {
    AdaptUI* ui = Build<AdaptUI>(false);
    Frame();
    AdaptMgr* mgr = AdaptMgr::S();
    ASSERT_EQ(mgr->onContainerOrientationChanged.size(), 1u);
    // Takes effect at once, so the listener must be gone without another frame.
    engine::DestroyImmediate(ui->gameObject());
    EXPECT_EQ(mgr->onContainerOrientationChanged.size(), 0u);
}

TEST_F(AdaptUITest, OlderPairStaysPortraitWhateverTheScreen) {
    // Set before the adapter is built, so a pair that looked at the screen would show the
    // landscape group on its first frame.
    Screen::SetSize(1920, 1080);
    Build<OrientatableUI>(true);
    Frame();
    EXPECT_TRUE(OrientationMgr::S()->isPortrait());
    EXPECT_EQ(ChildNames(portraitBox), (std::vector<std::string>{"Own", "B", "A"}));
    EXPECT_FALSE(landscapeBox->gameObject()->activeSelf());
}

TEST_F(AdaptUITest, OlderManagerAnnouncesOnlyWhenItsCheckRuns) {
    OrientationMgr* mgr = OrientationMgr::S();
    std::vector<bool> heard;
    mgr->onOrientationChanged.Add([&](bool p) { heard.push_back(p); });
    Screen::SetSize(1920, 1080);
    Frame();
    EXPECT_TRUE(heard.empty());
    // The first check finds the landscape screen and announces false, the second finds no change,
    // and the third is forced and announces false again. That makes two entries from three calls.
    mgr->CheckOrientation(false);
    mgr->CheckOrientation(false);
    mgr->CheckOrientation(true);
    EXPECT_EQ(heard, (std::vector<bool>{false, false}));
}

// ---- the adapter base

struct Size {
    float w = 0, h = 0;
};

class SizeAdapter : public ScreenAdapt::AdaptBase<Size, engine::RectTransform> {
public:
    std::vector<float> applied;  // widths, -1 for an unset configuration
    void ApplyConfig(std::shared_ptr<Size> config) override {
        // An unset configuration still arrives here as null and is recorded as -1, so a test can
        // tell a call without a configuration from no call at all.
        applied.push_back(config ? config->w : -1);
        if (config && mComponent()) mComponent()->set_sizeDelta({config->w, config->h});
    }
    void CopyProperty(std::shared_ptr<Size> config) override {
        // Writes through the pointer, so the caller must pass an existing Size; unlike
        // ApplyConfig, this does not accept null.
        if (mComponent()) *config = {mComponent()->sizeDelta().x, mComponent()->sizeDelta().y};
    }
};

class AdaptBaseTest : public adapttest::AdaptTest {
protected:
    SizeAdapter* Build() {
        engine::GameObject* go = engine::GameObject::Create("Panel");
        // The component's own size of 300 x 400 differs from both configurations, so each number
        // in a test points to one source.
        go->AddComponent<engine::RectTransform>()->set_sizeDelta({300, 400});
        SizeAdapter* s = go->AddComponent<SizeAdapter>();
        // The object is already active here. Filling the configurations after AddComponent works
        // because they are first applied on the first frame.
        s->PortraitConfig = std::make_shared<Size>(Size{100, 200});
        s->LandscapeConfig = std::make_shared<Size>(Size{700, 100});
        return s;
    }
};

TEST_F(AdaptBaseTest, AppliesTheCurrentConfigurationOnItsFirstFrameAndOnEveryChange) {
    SizeAdapter* s = Build();
    Frame();
    EXPECT_EQ(s->applied, (std::vector<float>{100}));
    EXPECT_EQ(s->mComponent()->sizeDelta(), (engine::Vector2{100, 200}));
    Screen::SetSize(1920, 1080);
    Frame();
    Screen::SetSize(2340, 1080);  // size change without a flip: applied again
    Frame();
    // One entry for the first frame, one for the flip, and one for the change from 1920 to 2340,
    // where the orientation stays the same.
    EXPECT_EQ(s->applied, (std::vector<float>{100, 700, 700}));
}

TEST_F(AdaptBaseTest, ConfigurationFollowsTheManagerNotTheEventArgument) {
    SizeAdapter* s = Build();
    Frame();
    s->OnOrientationChanged(false);  // the manager still says portrait
    EXPECT_EQ(s->applied.back(), 100);
    s->PortraitConfig.reset();
    s->OnOrientationChanged(true);
    EXPECT_EQ(s->applied.back(), -1);
    s->ApplyPortraitConfig();  // unset: nothing
    // The three entries are 100 from the first frame, 100 from the call with false, and -1 from
    // the unset portrait configuration. ApplyPortraitConfig adds none, because it skips an unset
    // configuration instead of passing null on.
    EXPECT_EQ(s->applied.size(), 3u);
}

TEST_F(AdaptBaseTest, EditorResetFillsMissingConfigurationsFromTheComponent) {
    SizeAdapter* s = Build();
    s->PortraitConfig.reset();
    s->LandscapeConfig.reset();
    // Both configurations receive the present size of 300 x 400 unchanged; the landscape one does
    // not get its sides swapped.
    s->Reset();
    ASSERT_TRUE(s->PortraitConfig && s->LandscapeConfig);
    EXPECT_EQ(s->LandscapeConfig->w, 300);
    EXPECT_EQ(s->PortraitConfig->h, 400);
}

TEST_F(AdaptBaseTest, LooksEachTypeUpOnceEvenWhenTheObjectHasNone) {
    SizeAdapter* s = Build();
    EXPECT_EQ(s->GetBehaviour<engine::Image>(), nullptr);
    s->gameObject()->AddComponent<engine::Image>();
    EXPECT_EQ(s->GetBehaviour<engine::Image>(), nullptr);  // the first answer is kept
    EXPECT_NE(s->GetBehaviour<engine::RectTransform>(), nullptr);
}

TEST_F(AdaptBaseTest, DestroyedAdapterStopsListening) {
    SizeAdapter* s = Build();
    Frame();
    AdaptMgr* mgr = AdaptMgr::S();
    // This adapter listens to the main event, while AdaptUI listens to the container event, so
    // each test counts its own list.
    ASSERT_EQ(mgr->onOrientationChanged.size(), 1u);
    engine::DestroyImmediate(s->gameObject());
    EXPECT_EQ(mgr->onOrientationChanged.size(), 0u);
}

}  // namespace
